#include "questions/Evaluator.h"

#include <algorithm>

#include "gameflow/GameManager.h"

using Tavrix::Game::GameManager;

namespace {

// Order-free mode: the first of the button's steps not yet counted is counted; the question is solved
// once every step number up to the highest has been counted. A button with nothing new is wrong.
void JudgeOrderFree(GameManager& session, const std::vector<SequenceOfClick>& steps) {
    for (const SequenceOfClick& step : steps) {
        auto& counted = session.sequenceCount;
        if (std::find(counted.begin(), counted.end(), step.SequenceNumber) != counted.end()) continue;
        counted.push_back(step.SequenceNumber);
        if (static_cast<int32_t>(counted.size()) >= session.maxSequence) session.AnsweredCorrectly();
        return;
    }
    session.AnsweredWrongly(false);
}

// Ordered mode: the tap must complete the current step (its tap count, at its second); the last step
// solves the question, any other moves the cursor on. Taps short of the count only sound right.
void JudgeOrdered(GameManager& session, const BaseQuestion& question, int32_t clickCounter,
                  const std::vector<SequenceOfClick>& steps) {
    const SequenceOfClick current = *session.sequenceOfClick;
    bool done = false;
    bool onTime = false;
    for (const SequenceOfClick& step : steps) {
        if (step.SequenceNumber != current.SequenceNumber) continue;
        if (question.IgnoreClickCount || clickCounter == current.RequiredClicks) {
            session.GetRandomSoundCorrectAnswer();
            done = true;
        } else if (clickCounter > current.RequiredClicks) {
            done = false;
        } else {
            session.GetRandomSoundCorrectAnswer();
            return;
        }
        onTime = question.IgnoreClickTime || current.ClickOnTime == session.timerInt;
    }
    if (!done || !onTime) {
        session.AnsweredWrongly(false);
    } else if (current.SequenceNumber == session.maxSequence) {
        session.AnsweredCorrectly();
    } else {
        session.IncreaseSequenceNumber();
    }
}

}  // namespace

void Evaluator::ButtonClicked(int32_t /*buttonID*/, int32_t ClickCounter, bool isCorrect,
                              const std::vector<SequenceOfClick>& SequenceOfClicks) {
    GameManager* controller = GameManager::Existing();
    if (!controller) return;
    GameManager& session = *controller;
    const BaseQuestion* question = session.GetCurrentQuestion(false);
    if (!question) return;
    if ((question->IgnoreClickCount && ClickCounter > 1) || !isCorrect) {
        session.AnsweredWrongly(false);
        return;
    }
    if (!question->HasSequenceAnswer) {
        if (!question->HasBoolValue || question->ReturnValue_Bool)
            session.AnsweredCorrectly();
        else
            session.AnsweredWrongly(false);
        return;
    }
    if (!session.sequenceOfClick) return;
    if (question->CountSequenceIgnoreValue)
        JudgeOrderFree(session, SequenceOfClicks);
    else
        JudgeOrdered(session, *question, ClickCounter, SequenceOfClicks);
}
