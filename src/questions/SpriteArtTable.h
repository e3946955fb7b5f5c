#pragma once
// The game's pictures: what every SpriteID shows, authored here once. Emoji from the colour font where
// one fits (composed with props where the picture needs them), procedural drawings where a colour or a
// shape is needed that no emoji has.

#include <string>
#include <vector>

#include "platform/ui/Sprite.h"
#include "questions/QuestionEnums.h"

namespace Tavrix::Game::Utility::SpriteArt {

// The picture of `id`, named `name`. Pictures are 256 × 256 except the measuring tape (1024 × 128),
// the answer card (512 × 192) and the play area's backdrop (1280 × 720).
Engine::Sprite PictureOf(SpriteID id, std::string name);

// The balloon-burst frames in play order, named "BalloonBurst_0", "BalloonBurst_1" ….
std::vector<Engine::Sprite> BurstFrames();

}  // namespace Tavrix::Game::Utility::SpriteArt
