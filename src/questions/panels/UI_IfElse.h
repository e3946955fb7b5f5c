#pragma once
// The if/else panel (pattern IfElse): three objects pop up one after another, DelayTime seconds of real
// time apart, in the order the variation step wrote into QuestionData_Int; which one is right depends on
// which came first (or last). Taps are taken only once the third has appeared.

#include <cstdint>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_IfElse : public UI_Base {
public:
    float DelayTime = 0.7f;  // seconds of real time between two appearances
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // the three objects
    bool isUISet = false;

    // Base part; on the first call of a showing: every button takes its option and is hidden, then they
    // appear in the varied order and input opens with the third.
    void SetUI(const QuestionUIInfo& info) override;
    // Hides every button, clears the secondary-question flag, forgets the set-up.
    void Reset() override;

    // How many of the three have appeared in this showing.
    int32_t shownCount() const { return _shown; }

protected:
    // The default steps, then the appearances go on where they stood when the panel was hidden.
    void OnEnable() override;

private:
    Engine::Routine AppearInTurn();
    void Appear(int32_t button);

    std::vector<int32_t> _order;  // button indices in order of appearance
    int32_t _shown = 0;
};
