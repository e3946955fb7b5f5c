#include "questions/AnswerButtonHolder.h"

#include <array>
#include <utility>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/animation/Animator.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/UIManager.h"
#include "questions/GetCorrectSpriteByID.h"

using Tavrix::Core::Utility::Log;
using Tavrix::Game::GameManager;
using Tavrix::Game::UIManager;
using Tavrix::Game::Utility::GetCorrectSpriteByID;

namespace {

// A new description's picture name takes effect this long after it is installed (real seconds), so a
// tap that was already on its way still gets the effect of the picture it hit.
constexpr float kSpriteNameDelay = 0.1f;

// The balloon pictures' asset names and the colour word of their burst.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kBalloonBursts{{
    {"BlueBalloon", "blue"},
    {"RedBalloon", "red"},
    {"GreenBalloon", "green"},
    {"YellowBalloon", "yellow"},
}};

// The catalogue's picture of `id`; none without a catalogue.
Engine::SpritePtr PictureOf(SpriteID id) {
    auto* catalogue = GetCorrectSpriteByID::Existing();
    return catalogue ? catalogue->GetSpriteFromID(id) : nullptr;
}

}  // namespace

void AnswerButtonHolder::Awake() {
    InitializeAnswerButton();
    ResetAllData();
    // A button built into a scene may awake before the session controller does; it then counts its taps
    // until its own state is reset.
    _session = GameManager::Existing();
    if (!_session) {
        Log::w(
            "AnswerButtonHolder::Awake => no session controller for \"{0}\"; its tap count is not reset "
            "with each question",
            gameObject().path());
        return;
    }
    _resetSubscription = _session->ResetAllData.Subscribe([self = Engine::Ref<AnswerButtonHolder>(this)] {
        if (self) self->ResetClickCounter();
    });
}

void AnswerButtonHolder::OnDestroy() {
    if (_session) _session->ResetAllData.Unsubscribe(_resetSubscription);
}

void AnswerButtonHolder::InitializeAnswerButton() {
    _image = GetComponent<Engine::Image>();
    _button = GetComponent<Engine::Button>();
    _buttonText = gameObject().GetComponentInChildren<Engine::Text>(true);
    if (!_button) return;
    _button->onClick.Clear();
    _button->onClick.Subscribe([self = Engine::Ref<AnswerButtonHolder>(this)] {
        if (self) self->OnClickedButton();
    });
}

void AnswerButtonHolder::SetAnswerButtonProperties(const ButtonProperties& buttonProperties,
                                                   bool forceInitializeButton) {
    if (!_image || !_button || !_buttonText || forceInitializeButton) InitializeAnswerButton();
    _spriteImage = buttonProperties.image ? buttonProperties.image : PictureOf(SpriteID::DummySprite);
    _buttonTextValue = buttonProperties.ButtonText;
    _buttonTextColor = buttonProperties.ButtonTextColor;
    _id = buttonProperties.ID;
    _isCorrect = buttonProperties.isCorrect;
    _sequenceOfClick = buttonProperties.SequenceInfo;
    _secondaryImages = buttonProperties.secondaryImages;
    OnClickAction = buttonProperties.OnClickAction;
    // A tween timer rather than a routine: panels often install a description on a hidden button.
    std::string name = buttonProperties.image ? buttonProperties.image->name : std::string();
    Engine::Tweens::DelayedCall(
        kSpriteNameDelay,
        [self = Engine::Ref<AnswerButtonHolder>(this), name = std::move(name)] {
            if (self) self->_spriteID = name;
        },
        true);
    _currentSelectedSecondarySprite = 0;
    SetAllData();
}

void AnswerButtonHolder::SetAllData() {
    if (auto* label = _buttonText.get()) {
        label->text = _buttonTextValue;
        label->color = _buttonTextColor;
    }
    ShowPicture(_spriteImage);
}

void AnswerButtonHolder::ResetAllData() {
    _id = AnswerID::None;
    _spriteImage = PictureOf(SpriteID::DummySprite);
    OnClickAction = nullptr;
    _buttonTextValue.clear();
    _buttonTextColor = Engine::Color::black();
    _clickCounter = 0;
    SetAllData();
}

void AnswerButtonHolder::OnClickedButton() {
    GameManager* session = GameManager::Existing();
    const double now = world().time().time();
    if (now - _lastClickTime < _debounceDelay || !session || !session->canProcessInput) return;
    _lastClickTime = now;
    ++_clickCounter;
    session->Clicked(_clickCounter, static_cast<int32_t>(_id));
    if (auto* ui = UIManager::Existing()) ui->lastClickedButton = this;
    // The verdict may lay the next question out on this very button, so the callback and the steps it
    // reads are copies.
    if (AnswerClickAction action = OnClickAction) {
        const std::vector<SequenceOfClick> steps = _sequenceOfClick;
        action(static_cast<int32_t>(_id), _clickCounter, _isCorrect, steps);
    }
    actionOnClick(_spriteID);
}

void AnswerButtonHolder::actionOnClick(std::string_view name) {
    if (name.empty()) return;
    if (name == "MonkeyLuggage") {
        // The running monkey freezes where it was tapped.
        Engine::Tweens::Kill(gameObject());
        if (gameObject().childCount() > 0)
            if (auto* animator = gameObject().GetChild(0)->GetComponent<Engine::Animator>()) animator->speed = 0;
        gameObject().SetActive(false);
        gameObject().SetActive(true);
        return;
    }
    for (const auto& [imageName, colour] : kBalloonBursts) {
        if (name == imageName) {
            if (auto* ui = UIManager::Existing()) ui->BurstBallonEffect(colour, rectTransform());
            return;
        }
    }
}

void AnswerButtonHolder::ChangeButtonImageToClickedImage() {
    if (_currentSelectedSecondarySprite >= static_cast<int32_t>(_secondaryImages.size())) return;
    ShowPicture(PictureOf(_secondaryImages[static_cast<size_t>(_currentSelectedSecondarySprite)]));
    ++_currentSelectedSecondarySprite;
}

void AnswerButtonHolder::ShowPicture(Engine::SpritePtr sprite) {
    if (auto* picture = _image.get()) picture->sprite = std::move(sprite);
}
