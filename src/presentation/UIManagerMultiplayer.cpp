// The two-player screens' labels and pictures: the players' cards, the match HUD and the result screens.

#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "multiplayer/MatchMessages.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "playerdata/GameDataManager.h"
#include "presentation/MultiplayerUI.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "presentation/ZUvur.h"
#include "presentation/effects/MSOnPSManager.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

namespace {

using Multiplayer::MultiplayerGameplayType;

// One value is often shown by several labels on different screens, so all are written together;
// empty entries are skipped.
void WriteAll(const std::vector<Engine::Ref<Engine::Text>>& labels, const std::string& text) {
    for (const auto& label : labels)
        if (label) label->text = text;
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (auto* target = label.get()) target->text = text;
}

std::string ScoreText(int32_t score) { return "Score: " + std::to_string(score); }

// The animator is enabled before Play because a disabled one would not run the state. Switching
// off only disables it, so the picture stays as it last was.
void Animate(const Engine::Ref<Engine::Animator>& animator, bool on) {
    auto* target = animator.get();
    if (!target) return;
    target->enabled(on);
    if (on) target->Play(UIManager::kAvatarFindState);
}

// Takes a pointer to the member, not the sound itself, so the controller is looked up in one place
// and a missing one simply means silence.
void PlaySound(Engine::Ref<Engine::AudioSource> SoundController::*which) {
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound((sounds->*which).get());
}

void ShowResultScreen(ScreensEnum screen) {
    if (auto* screens = ScreenManager::Existing()) screens->SetANewScreen(screen);
}

Engine::Vector3 CanvasPoint(const Engine::GameObject* object) {
    if (!object) return {};
    const Engine::Vector2 at = object->rectTransform().position();
    return {at.x, at.y, 0};
}

// Win and lose call this from inside their own half-second delay, so the popup is asked for about
// 1.25 seconds after the result screen appears.
void OfferNextAchievementLater() {
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(0.75f, [] {
        if (auto* ui = UIManager::Existing()) ui->ShowNextUnloackedAchievementPopup();
    });
}

std::string OwnNickname() {
    auto* data = GameDataManager::Existing();
    return data && data->data ? data->playerNickname() : std::string();
}

// The name is put in the session by OpponentAvatarNMainScoreReceived; without a session the result
// messages are built with an empty name.
std::string OpponentNickname() {
    auto* session = GameManager::Existing();
    return session ? session->multiplayerFriendNickname : std::string();
}

}  // namespace

// ---- The screen and its cards ---------------------------------------------------------------------

void UIManager::SetMultiplayerUI(Multiplayer::MultiplayerMode mode) {
    // Only the first entry of the list is switched, and it shows only when playing with friends.
    if (!_playerIDs.empty() && _playerIDs.front())
        _playerIDs.front()->gameObject().SetActive(mode == Multiplayer::MultiplayerMode::PlayWithFriends);
    if (auto* screen = multiplayerUI.get()) screen->mode(mode);
    // Names and scores are blanked so the last opponent's card is not shown until
    // OpponentAvatarNMainScoreReceived fills in the new one.
    for (const auto* labels : {&opponentMPNickname, &myMPNickname}) WriteAll(*labels, "");
    Write(_opponentMainScore, "");
    Write(_myMainScore, "");
}

// Fills both players' cards once the opponent's profile text arrives. Text that cannot be parsed
// is logged and changes nothing, so the search animation keeps running.
void UIManager::OpponentAvatarNMainScoreReceived(const std::string& profile) {
    const auto opponent = Multiplayer::ParseProfileString(profile);
    if (!opponent) {
        Tavrix::Core::Utility::Log::w("UIManager::OpponentAvatarNMainScoreReceived => \"{0}\" is not a profile", profile);
        return;
    }
    auto* session = GameManager::Existing();
    // Kept in the session because the win and lose messages need the nickname long after this
    // call.
    if (session) {
        session->multiplayerFriendNickname = opponent->nickname;
        session->multiplayerOpponentMainScore = opponent->mainScore;
    }
    // The search animation is stopped before the sprite is set, as a running animator could
    // replace the chosen face.
    if (auto* animator = _opponentAvatarAnimator.get()) animator->enabled(false);
    WriteAll(opponentMPNickname, opponent->nickname);
    if (auto* avatar = _opponentAvatar.get()) {
        avatar->sprite = GetMonekyAvatar(opponent->avatar);
        // The opponent's face pops in, so the player sees at once that someone is there.
        Engine::DOPunchScale(avatar->rectTransform(), {0.2f, 0.2f, 0}, 0.4f).SetUpdate(true).SetTarget(*avatar);
    }
    Write(_opponentMainScore, ScoreText(opponent->mainScore));

    auto* data = GameDataManager::Existing();
    WriteAll(myMPNickname, OwnNickname());
    Write(_myMainScore, ScoreText(data && data->data ? data->score() : 0));
    // The reward label and its shadow are separate texts and have to carry the same string, or the
    // shadow would show a different number.
    const std::string reward = std::to_string(session ? session->GetScoreReward() : 0);
    Write(_rewardIfWin, reward);
    Write(_rewardIfWinShadow, reward);
}

// Stops the search animation, shows a random picture and returns its index. Nothing is sent from
// here: the caller gets the index to pass on, so both sides can show the same face.
int32_t UIManager::GetNSendMyAvatar() {
    if (auto* animator = _myAvatarAnimator.get()) animator->enabled(false);
    const int32_t index = GetRandomMonkeyAvatarIndex();
    if (auto* avatar = _myAvatar.get()) avatar->sprite = GetMonekyAvatar(index);
    return index;
}

int32_t UIManager::GetRandomMonkeyAvatarIndex() {
    // With no pictures the index is 0, which GetMonekyAvatar answers with an empty sprite.
    return monkeyAvatarCount() > 0 ? Engine::Random::Range(0, monkeyAvatarCount()) : 0;
}

// A peer may send any number; a picture outside the list would be nothing to show.
Engine::SpritePtr UIManager::GetMonekyAvatar(int32_t index) {
    // This has to come before the range check, since falling back to index 0 is valid only when
    // the list has at least one picture.
    if (_monkyePoses4Avatar.empty()) return {};
    if (index < 0 || index >= monkeyAvatarCount()) index = 0;
    return _monkyePoses4Avatar[static_cast<size_t>(index)];
}

Engine::SpritePtr UIManager::GetRandomMonekyAvatar() { return GetMonekyAvatar(GetRandomMonkeyAvatarIndex()); }

void UIManager::StartPlayerAvatarFindAnimation() {
    Animate(_myAvatarAnimator, true);
    Animate(_opponentAvatarAnimator, true);
}

void UIManager::StopAvatarAnimations() {
    Animate(_myAvatarAnimator, false);
    Animate(_opponentAvatarAnimator, false);
}

// ---- Rematch ----------------------------------------------------------------------------------------

void UIManager::RoomOccupancyChanged(bool isAlone) {
    // A rematch needs someone else still in the room and a person as opponent; without a session
    // it is refused.
    auto* session = GameManager::Existing();
    const bool againstPerson = session && session->currentMultiplayerGameplay == MultiplayerGameplayType::Person;
    RematchButtonSetting(!isAlone && againstPerson);
}

void UIManager::RematchButtonSetting(bool isAllow) {
    for (const auto& button : _rematchButtons) {
        if (!button) continue;
        button->interactable = isAllow;
        // The "not allowed" mark is found by its place as the third child, so reordering the
        // button's children would switch the wrong object.
        if (auto* notAllowed = button->gameObject().GetChild(2)) notAllowed->SetActive(!isAllow);
    }
}

// ---- The match HUD ----------------------------------------------------------------------------------

void UIManager::MultiplayerScoreChanged(int32_t score) { WriteAll(_multuplayrMyScores, std::to_string(score)); }

void UIManager::MultiplayerOpponentScoreChanged(int32_t score) {
    WriteAll(_multiplayerOpponentScores, std::to_string(score));
}

// Shows minutes and seconds within the hour: 3725 becomes 125, shown as "02:05". Negative values
// show "00:00", and so does exactly 3600. The longest result, "59:59", needs six characters with
// its terminator and fits the buffer.
std::string UIManager::MultiplayerTimerText(int32_t seconds) {
    const int32_t withinHour = std::max(seconds, 0) % 3600;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", withinHour / 60, withinHour % 60);
    return text;
}

void UIManager::SetMultiplayerTimerText(int32_t seconds) {
    // The tick sounds only while the fifth element is visible in the scene, and the size check
    // keeps a shorter list from being read past its end. The labels are updated either way.
    if (_multiPlayerElements.size() > 4 && _multiPlayerElements[4] && _multiPlayerElements[4]->activeInHierarchy())
        PlaySound(&SoundController::timer);
    WriteAll(_multiplayerTimerTexts, MultiplayerTimerText(seconds));
}

// ---- Results ----------------------------------------------------------------------------------------

void UIManager::MultiplayerWin(int32_t reward) {
    HideQuestionPanel();
    Write(_youWinScoreText, "+" + std::to_string(reward));
    // The message is built at once, before the delayed steps, so it uses the nickname held when
    // the match ended.
    Write(_youWinMessageText, OpponentNickname() + " is bigger zonko than you");
    ShowResultScreen(ScreensEnum::MultiplayerWin);
    Engine::Ref<UIManager> self(this);
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(0.5f, [self, reward] {
        PlaySound(&SoundController::bgLevelClear);
        if (auto* session = GameManager::Existing()) {
            // The count runs 0.125 seconds a point, capped at 2 seconds: a reward of 8 takes 1
            // second, while 16 and 100 both take 2.
            session->ScoreAddDedcutCounterEffect(reward, std::min(reward * 0.125f, 2.0f), [self] {
                auto* particles = MSOnPSManager::Existing();
                if (self && particles)
                    particles->CreateParticle(PreCreatedParticle::BestScoreSparkels,
                                              CanvasPoint(self->_youWinScoreText ? &self->_youWinScoreText->gameObject()
                                                                                 : nullptr));
                // The high score is posted from the counter's callback, not before it starts, and
                // does not depend on this manager still existing.
                if (auto* data = GameDataManager::Existing(); data && data->data) data->PostHighScore();
            });
        }
        OfferNextAchievementLater();
    });
}

void UIManager::MultiplayerLose() {
    HideQuestionPanel();
    Write(_youLoseLiveText, "-1");
    Write(_youLoseMessageText, "You are bigger zonko than " + OpponentNickname());
    ShowResultScreen(ScreensEnum::MultiplayerLose);
    Engine::Ref<UIManager> self(this);
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(0.5f, [self] {
        // The life is taken half a second after the screen appears, and outside the check on self,
        // so the loss counts even if the manager has gone. The amount has to match the "-1"
        // written in the label and the flying text.
        if (auto* session = GameManager::Existing()) session->AddDeductCurrency(Currency::Life, AddDeductAction::Deduct, 1);
        if (auto* analytics = Analytic::UAnalytics::Existing())
            analytics->LifeDeduct(Analytic::LifeSpentReason::LoseMultiplayer);
        // The flying text gets a downward vector here, where the level-cleared claim gives an
        // upward one.
        if (self)
            self->LifeCountUpdateFly("-1", CanvasPoint(self->lifeDecreasePositinarTR.get()), {0, -1.25f, 0}, 0.5f);
        PlaySound(&SoundController::zonkoCertificate);
        OfferNextAchievementLater();
    });
}

// A draw changes no score or lives and offers no achievement popup, so it needs no delayed steps.
void UIManager::MultiplayerDraw() {
    HideQuestionPanel();
    ShowResultScreen(ScreensEnum::MultiplayerDrawn);
}

}  // namespace Tavrix::Game
