/*
 * Builds the colour, alpha and fill tweens of UI components. Each shortcut gives Value a getter
 * and a setter that hold a plain reference to the component; Value wraps them in a track, creates
 * the tween and names the component as its target. The reference depends on that target: the tween
 * system drops a root whose target is gone before it would step it.
 */
#include "platform/tween/UiTweens.h"

#include <memory>

#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Engine {

namespace {

template <typename T>
Tween Value(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
            float duration) {
    auto track = std::make_unique<detail::ValueTrack<T>>(std::move(getter), std::move(setter), endValue);
    return Tweens::System().Create(std::move(track), duration).SetTarget(target);
}

// Writes `color.a` alone, so other code may change the remaining channels during the fade.
Tween FadeGraphic(Graphic& graphic, float endAlpha, float duration) {
    return Value<float>(graphic, [&graphic] { return graphic.color.a; },
                        [&graphic](float a) { graphic.color.a = a; }, endAlpha, duration);
}

Tween ColorGraphic(Graphic& graphic, Color endValue, float duration) {
    // Writes all four channels, so beside a fade on the same graphic the one stepped last decides
    // the alpha.
    return Value<Color>(graphic, [&graphic] { return graphic.color; },
                        [&graphic](Color c) { graphic.color = c; }, endValue, duration);
}

}  // namespace

Tween DOFade(Image& image, float endAlpha, float duration) { return FadeGraphic(image, endAlpha, duration); }
Tween DOFade(Text& text, float endAlpha, float duration) { return FadeGraphic(text, endAlpha, duration); }
Tween DOColor(Image& image, Color endValue, float duration) { return ColorGraphic(image, endValue, duration); }
Tween DOColor(Text& text, Color endValue, float duration) { return ColorGraphic(text, endValue, duration); }

Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
    return Value<float>(group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, endAlpha,
                        duration);
}

Tween DOFillAmount(Image& image, float endValue, float duration) {
    return Value<float>(image, [&image] { return image.fillAmount; },
                        [&image](float v) { image.fillAmount = v; }, endValue, duration);
}

}  // namespace Engine
