#pragma once
// The component on every tappable answer of every question panel. It shows the description a panel
// installs, filters taps (input switched off, or a second tap within the debounce time), counts them,
// tells the session controller and calls the description's callback — for question buttons the evaluator.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "questions/ButtonProperties.h"

namespace Tavrix::Game {
class GameManager;
}

class AnswerButtonHolder : public Engine::Component {
public:
    // What an accepted tap reports to (installed from the description).
    AnswerClickAction OnClickAction;

    // The identity of the option shown.
    AnswerID ID() const { return _id; }
    // Whether the option shown is a correct answer.
    bool correctSet() const { return _isCorrect; }
    void correctSet(bool value) { _isCorrect = value; }
    // Accepted taps since the question was shown (or the button was reset).
    int32_t clickCounter() const { return _clickCounter; }
    // The name of the picture of the last description, set 0.1 s of real time after it was installed;
    // empty until then. It picks the tap effect (actionOnClick).
    const std::string& spriteID() const { return _spriteID; }
    const std::vector<SequenceOfClick>& sequenceOfClick() const { return _sequenceOfClick; }
    // The picture, control and label found on the object (the label among its children); nullptr if none.
    Engine::Image* image() const { return _image.get(); }
    Engine::Button* button() const { return _button.get(); }
    Engine::Text* buttonText() const { return _buttonText.get(); }

    // Finds the image and button on the object and the first label among its children, and makes
    // OnClickedButton the button's only tap listener.
    void InitializeAnswerButton();
    // Installs a description (picture, texts, identity, correctness, steps, secondary pictures, callback)
    // and shows it; `forceInitializeButton` looks the components up again first.
    void SetAnswerButtonProperties(const ButtonProperties& buttonProperties, bool forceInitializeButton = false);
    // Shows the current state: label text and colour, picture.
    void SetAllData();
    // Back to an empty button: identity None, dummy picture, no callback, empty black label, no taps.
    void ResetAllData();
    // Tap count back to 0 (the session controller's ResetAllData notification does this).
    void ResetClickCounter() { _clickCounter = 0; }
    // The tap handler: filter, count, tell the session controller and the screen layer, call back, effect.
    void OnClickedButton();
    // The tap effect chosen by a picture's name ("MonkeyLuggage" freezes the running monkey, the four
    // balloon names burst the balloon); any other name, or none, does nothing.
    void actionOnClick(std::string_view name);
    // Shows the next of the secondary pictures, one per call, and stays on the last one.
    void ChangeButtonImageToClickedImage();

    // Seconds of game time within which a second tap on the same button is dropped.
    static constexpr float _debounceDelay = 0.005f;

protected:
    // InitializeAnswerButton, ResetAllData, then listens to the session controller's ResetAllData.
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPicture(Engine::SpritePtr sprite);

    AnswerID _id = AnswerID::None;
    int32_t _clickCounter = 0;
    bool _isCorrect = false;
    Engine::SpritePtr _spriteImage;
    std::string _buttonTextValue;
    Engine::Color _buttonTextColor = Engine::Color::black();
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _buttonText;
    std::vector<SequenceOfClick> _sequenceOfClick;
    std::vector<SpriteID> _secondaryImages;
    int32_t _currentSelectedSecondarySprite = 0;
    std::string _spriteID;
    // Game time of the last accepted tap, kept in double so the 5 ms window holds after hours of play;
    // "never" lets the very first tap through even at time 0.
    double _lastClickTime = -std::numeric_limits<double>::infinity();
    Engine::Ref<Tavrix::Game::GameManager> _session;  // whose ResetAllData this button listens to
    Engine::SubscriptionId _resetSubscription = 0;
};
