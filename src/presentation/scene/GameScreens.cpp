#include "presentation/scene/GameScreens.h"

#include <string>
#include <utility>

#include "gameflow/GameManager.h"
#include "playerdata/GameDataManager.h"
#include "presentation/BackKey.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/effects/AuthoredEffects.h"
#include "presentation/UIManager.h"
#include "presentation/scene/AchievementScreens.h"
#include "presentation/scene/DuelScreens.h"
#include "presentation/scene/FailScreens.h"
#include "presentation/scene/LevelScreens.h"
#include "presentation/scene/MenuScreens.h"
#include "presentation/scene/PopUpView.h"
#include "presentation/scene/QuestionPanels.h"
#include "presentation/scene/ShareCard.h"
#include "presentation/scene/ScreenLook.h"
#include "presentation/scene/SoundSources.h"
#include "progression/ShareManager.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/TextLabels.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

// The labels and objects the managers are handed once every screen is built.
struct Bindings {
    Ref<Text> questionNo;
    Ref<Text> question;
    Ref<UI_Timer> timer;
    std::vector<Ref<GameObject>> singlePlayerElements;
    QuestionPanelsBuilt panels;
};

GameObject* BuildSplash(World& world) {
    auto* splash = world.CreateGameObject("Splash");
    splash->rectTransform().Stretch();
    auto* background = splash->AddComponent<Image>();
    background->color = kSplash;
    auto* mascot = AddPicture(world, splash, "Mascot", kMonkeySprite, {520, 520});
    mascot->rectTransform().Place({0.5f, 0.5f}, {520, 520}, {0, 170});
    Bob(*mascot, 30, 1.2f);
    auto* title = AddText(world, splash, "Title", "Zonko Test", 190);
    title->rectTransform().Place({0.5f, 0.5f}, {1800, 240}, {0, -230});
    auto* line = AddText(world, splash, "Line", "Loading the tricks...", 64, kBrown);
    line->rectTransform().Place({0.5f, 0.5f}, {1600, 100}, {0, -380});
    return splash;
}

// The header over the question: its number on the left, the text anchored where the layout for the
// game mode puts it (three lines of it fit), the countdown on the right. The score takes the corner
// beside it, with the pause button beneath, so nothing of the HUD lies over the answers below.
void BuildQuestionHeader(World& world, GameObject* gameplay, Bindings& bound) {
    auto* header = &AddCard(world, gameplay, "Header", {0.5f, 1}, {1560, 300}, {0, -190})->gameObject();
    auto* pill = AddSolid(world, header, "NumberPill", kOrange, 70);
    pill->rectTransform().Place({0, 0.5f}, {220, 140}, {130, 0});
    auto* number = AddText(world, &pill->gameObject(), "Number", "Q-1", 64, Color::white());
    number->rectTransform().Stretch();
    bound.questionNo = number;
    auto* question = AddText(world, header, "Question", "", kQuestionLabel.fontSize);
    question->rectTransform().Place({0.5f, 1}, {kQuestionLabel.width, kQuestionLabel.height}, {-73, -35}, {0.5f, 1});
    bound.question = question;
    // A slot of no height: the countdown is anchored to its top centre, which is the slot's centre.
    auto* slot = world.CreateGameObject("TimerSlot", header);
    slot->rectTransform().Place({1, 0.5f}, {230, 0}, {-160, 0});
    bound.timer = BuildQuestionTimer(world, slot, {0, 0}, 210);
    bound.singlePlayerElements = {&pill->gameObject()};
}

// The pause button under the score, built after the question panels so that it lies above them: a
// panel whose whole scene takes taps must not take the pause button's.
void BuildPauseButton(World& world, GameObject* gameplay, Bindings& bound) {
    // Between the score above and the header's line below, so it lies over no panel and under no pill.
    constexpr float kSide = 170;
    auto* pause = AddIconButton(world, gameplay, "Pause", kPauseSprite, "Pause", kBlue, ButtonID::Pause, {kSide, kSide});
    pause->rectTransform().Place({1, 1}, {kSide, kSide}, {-140, -kQuestionHeaderHeight + kSide / 2});
    bound.singlePlayerElements.push_back(&pause->gameObject());
}

GameObject* BuildGamePlay(World& world, GameObject* base, const Utility::GetCorrectSpriteByID& pictures,
                          Bindings& bound) {
    auto* gameplay = AddScreen(world, base, "GamePlay");
    BuildQuestionHeader(world, gameplay, bound);
    auto* play = world.CreateGameObject("Play", gameplay);
    play->rectTransform().Stretch();
    bound.panels = BuildQuestionPanels(world, play, pictures);
    BuildPauseButton(world, gameplay, bound);
    return gameplay;
}

// How a screen wants the screen layer around it: stacked or not, the background and the counters.
struct Surroundings {
    bool stacked = false;
    Tavrix::Game::Screens::BGOptions background = Tavrix::Game::Screens::BGOptions::LinearBG;
    Tavrix::Game::Screens::StoreVisibility lives = Tavrix::Game::Screens::StoreVisibility::StroeOtT;
    Tavrix::Game::Screens::ScoreVisibility score = Tavrix::Game::Screens::ScoreVisibility::ScoreOtT;
};

using BG = Tavrix::Game::Screens::BGOptions;
using Lives = Tavrix::Game::Screens::StoreVisibility;
using Score = Tavrix::Game::Screens::ScoreVisibility;
// The menus, under the trees with both counters at the top.
constexpr Surroundings kMenu{false, BG::TreeBG, Lives::StroeOtT, Score::ScoreOtT};
// A question: the answers fill the canvas down to its bottom edge, so the counters stay at the top.
constexpr Surroundings kPlay{false, BG::LinearBG, Lives::StroeOtT, Score::ScoreOtT};
// A card between questions: the lives matter, the score does not.
constexpr Surroundings kCard{false, BG::LinearBG, Lives::StroeOtT, Score::Off};
// A detour the player comes back from (the back stack remembers where from).
constexpr Surroundings kDetour{true, BG::DontChange, Lives::StroeOtT, Score::Off};
// The two-player match screen places the counters itself, for each of its faces.
constexpr Surroundings kDuelPanel{false, BG::TreeBG, Lives::DontChange, Score::DontChange};
// A two-player result: the lives and the main score, both of which a result changes.
constexpr Surroundings kDuelResult{false, BG::LinearBG, Lives::StroeOtT, Score::ScoreOtT};
// A panel over the screen beneath, which keeps everything as it was.
constexpr Surroundings kOverlay{true, BG::DontChange, Lives::DontChange, Score::DontChange};

Tavrix::Game::Screens Record(ScreensEnum screen, GameObject* object, Surroundings surroundings = kCard) {
    Tavrix::Game::Screens record;
    record.ScreenName = Tavrix::Core::Extension::EnumUtil::ToString(screen);
    record.Screen = screen;
    record.ScreenObj = object;
    record.CanGoBackFromScreen = surroundings.stacked;
    record.hasTreeBG = surroundings.background;
    record.storeButtonLocation = surroundings.lives;
    record.scoreLocation = surroundings.score;
    return record;
}

void BindUi(UIManager& ui, const Bindings& bound) {
    ui._questionNo = bound.questionNo;
    ui.questionText = bound.question;
    ui._uiTimer = bound.timer;
    ui._singlePlayerElements = bound.singlePlayerElements;
    RegisterQuestionPanels(ui, bound.panels);
}

// The labels built now show the record as it was loaded before they existed.
void ShowRecord() {
    if (auto* data = GameDataManager::Existing(); data && data->data) data->RefreshUI();
}

}  // namespace

void BuildGameScreens(World& world, const Utility::GetCorrectSpriteByID& pictures) {
    auto* ui = UIManager::RegisteredOrInScene(world);
    auto* screens = ScreenManager::RegisteredOrInScene(world);
    if (!ui || !screens) return;
    RegisterScreenSprites(world);
    RegisterDuelPictures(world, *ui);
    GameObject* splash = BuildSplash(world);

    auto* base = world.CreateGameObject("Base");
    base->rectTransform().Stretch();
    auto* background = base->AddComponent<Image>();
    background->sprite = pictures.GetSpriteFromID(SpriteID::Background);
    background->raycastTarget = false;
    BuildTreeBackground(world, base, screens);

    // Drawing follows this order: later screens lie over earlier ones.
    Bindings bound;
    const MenuScreensBuilt menus = BuildMenuScreens(world, base, *ui);
    GameObject* gameplay = BuildGamePlay(world, base, pictures, bound);
    BuildDuelHud(world, gameplay, *ui);
    const FailScreensBuilt fail = BuildFailScreens(world, base);
    const LevelScreensBuilt level = BuildLevelScreens(world, base, gameplay, ui);
    const DuelScreensBuilt duel = BuildDuelScreens(world, base, *ui);
    BuildHud(world, base, *ui);
    const FeedbackBuilt feedback = BuildAnswerFeedback(world, base);
    base->SetActive(false);
    BuildTransitionTint(world, *screens);
    UI_Popup_Updated* popup = BuildPopUp(world);
    ShareCard* shareCard = BuildShareCard(world);
    world.CreateGameObject("BackKey")->AddComponent<BackKeyNavigation>();
    const AchievementScreensBuilt achievements = BuildAchievementScreens(world, base);

    // The main menu comes first: it is the base screen that stays beneath the store and the lists.
    screens->Screens = {
        Record(ScreensEnum::MainMenu, menus.mainMenu, kMenu),
        Record(ScreensEnum::GamePlay, gameplay, kPlay),
        Record(ScreensEnum::Settings, menus.settings, kOverlay),
        Record(ScreensEnum::Pause, menus.pause, kMenu),
        Record(ScreensEnum::Store, menus.store, kDetour),
        Record(ScreensEnum::Login, menus.login, kOverlay),
        Record(ScreensEnum::QuestionFailed, fail.questionFailed.get()),
        Record(ScreensEnum::RidiculeWarning, fail.ridiculeWarning.get()),
        Record(ScreensEnum::FailedCertificate, fail.failedCertificate.get()),
        Record(ScreensEnum::GetMoreLives, fail.getMoreLives.get(), kDetour),
        Record(ScreensEnum::LevelCleared, level.levelCleared.get()),
        Record(ScreensEnum::PassedCertificate, level.passedCertificate.get()),
        Record(ScreensEnum::Intro, level.intro.get()),
        Record(ScreensEnum::Achievements, achievements.achievements.get(), kDetour),
        Record(ScreensEnum::MultiplayerMode, duel.modeMenu, kMenu),
        Record(ScreensEnum::MultiplayerGamePanel, duel.gamePanel, kDuelPanel),
        Record(ScreensEnum::MultiplayerWin, duel.win, kDuelResult),
        Record(ScreensEnum::MultiplayerLose, duel.lose, kDuelResult),
        Record(ScreensEnum::MultiplayerDrawn, duel.drawn, kDuelResult),
    };
    screens->_linearBG = background;
    if (auto* container = bound.panels.container.get()) screens->QuestionPanel = &container->gameObject();

    BindUi(*ui, bound);
    BindFailScreens(*ui, fail, feedback);
    ui->_popup = popup;
    if (auto* share = Utility::ShareManager::RegisteredOrInScene(world)) share->shareSheet = shareCard;
    ShowRecord();
    if (auto* session = GameManager::RegisteredOrInScene(world)) {
        session->_splashScreen = splash;
        session->_nickNameField = menus.nicknameField;
        session->baseScreen = base;
    }
    if (auto* sounds = SoundController::RegisteredOrInScene(world)) BuildSoundSources(world, *sounds);
    BuildParticleManager(world);
}

}  // namespace Tavrix::Game::Scene
