// Every question of every shipped catalogue, and every screen, laid out at the game's font: the answers
// lie on the canvas with nothing over them, and every text fits its label.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/DuelPreview.h"
#include "gameflow/GameManager.h"
#include "platform/headless/DumpProviders.h"
#include "presentation/IntroPanel.h"
#include "presentation/PlayedScene.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/layout/LayoutCheck.h"
#include "questions/UI_Base.h"

namespace {

using Tavrix::Game::GameManager;
using Tavrix::Game::ScreenManager;
using Tavrix::Game::ScreensEnum;

// Whether tappable `outer`'s rectangle holds all of `inner`'s.
bool Holds(const nlohmann::json& outer, const nlohmann::json& inner) {
    const auto& a = outer["rect"];
    const auto& b = inner["rect"];
    const auto at = [](const nlohmann::json& rect, const char* key) { return rect[key].get<double>(); };
    return at(a, "x") <= at(b, "x") && at(a, "y") <= at(b, "y") &&
           at(a, "x") + at(a, "width") >= at(b, "x") + at(b, "width") &&
           at(a, "y") + at(a, "height") >= at(b, "y") + at(b, "height");
}

class Layout : public PlayedScene {
protected:
    void SetUp() override {
        PlayedScene::SetUp();
        std::string error;
        ASSERT_TRUE(font.Open(world, error)) << error;
    }

    // The answer buttons the question dump lists; for a panel played by other taps (a monkey to catch,
    // boxes to pick), everything in the panel that takes a tap. A catch-all tap area behind the panel's
    // own answers (the bounce's, around the monkey) lies under them by design: it goes to `underlays`,
    // and it is the answers that must be clear.
    std::vector<std::string> OptionsOnScreen(std::vector<std::string>* underlays = nullptr) {
        std::vector<std::string> paths;
        const auto state = world.System<Engine::DumpProviders>().Dump();
        if (state["question"].is_object())
            for (const auto& option : state["question"]["options"]) paths.push_back(option["path"]);
        const auto* panel = ui()._currentQuestionPanel.get();
        if (!panel) return paths;
        const std::string own = panel->gameObject().path(), inside = own + "/";
        std::vector<nlohmann::json> found;
        for (const auto& tappable : state["tappables"]) {
            const std::string path = tappable["path"];
            if (path == own || path.rfind(inside, 0) == 0) found.push_back(tappable);
        }
        const bool listed = !paths.empty();
        for (const auto& tappable : found) {
            const bool underlay = std::any_of(found.begin(), found.end(),
                                              [&](const auto& other) { return &other != &tappable && Holds(tappable, other); });
            if (underlay && underlays) underlays->push_back(tappable["path"]);
            else if (!underlay && !listed) paths.push_back(tappable["path"]);
        }
        return paths;
    }

    // A question that asks for a word shows words, not pictures alone.
    void ExpectTheWordingMatchesTheOptions(const char* name, size_t index) {
        const auto question = world.System<Engine::DumpProviders>().Dump()["question"];
        if (!question.is_object()) return;
        const std::string text = question["text"];
        bool labelled = false;
        for (const auto& option : question["options"]) labelled = labelled || !option["label"].get<std::string>().empty();
        const bool asksForAWord = std::regex_search(text, std::regex(R"(\bwords?\b)", std::regex::icase));
        EXPECT_TRUE(!asksForAWord || labelled) << name << " question " << index << " asks for a word and shows none: " << text;
    }

    // Whether every answer on screen takes a tap all over; the popup asking to rate or like the game
    // is answered No first, as a player in a hurry would.
    bool AnswersReady() {
        if (ui().popUp().shown) ui().NoPressed();
        // A question that shows the player something to remember first has its intro closed.
        if (const auto* intro = ui()._questionIntro.get(); intro && intro->OkButton && intro->OkButton->IsInteractable() &&
                                                           intro->OkButton->gameObject().activeInHierarchy())
            backend->TapAt(backend->AimAt(intro->OkButton->gameObject()).centre);
        const auto options = OptionsOnScreen();
        if (options.empty()) return false;
        const auto tappables = world.System<Engine::DumpProviders>().Dump()["tappables"];
        for (const auto& path : options) {
            const auto found = std::find_if(tappables.begin(), tappables.end(),
                                            [&](const auto& tappable) { return tappable["path"] == path; });
            if (found == tappables.end() || !(*found)["interactable"].get<bool>() || (*found)["covered"].get<double>() > 0)
                return false;
        }
        return true;
    }

    // Plays on until the answers are all up and take taps: some come one by one on the clock, after a
    // scene to remember, or once the panel opens input (at most 15 s of play).
    void WaitForTheAnswers() {
        for (double played = 0; played < 15 && !AnswersReady(); played += 0.25) backend->Wait(0.25);
    }

    // Plays each question of `catalogue` from the main menu, as the single-player run, and checks it.
    void CheckEveryQuestion(const QuestionHolder& catalogue, const char* name) {
        GameManager::Me()->Questions = catalogue;
        for (size_t index = 0; index < catalogue.Questions.size(); ++index) {
            Play("button Home\nwait 1\nset player.currentQuestion " + std::to_string(index) +
                 "\nbutton Regular\nwait 1\n");
            WaitForTheAnswers();
            std::vector<std::string> underlays;
            const auto options = OptionsOnScreen(&underlays);
            // Waiting out the scare is its answer: a question with no options whose panel takes no tap
            // has nothing to lay out.
            const bool answeredByWaiting = catalogue.Questions[index].Options.empty() && options.empty();
            EXPECT_TRUE(!options.empty() || answeredByWaiting) << name << " question " << index << " shows no answer";
            ExpectTheWordingMatchesTheOptions(name, index);
            for (const auto& fault : LayoutCheck::Faults(world, options, underlays))
                ADD_FAILURE() << name << " question " << index << ": " << fault;
        }
    }

    LayoutCheck::GameFont font;
};

TEST_F(Layout, EveryQuestionOfEveryCatalogueFitsTheScreen) {
    const GameManager& session = *GameManager::Me();
    const QuestionHolder single = session.Questions, test = session.TestQuestions,
                         multiplayer = session.MultiplayerQuestions;
    CheckEveryQuestion(single, "single");
    CheckEveryQuestion(test, "test");
    CheckEveryQuestion(multiplayer, "multiplayer");
}

// The patterns whose answers are fixed picture cards; the mini-games' boxes, balls and men are their
// scenery and come back from question to question.
bool ShowsAnswerCards(QPattern pattern) {
    switch (pattern) {
        case QPattern::Homophone:
        case QPattern::PictureAnd4Answers:
        case QPattern::TextAnd4Answers:
        case QPattern::QuestionAnd4Answers:
        case QPattern::Default: return true;
        default: return false;
    }
}

// Two questions of one catalogue never offer the same pictures alone as their answers: the second
// would show the player the very same screen again. (Worded answers such as True and False may repeat.)
TEST_F(Layout, NoCatalogueShowsTheSamePictureAnswersTwice) {
    const GameManager& session = *GameManager::Me();
    for (const QuestionHolder* catalogue : {&session.Questions, &session.TestQuestions, &session.MultiplayerQuestions}) {
        std::set<std::multiset<SpriteID>> seen;
        for (const auto& question : catalogue->Questions) {
            if (!ShowsAnswerCards(question.Pattern)) continue;
            std::multiset<SpriteID> pictures;
            bool worded = false;
            for (const auto& option : question.Options) {
                pictures.insert(option.Sprite);
                worded = worded || !option.text.empty();
            }
            if (!worded && !pictures.empty()) {
                EXPECT_TRUE(seen.insert(pictures).second) << "a repeat: " << question.Question;
            }
        }
    }
}

TEST_F(Layout, EveryScreenFitsTheScreen) {
    auto& screens = *ScreenManager::Me();
    std::vector<ScreensEnum> all;
    for (const auto& record : screens.Screens) all.push_back(record.Screen);
    for (ScreensEnum screen : all) {
        screens.SetANewScreen(screen);
        backend->Wait(3);
        for (const auto& fault : LayoutCheck::Faults(world, {}))
            ADD_FAILURE() << Tavrix::Core::Extension::EnumUtil::ToString(screen) << ": " << fault;
        screens.SetANewScreen(ScreensEnum::MainMenu);
        backend->Wait(1);
    }
}

// Every face of the two-player screens as a match shows it, with the longest nicknames the rule allows:
// each of its buttons on the canvas with nothing over it, every text inside its label. The rematch
// buttons are checked locked too (after a computer match), where they show their lock.
TEST_F(Layout, EveryTwoPlayerFaceFitsTheScreen) {
    Play("set player.playerName \"MightyMonkeyZ\"\n"
         "set player.friendHistory [\"BananaBandit7\",\"QuizWizardXX\",\"MightyMonkeyZ\"]\n");
    const auto buttonsOfTheFace = [this] {
        std::vector<std::string> paths = OptionsOnScreen();
        const auto state = world.System<Engine::DumpProviders>().Dump();
        for (const auto& tappable : state["tappables"]) {
            const std::string path = tappable["path"];
            if (path.rfind("Base/Multiplayer", 0) == 0) paths.push_back(path);
        }
        return paths;
    };
    for (const char* face : {"menu", "friends", "search", "wait", "found", "match", "win", "lose", "draw"}) {
        ASSERT_EQ(Zonko::ShowDuelFace(face), "");
        backend->Wait(1.5);
        const auto buttons = buttonsOfTheFace();
        // Once the opponent is found there is no way back until the match: that face has no button.
        EXPECT_EQ(buttons.empty(), std::string_view(face) == "found") << face;
        for (const auto& fault : LayoutCheck::Faults(world, buttons)) ADD_FAILURE() << face << ": " << fault;
        if (std::string_view(face) == "draw") {
            ui().RematchButtonSetting(false);
            for (const auto& fault : LayoutCheck::Faults(world, buttons)) ADD_FAILURE() << "locked rematch: " << fault;
        }
        Tavrix::Game::GameDataManager::Me()->currentGameMode(Tavrix::Game::GameMode::SinglePlayer);
        ScreenManager::Me()->SetANewScreen(ScreensEnum::MainMenu);
        backend->Wait(1);
    }
}

// The popups the game asks or tells with: the two questions through the buttons that ask them, the
// notices with their texts as the game words them.
TEST_F(Layout, EveryPopUpFitsTheScreen) {
    const auto check = [this](const std::string& what) {
        EXPECT_TRUE(ui().popUp().shown) << what;
        for (const auto& fault : LayoutCheck::Faults(world, {})) ADD_FAILURE() << what << ": " << fault;
    };
    Play("key back\nwait 0.5\n");
    check("the quit question");
    Play("button Settings\nwait 1\nbutton ResetAttempts\nwait 0.5\n");
    check("the reset question");
    const std::pair<const char*, const char*> notices[] = {
        {"Please connect to the internet.", "Oops"},
        {"Reward currently not available.", "Sorry..."},
        {"Mama said, don't give reward to video quitters!!", "So sorry!"},
        {"Reward Ad not available right now.\nPlease try later.", "Sorry!"},
    };
    for (const auto& [text, heading] : notices) {
        ui().ShowPopUp(text, {"OK"}, Tavrix::Game::TypeOfPopUpButtons::Ok, Tavrix::Game::TypeOfPopUp::Buttoned, 0, {}, {},
                       heading);
        backend->Wait(0.5);
        check(text);
    }
}

// The lines the game picks at random or in turn: every mocking line on the fail screen's card and every
// motivational message in its bubble.
TEST_F(Layout, EveryMockingLineAndMessageFitsItsLabel) {
    Play("button Regular\nwait 1\nanswer wrong\nwait 4\n");
    ASSERT_EQ(screen(), ScreensEnum::QuestionFailed);
    ASSERT_TRUE(Shown("Base/QuestionFailed/Card/FunnyLine"));
    for (const auto& line : ui()._funnyLines) {
        ui()._funnyLineText->text = line;
        for (const auto& fault : LayoutCheck::Faults(world, {})) ADD_FAILURE() << fault;
    }
    ui()._motiviaionMessgeGO->SetActive(true);
    ui()._motiviaionMessgeGO->rectTransform().localScale = {1, 1, 1};
    for (const auto& message : ui().motivationalMessages) {
        ui()._motivationalMessage->text = message;
        for (const auto& fault : LayoutCheck::Faults(world, {})) ADD_FAILURE() << fault;
    }
}

}  // namespace
