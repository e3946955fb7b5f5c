#pragma once
// Tween shortcuts for the UI components. The target of each is the component itself: `Tweens::Kill(image)`
// stops them, and destroying the component (or its object) ends them silently.

#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Image;
class Text;

// Alpha of the colour (0..1), the other channels left as they are.
Tween DOFade(Image& image, float endAlpha, float duration);
Tween DOFade(Text& text, float endAlpha, float duration);
// The whole colour, alpha included.
Tween DOColor(Image& image, Color endValue, float duration);
Tween DOColor(Text& text, Color endValue, float duration);
// The group's alpha (0..1), which fades the whole subtree.
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
// The part of the image shown (0..1) when it has a fill method.
Tween DOFillAmount(Image& image, float endValue, float duration);

}  // namespace Engine
