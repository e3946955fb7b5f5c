#pragma once
// A world with what question panels talk to: the sprite catalogue, the session controller
// with its evaluator, UIManager, and a question record on screen. Taps go through the UI system at a
// button's centre, as a player's would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameflow/GameManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/UiSystem.h"
#include "presentation/UIManager.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/Evaluator.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/QuestionUIInfo.h"

namespace ZonkoTest {

class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() {
        world.SetDiagnosticSink([](Engine::Severity, std::string_view) {});
        pictures = world.CreateGameObject("GetCorrectSpriteByID")->AddComponent<GetCorrectSpriteByID>();
        session = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
        session->_evaluator = world.CreateGameObject("Evaluator")->AddComponent<Evaluator>();
        ui = world.CreateGameObject("UIManager")->AddComponent<UIManager>();
        session->CurrentQuestion = &question;
        session->status(GameStatus::InSession);
    }

    using GameManager = Tavrix::Game::GameManager;
    using GameStatus = Tavrix::Game::GameStatus;
    using UIManager = Tavrix::Game::UIManager;
    using GetCorrectSpriteByID = Tavrix::Game::Utility::GetCorrectSpriteByID;

    // A description of an option with a caption, tapped through to the evaluator.
    ButtonProperties Option(std::string text, bool correct, SpriteID sprite = SpriteID::AnswerBackGround,
                            AnswerID id = AnswerID::None) const {
        return {sprite, {}, std::move(text), id, session->EvaluatorCallback(), correct, {}};
    }
    // Panel input: the question's texts, an optional picture, the descriptions.
    QuestionUIInfo Info(std::vector<ButtonProperties> buttons, std::optional<BaseSpriteHolder> picture = {}) {
        return {question.Question, question.SecondaryQuestion, std::move(picture), question.QuestionData_Float,
                question.QuestionData_Int, std::move(buttons)};
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    // A tap at the button's centre, then one frame for it to land.
    void Tap(const AnswerButtonHolder& button) {
        world.System<Engine::UiSystem>().TapAt(button.rectTransform().WorldBounds().center());
        world.RunFrame(kFrame);
    }
    // Seconds of real time in frames of 1/60 s.
    void Wait(double seconds) { world.Advance(seconds, kFrame); }

    bool Answered(AnswerResult result) const { return session->isAnswered && session->result == result; }

    Engine::World world;
    BaseQuestion question;
    GetCorrectSpriteByID* pictures = nullptr;
    GameManager* session = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace ZonkoTest
