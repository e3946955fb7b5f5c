#pragma once
// The previous-screen panel (pattern ObjectInPrevious): four pictures stay on screen for displayTime
// seconds, counted on the game clock from the second of set-up; then two answer pictures replace them
// and the header asks which one was (or was not) on the previous screen.

#include <cstdint>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_ObjectsInPrevious : public UI_Base {
public:
    std::vector<Engine::Ref<Engine::Image>> QuestionImages;      // the four shown pictures
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // the two answers
    Engine::Ref<Engine::GameObject> QimageParent;
    Engine::Ref<Engine::GameObject> AnswerParent;
    float displayTime = 0;  // seconds the pictures stay
    QuestionUIInfo info;
    bool hasQuestionStarted = false;
    int32_t showAfterSeconds = 40;  // the answers come at the tick after this clock second
    bool isUISet = false;

    // On the first call of a showing: answers hidden, base part, the clock taken, the pictures of the
    // record's QuestionSprite shown.
    void SetUI(const QuestionUIInfo& input) override;
    // Answers hidden, pictures shown again, the schedule forgotten, the secondary-question flag cleared.
    void Reset() override;
    // One game-clock second: when due, the pictures go and the answers and the second question come.
    void TimerTick(int32_t timer);

protected:
    // The base panel's steps; shown again while the pictures are up (after the pause screen) it takes
    // the clock again.
    void OnEnable() override;
    // Lets go of the clock, then the base panel's steps.
    void OnDisable() override;

private:
    Engine::SubscriptionId _tickSubscription = 0;
};
