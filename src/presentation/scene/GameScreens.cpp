#include "presentation/scene/GameScreens.h"

#include <string>
#include <utility>

#include "gameflow/GameManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"
#include "presentation/scene/FailScreens.h"
#include "presentation/scene/PopUpView.h"
#include "presentation/scene/QuestionPanels.h"
#include "presentation/scene/ScreenLook.h"
#include "questions/GetCorrectSpriteByID.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

// The scene's manager: registered already when it survived from an earlier scene, else the one just
// added to the scene being built (it registers when the scene wakes).
template <typename Manager>
Manager* SceneManager(World& world) {
    if (auto* manager = Manager::Existing()) return manager;
    return world.FindObjectOfType<Manager>();
}

// The labels and objects the managers are handed once every screen is built.
struct Bindings {
    Ref<Text> lives;
    Ref<Text> score;
    Ref<Text> questionNo;
    Ref<Text> question;
    Ref<UI_Timer> timer;
    Ref<GameObject> resume;
    QuestionPanelsBuilt panels;
};

// A gentle bob, so the mascot looks alive on the menus.
void Bob(Image& picture, float height, float period) {
    auto* animator = picture.gameObject().AddComponent<Animator>();
    animator->AddState("Idle", AnimationClips::Bob(height, period));
}

GameObject* AddScreen(World& world, GameObject* parent, const char* name) {
    auto* screen = world.CreateGameObject(name, parent);
    screen->rectTransform().Stretch();
    screen->SetActive(false);
    return screen;
}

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

// The HUD pills: the lives (a heart and the number) and the score, top left over every screen.
void BuildHud(World& world, GameObject* base, Bindings& bound) {
    auto* hud = world.CreateGameObject("Hud", base);
    hud->rectTransform().Stretch();

    auto* lives = AddCard(world, hud, "Lives", {0, 1}, {330, 130}, {215, -105});
    auto* heart = AddPicture(world, &lives->gameObject(), "Heart", kHeartSprite, {96, 96});
    heart->rectTransform().Place({0, 0.5f}, {96, 96}, {75, 0});
    auto* count = AddText(world, &lives->gameObject(), "Text", "0", 84, kRed);
    count->rectTransform().Stretch(130, 0, 20, 0);
    bound.lives = count;

    auto* score = AddCard(world, hud, "Score", {0, 1}, {460, 100}, {280, -250});
    auto* star = AddPicture(world, &score->gameObject(), "Star", kStarSprite, {70, 70});
    star->rectTransform().Place({0, 0.5f}, {70, 70}, {55, 0});
    auto* points = AddText(world, &score->gameObject(), "Text", "Score: 0", 56);
    points->rectTransform().Stretch(95, 0, 15, 0);
    bound.score = points;
}

GameObject* BuildMainMenu(World& world, GameObject* base, Bindings& bound) {
    auto* menu = AddScreen(world, base, "MainMenu");
    auto* title = AddText(world, menu, "Title", "Zonko Test", 210, kOrange);
    title->rectTransform().Place({0.5f, 1}, {1500, 260}, {0, -190});
    auto* tagline = AddText(world, menu, "Tagline", "The quiz that laughs back", 68, kInk);
    tagline->rectTransform().Place({0.5f, 1}, {1500, 100}, {0, -350});

    auto* mascot = AddPicture(world, menu, "Mascot", kMonkeySprite, {620, 620});
    mascot->rectTransform().Place({0.28f, 0.42f}, {620, 620});
    Bob(*mascot, 36, 1.4f);

    auto* buttons = world.CreateGameObject("Buttons", menu);
    buttons->rectTransform().Place({0.66f, 0.42f}, {1000, 800});
    auto* test = AddDispatchButton(world, buttons, "TakeTest", "Take the Test", kOrange, ButtonID::Regular, {920, 200}, 96);
    test->rectTransform().anchoredPosition = {0, 230};
    auto* resume = AddText(world, buttons, "Resume", "Carry on where you left off", 50, kInk);
    resume->rectTransform().Place({0.5f, 0.5f}, {920, 70}, {0, 90});
    resume->gameObject().SetActive(false);
    bound.resume = &resume->gameObject();
    auto* duel = AddDispatchButton(world, buttons, "TwoPlayer", "Two Players", kPurple, ButtonID::Multiplayer, {920, 160});
    duel->rectTransform().anchoredPosition = {0, -60};
    auto* board = AddDispatchButton(world, buttons, "Leaderboard", "Leaderboard", kTeal, ButtonID::HighScore, {450, 150}, 64);
    board->rectTransform().anchoredPosition = {-235, -250};
    auto* share = AddDispatchButton(world, buttons, "Share", "Share", kBlue, ButtonID::Share, {450, 150}, 64);
    share->rectTransform().anchoredPosition = {235, -250};
    return menu;
}

GameObject* BuildGamePlay(World& world, GameObject* base, const Utility::GetCorrectSpriteByID& pictures,
                          Bindings& bound) {
    auto* gameplay = AddScreen(world, base, "GamePlay");
    auto* header = AddCard(world, gameplay, "Header", {0.5f, 1}, {1500, 250}, {0, -170});
    auto* pill = AddSolid(world, &header->gameObject(), "NumberPill", kOrange, 70);
    pill->rectTransform().Place({0, 0.5f}, {250, 140}, {165, 0});
    auto* number = AddText(world, &pill->gameObject(), "Number", "Q-1", 72, Color::white());
    number->rectTransform().Stretch();
    bound.questionNo = number;
    auto* question = AddText(world, &header->gameObject(), "Question", "", 64);
    question->rectTransform().Stretch(320, 20, 40, 20);
    bound.question = question;

    bound.timer = BuildQuestionTimer(world, gameplay, {1000, -170}, 210);
    auto* play = world.CreateGameObject("Play", gameplay);
    play->rectTransform().Stretch();
    bound.panels = BuildQuestionPanels(world, play, pictures);
    return gameplay;
}

Tavrix::Game::Screens Record(ScreensEnum screen, GameObject* object, bool canGoBack = false) {
    Tavrix::Game::Screens record;
    record.ScreenName = Tavrix::Core::Extension::EnumUtil::ToString(screen);
    record.Screen = screen;
    record.ScreenObj = object;
    record.CanGoBackFromScreen = canGoBack;
    record.hasTreeBG = Tavrix::Game::Screens::BGOptions::DontChange;
    return record;
}

void BindUi(UIManager& ui, const Bindings& bound, const FailScreensBuilt& fail) {
    ui._liveText = {bound.lives};
    ui._scoreTexts = {bound.score};
    ui._questionNo = bound.questionNo;
    ui.questionText = bound.question;
    ui._uiTimer = bound.timer;
    ui._resumeTextMainMenu = bound.resume;
    RegisterQuestionPanels(ui, bound.panels);
    ui._funnyLineText = fail.funnyLine;
    ui._failQueScreenSkipBtn = fail.skipButton;
    ui._failQueScreenSkipImage = fail.skipImage;
    ui._dontRediculeBtn = fail.dontRidiculeButton;
    ui._dontRediculeBtnImage = fail.dontRidiculeImage;
}

// The labels built now show the record as it was loaded before they existed.
void ShowRecord(UIManager& ui) {
    auto* data = GameDataManager::Existing();
    if (!data || !data->data) return;
    if (auto* resume = ui._resumeTextMainMenu.get()) resume->SetActive(data->data->currentQuestion > 0);
    ui.LivesChanged();
    ui.ScoreChanged();
}

}  // namespace

void BuildGameScreens(World& world, const Utility::GetCorrectSpriteByID& pictures) {
    RegisterScreenSprites(world);
    GameObject* splash = BuildSplash(world);

    auto* base = world.CreateGameObject("Base");
    base->rectTransform().Stretch();
    auto* background = base->AddComponent<Image>();
    background->sprite = pictures.GetSpriteFromID(SpriteID::Background);
    background->raycastTarget = false;

    Bindings bound;
    GameObject* menu = BuildMainMenu(world, base, bound);
    GameObject* gameplay = BuildGamePlay(world, base, pictures, bound);
    const FailScreensBuilt fail = BuildFailScreens(world, base);
    BuildHud(world, base, bound);
    base->SetActive(false);
    BuildPopUp(world);

    if (auto* screens = SceneManager<ScreenManager>(world)) {
        screens->Screens = {
            Record(ScreensEnum::MainMenu, menu),
            Record(ScreensEnum::GamePlay, gameplay),
            Record(ScreensEnum::QuestionFailed, fail.questionFailed.get()),
            Record(ScreensEnum::RidiculeWarning, fail.ridiculeWarning.get()),
            Record(ScreensEnum::FailedCertificate, fail.failedCertificate.get()),
            Record(ScreensEnum::GetMoreLives, fail.getMoreLives.get(), true),
        };
        screens->_linearBG = background;
        if (auto* container = bound.panels.container.get()) screens->QuestionPanel = &container->gameObject();
    }
    if (auto* ui = SceneManager<UIManager>(world)) {
        BindUi(*ui, bound, fail);
        ShowRecord(*ui);
    }
    if (auto* session = SceneManager<GameManager>(world)) {
        session->_splashScreen = splash;
        session->baseScreen = base;
    }
}

}  // namespace Tavrix::Game::Scene
