#pragma once
// The question panels as the game scene builds them, registered with UIManager, over the panel fixture:
// what the session does between two questions, a pattern's panel, and a question shown on it.

#include <optional>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "presentation/scene/QuestionPanels.h"

namespace ZonkoTest {

class BuiltPanels : public PanelFixture {
protected:
    BuiltPanels() {
        auto* screen = world.CreateGameObject("Gameplay");
        screen->rectTransform().Stretch();
        built = Tavrix::Game::Scene::BuildQuestionPanels(world, screen, *pictures);
        Tavrix::Game::Scene::RegisterQuestionPanels(*ui, built);
    }

    // What the session does between two questions: panels reset, container shown again, buttons reset,
    // input closed until the next panel opens it.
    void NextQuestion() {
        session->status(GameStatus::OutOfSession);
        ui->OnGameOutOfSession();
        session->ResetQuestionSpecificData();
        session->status(GameStatus::InSession);
        built.container->gameObject().SetActive(true);
        session->ResetAnswerButtons();
        session->ResetInput();
    }

    template <typename Panel>
    Panel* PanelOf(QPattern pattern) const {
        for (const auto& entry : ui->QuestionUIPanels)
            if (entry.Pattern == pattern) return dynamic_cast<Panel*>(entry.Panel.get());
        return nullptr;
    }

    // Shows `pattern`'s panel with one option per text; the option `correct` is the right one.
    void Show(QPattern pattern, std::vector<std::string> texts, size_t correct,
              std::optional<BaseSpriteHolder> picture = {}) {
        std::vector<ButtonProperties> buttons;
        for (size_t i = 0; i < texts.size(); ++i) buttons.push_back(Option(texts[i], i == correct));
        Show(pattern, std::move(buttons), std::move(picture));
    }
    // Shows `pattern`'s panel with these descriptions.
    void Show(QPattern pattern, std::vector<ButtonProperties> buttons, std::optional<BaseSpriteHolder> picture = {}) {
        question.Pattern = pattern;
        ui->SetUI(pattern, Info(std::move(buttons), std::move(picture)));
    }

    static std::vector<std::string> Labels(const std::vector<Engine::Ref<AnswerButtonHolder>>& buttons) {
        std::vector<std::string> labels;
        for (const auto& button : buttons) labels.push_back(button->buttonText()->text);
        return labels;
    }

    Tavrix::Game::Scene::QuestionPanelsBuilt built;
};

}  // namespace ZonkoTest
