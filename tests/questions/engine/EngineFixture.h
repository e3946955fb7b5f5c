#pragma once
// Shared set-up of the question engine tests: a world of their own with the session controller, the
// screen layer and the sprite catalogue registered. The session controller and the screen layer are
// recording doubles, so a test can check exactly which verdicts, sounds, panels and bursts it caused.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "presentation/UIManager.h"
#include "questions/BaseQuestion.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/QuestionUIInfo.h"

namespace QuestionEngineTests {

// The session controller with its verdicts and sounds noted as "correct", "wrong", "timeout", "sound".
// Only calls from outside a verdict are noted (a verdict's own sound is the session flow's business);
// the real verdict then runs, so the answered-question guard works as in play.
class RecordingSession final : public Tavrix::Game::GameManager {
public:
    std::vector<std::string> calls;

    void AnsweredCorrectly() override {
        Note("correct");
        Nested([this] { GameManager::AnsweredCorrectly(); });
    }
    void AnsweredWrongly(bool dueToTimeExceed) override {
        Note(dueToTimeExceed ? "timeout" : "wrong");
        Nested([this, dueToTimeExceed] { GameManager::AnsweredWrongly(dueToTimeExceed); });
    }
    void GetRandomSoundCorrectAnswer() override { Note("sound"); }

private:
    void Note(std::string call) {
        if (_depth == 0) calls.push_back(std::move(call));
    }
    template <typename F>
    void Nested(F&& verdict) {
        ++_depth;
        verdict();
        --_depth;
    }
    int _depth = 0;
};

// The screen layer, keeping the last panel input and every balloon burst it was asked for.
class RecordingUI final : public Tavrix::Game::UIManager {
public:
    std::optional<QPattern> shownPattern;
    std::optional<QuestionUIInfo> shown;
    std::vector<std::string> bursts;

    void SetUI(QPattern pattern, const QuestionUIInfo& info) override {
        shownPattern = pattern;
        shown = info;
    }
    void BurstBallonEffect(std::string_view arg, Engine::RectTransform&) override { bursts.emplace_back(arg); }
};

class QuestionEngineTest : public ::testing::Test {
protected:
    QuestionEngineTest() {
        session = world.CreateGameObject("Session")->AddComponent<RecordingSession>();
        ui = world.CreateGameObject("UI")->AddComponent<RecordingUI>();
        sprites = world.CreateGameObject("Sprites")->AddComponent<Tavrix::Game::Utility::GetCorrectSpriteByID>();
    }

    // What the session flow does when it shows `question` fresh: it becomes the record on screen, its
    // question state and sequence cursor start over and its time limit runs.
    void Show(BaseQuestion& question) {
        session->CurrentQuestion = &question;
        session->status(Tavrix::Game::GameStatus::OutOfSession);
        session->ResetQuestionSpecificData();
        session->status(Tavrix::Game::GameStatus::InSession);
        session->_nextAnswerSequence = 1;
        session->SetSequence();
        session->SetMaxValuesForQuestion();
        session->questionTimer = static_cast<int32_t>(std::nearbyint(question.TimeForQuestion));
        session->timerInt = 0;
        session->calls.clear();
    }

    // The catalogue's picture of `id`.
    Engine::SpritePtr Picture(SpriteID id) const { return sprites->GetSpriteFromID(id); }

    Engine::World world;
    RecordingSession* session = nullptr;
    RecordingUI* ui = nullptr;
    Tavrix::Game::Utility::GetCorrectSpriteByID* sprites = nullptr;
};

// An option with the given correctness and steps (none: no sequence list at all).
inline AnswerSpriteHolder Option(bool correct, std::optional<std::vector<SequenceOfClick>> steps = std::nullopt,
                                 AnswerID id = AnswerID::None) {
    AnswerSpriteHolder option;
    option.IsCorrect = correct;
    option.SequenceInfo = std::move(steps);
    option.ID = id;
    return option;
}

}  // namespace QuestionEngineTests
