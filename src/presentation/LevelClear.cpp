/*
 * Runs the scene as coroutines: OnEnable reads the current level and starts Play, which sets the
 * captions, opens and shuts the door through ShowDoorFrames and then slides the bar. Both ways out
 * of Play call Finish. OnDisable puts the door and the bar back, so the next showing starts from
 * the same picture.
 */
#include "presentation/LevelClear.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/tween/RectTransformTweens.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "presentation/ZUvur.h"

namespace {

void Caption(const Engine::Ref<Engine::Text>& label, int level) {
    if (auto* text = label.get()) text->text = "Level " + std::to_string(level);
}

void Finish() {
    if (auto* ui = Tavrix::Game::UIManager::Existing()) ui->HideMonkeyLevelAnimation();
}

}  // namespace

void LevelClear::OnEnable() {
    auto* data = Tavrix::Game::GameDataManager::Existing();
    const int level = data && data->data ? data->currentLevel() : 0;
    StartCoroutine(Play(level));
}

void LevelClear::OnDisable() {
    _slideTween.Kill();
    if (auto* door = _door.get(); door && !_doorFrames.empty()) door->sprite = _doorFrames.front();
    if (auto* slide = _slide.get()) slide->rectTransform().anchoredPosition = {0, 0};
}

Engine::Routine LevelClear::Play(int level) {
    Caption(_clearedLevel, level);
    Caption(_reachedLevel, level + 1);
    Caption(_nextLevel, level + 2);
    if (auto* monkey = _monkeyAnimImageGo.get()) monkey->SetActive(true);

    // The constants are times from the start, so the waits are differences: 2 s, then 0.1 s, then
    // 0.4 s. The door coroutine is not awaited, so its frame count does not shift them.
    co_await Engine::WaitForSeconds(kDoorOpensAt);
    StartCoroutine(ShowDoorFrames(true));
    co_await Engine::WaitForSeconds(kSoundAt - kDoorOpensAt);
    if (auto* sounds = Tavrix::Game::SoundController::Existing()) sounds->PlaySound(sounds->monkeyDoorToDoor.get());
    co_await Engine::WaitForSeconds(kBarMovesAt - kSoundAt);

    if (auto* monkey = _monkeyAnimImageGo.get()) monkey->SetActive(false);
    StartCoroutine(ShowDoorFrames(false));
    co_await Engine::WaitForSeconds(kAfterDoorCloses);
    auto* slide = _slide.get();
    // Level 23 gives 25 and still slides; level 24 gives 26 and finishes at once, as does a
    // missing bar.
    if (level + 2 > kLastSlidingNextLevel || !slide) {
        Finish();
        co_return;
    }
    _slideTween = Engine::DOAnchorPosX(slide->rectTransform(), kSlideX, 1).SetEase(Engine::Ease::Linear).SetSnapping(true);
    co_await Engine::WaitUntil([this] { return !_slideTween.IsActive(); });
    co_await Engine::WaitForSeconds(1);
    Finish();
}

Engine::Routine LevelClear::ShowDoorFrames(bool opening) {
    const int count = static_cast<int>(_doorFrames.size());
    for (int i = 0; i < count; ++i) {
        auto* door = _door.get();
        if (!door) co_return;
        // Closing walks the same list backwards: 4 frames show as 3, 2, 1, 0, ending on the closed
        // door.
        door->sprite = _doorFrames[static_cast<size_t>(opening ? i : count - 1 - i)];
        co_await Engine::NextFrame();
    }
}
