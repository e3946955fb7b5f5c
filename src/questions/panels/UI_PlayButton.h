#pragma once
// The play-button panel (patterns PlayButton, Hifi, KeysLocks, KnockTheDoor, LadyHands, OpenCloseDoor;
// one panel object per pattern, e_Touch naming it): the answer is the scene object tapped, judged by its
// name. The right object is "Answer" (PlayButton), "HiFi_hand" (Hifi), "RightThumb" (LadyHands) and
// "None" for the others (the lock with no key, the door of the house where nobody is, the door with no
// lock). Any other object is wrong, except that the hi-fi question ignores everything but the two hands
// ("leftHand" is wrong). Taps count only once the panel takes input.

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

#include "platform/ui/PointerEvents.h"
#include "questions/QuestionEnums.h"
#include "questions/UI_Base.h"

class UI_PlayButton : public UI_Base, public Engine::IPointerClickHandler {
public:
    QPattern e_Touch = QPattern::PlayButton;  // the pattern this panel object serves
    // Scene objects that trade places at every showing, so the answer is found by looking, not by
    // remembering where it stood (may be empty).
    std::vector<Engine::Ref<Engine::GameObject>> shuffled;

    // The base part, then the shuffled objects trade places.
    void SetUI(const QuestionUIInfo& info) override;
    // Clears the secondary-question flag.
    void Reset() override;
    // The name of the right object for `q`; for Hifi it also plays the monkey-touch sound.
    static std::string getItemName(QPattern q);
    // The name of the right object for `q`, silently (what the scene builder and the player use).
    static std::string RightObjectName(QPattern q);
    // A tap on the panel or anything in it, judged by the name of the object under the pointer.
    void OnPointerClick(const Engine::PointerEventData& data) override;

    // How a judged tap shows: the picture tapped swells for a moment.
    static constexpr float kPunch = 0.15f;
    static constexpr float kPunchSeconds = 0.3f;

private:
    void Acknowledge(Engine::GameObject* tapped);
};
