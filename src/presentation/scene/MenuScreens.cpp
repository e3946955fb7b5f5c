/*
 * Builds the main menu, settings, pause, store and nickname screens, plus the HUD, the backdrop
 * and the transition tint, as trees of objects under the caller's parents. Small helpers make
 * captions, rows, dialogs and pills; the screen builders combine them and store the parts that
 * change at run time in fields of UIManager or ScreenManager. Presses either carry a ButtonID or
 * run a short callback that looks its manager up at that moment. Several UIManager lists are
 * appended to by more than one builder, so build order decides the index of an entry, and a second
 * build on the same UIManager would append again.
 */
#include "presentation/scene/MenuScreens.h"

#include <string>
#include <utility>

#include "gameflow/GameManager.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprites.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

// Where the settings panel rests while closed: above the top of the screen (the slide brings it to 0).
constexpr float kSettingsClosedY = 1165;
// In the settings card the rows sit in two columns at x = -420 and 420, so a 760 wide row spans 40
// to 800 on the right, inside the card's half width of 850. Rows are 150 apart there, which leaves
// 20 units between two of them.
constexpr Vector2 kRowSize{760, 130};
constexpr Vector2 kSwitchSize{250, 104};
// Limits typing in the nickname field only; whether the name is acceptable is decided when
// Continue calls AddNickName.
constexpr int kNicknameLength = 16;

// Asked for at each press instead of being captured when the screen is built. It may give null, so
// a caller tests the result first.
UIManager* Ui() { return UIManager::Existing(); }

// `anchor` and `position` go to Place together, so a position is an offset from that anchor: with
// {0.5f, 1} a negative y moves the caption down from the parent's top edge. The label is returned
// for callers that align it or keep it in UIManager.
Text* AddCaption(World& world, GameObject* parent, std::string name, std::string text, float fontSize, Vector2 anchor,
                 Vector2 size, Vector2 position, Color color = kInk) {
    auto* label = AddText(world, parent, std::move(name), std::move(text), fontSize, color);
    label->rectTransform().Place(anchor, size, position);
    return label;
}

// A settings row: an emoji and a caption on the left; the control is the caller's, on the right.
GameObject* AddRow(World& world, GameObject* parent, std::string name, std::string_view sprite, std::string caption,
                   Vector2 position) {
    auto* row = world.CreateGameObject(std::move(name), parent);
    row->rectTransform().Place({0.5f, 0.5f}, kRowSize, position);
    AddPicture(world, row, "Icon", sprite, {96, 96})->rectTransform().Place({0, 0.5f}, {96, 96}, {58, 0});
    auto* label = AddCaption(world, row, "Caption", std::move(caption), 60, {0, 0.5f}, {400, 150}, {330, 0});
    // Captions differ in length; left alignment starts them at the same edge beside the icon.
    label->alignment = TextAnchor::MiddleLeft;
    return row;
}

// A row whose switch presses `id`; returns the switch's two faces.
OnOffObjects AddSwitchRow(World& world, GameObject* parent, std::string name, std::string_view sprite,
                          std::string caption, ButtonID id, Vector2 position) {
    auto* row = AddRow(world, parent, std::move(name), sprite, std::move(caption), position);
    auto* button = AddDispatchPlate(world, row, "Switch", kPlate, id, kSwitchSize);
    // Anchored to the row's right edge and moved back by half its own width (125), so the plate
    // ends flush with the row whatever kRowSize is.
    button->rectTransform().Place({1, 0.5f}, kSwitchSize, {-kSwitchSize.x / 2, 0});
    // Both faces are children of the button's object, so they move with the plate. The pair goes
    // back to the caller, which files it in the UIManager field for that setting.
    const SwitchFaces faces = AddSwitchFaces(world, &button->gameObject());
    return {faces.on, faces.off};
}

// A centred card on a shade over `screen`; returns the card.
GameObject* AddDialog(World& world, GameObject* screen, Vector2 size) {
    AddShade(world, screen);
    // Callers get the object, since they mostly need a parent for their content; BuildStore
    // fetches the Image again with GetComponent.
    return &AddCard(world, screen, "Card", {0.5f, 0.5f}, size, {0, 0})->gameObject();
}

// A card's heading and the line under it, `width` canvas units across.
void AddTitles(World& world, GameObject* card, float width, std::string heading, std::string line) {
    // Heading and line both hang from the top edge, so they keep their distance from it on cards
    // of different heights (820, 940 and 960 here).
    AddCaption(world, card, "Heading", std::move(heading), 110, {0.5f, 1}, {width, 150}, {0, -110}, kOrange);
    AddCaption(world, card, "Line", std::move(line), 58, {0.5f, 1}, {width, 90}, {0, -220});
}

// Runs when a lives pill is pressed. The session is told first, then the screen changes, with the
// transition effect turned off beforehand so that this applies to the change itself. Each manager
// is tested separately, so a missing one skips only its own step.
void OpenStore() {
    if (auto* session = GameManager::Existing()) session->OnStoreOpen();
    if (auto* screens = ScreenManager::Existing()) {
        screens->DisableTransitionEffect();
        screens->SetANewScreen(ScreensEnum::Store);
    }
}

// ---- Main menu ----------------------------------------------------------------------------------------

void BuildWelcomeBack(World& world, GameObject* menu, UIManager& ui) {
    // The popup is a child of the menu, not of `base`, so it is hidden along with the main menu.
    auto* popup = AddScreen(world, menu, "WelcomeBack");
    auto* card = AddDialog(world, popup, {1200, 760});
    AddPicture(world, card, "Gift", kGiftSprite, {220, 220})->rectTransform().Place({0.5f, 1}, {220, 220}, {0, -150});
    AddCaption(world, card, "Heading", "Welcome back!", 100, {0.5f, 0.5f}, {1100, 130}, {0, 60}, kOrange);
    // "+ 0" is a starting text; the label is kept in `ui` so the real amount can be written into
    // it.
    ui._welcomeBackRewardText = AddCaption(world, card, "Reward", "+ 0", 120, {0.5f, 0.5f}, {600, 140}, {0, -80}, kRed);
    auto* claim = AddActionButton(world, card, "Claim", "Thanks!", kGreen, {520, 160}, [] {
        if (auto* manager = Ui()) manager->ClaimWelcomebackBonus();
    });
    claim->rectTransform().Place({0.5f, 0}, {520, 160}, {0, 130});
    ui._welcomeBackPopup = popup;
}

// Builds the title, the mascot, the two play buttons and the bottom row of icon buttons, then the
// welcome-back popup. The icon lookups near the end need the bottom row to exist already.
GameObject* BuildMainMenu(World& world, GameObject* base, UIManager& ui) {
    auto* menu = AddScreen(world, base, "MainMenu");
    AddCaption(world, menu, "Title", "Zonko Test", 210, {0.5f, 1}, {1500, 260}, {0, -190}, kOrange);
    AddCaption(world, menu, "Tagline", "The quiz that laughs back", 68, {0.5f, 1}, {1500, 100}, {0, -340});
    auto* mascot = AddPicture(world, menu, "Mascot", kMonkeySprite, {600, 600});
    mascot->rectTransform().Place({0.27f, 0.47f}, {600, 600});
    Bob(*mascot, 36, 1.4f);

    auto* buttons = world.CreateGameObject("Buttons", menu);
    buttons->rectTransform().Place({0.66f, 0.5f}, {1000, 600});
    auto* test = AddDispatchButton(world, buttons, "TakeTest", "Take the Test", kOrange, ButtonID::Regular, {920, 200}, 96);
    test->rectTransform().anchoredPosition = {0, 150};
    // Fits the gap between the two buttons: Take the Test reaches down to 150 - 100 = 50 and Two
    // Players up to -140 + 80 = -60, while this line covers -25 to 45. Changing a button's height
    // or position means checking these numbers again.
    auto* resume = AddCaption(world, buttons, "Resume", "Carry on where you left off", 50, {0.5f, 0.5f}, {920, 70}, {0, 10});
    // Hidden from the start; UIManager holds the object so it can be shown when there is something
    // to resume.
    resume->gameObject().SetActive(false);
    auto* duel = AddDispatchButton(world, buttons, "TwoPlayer", "Two Players", kPurple, ButtonID::Multiplayer, {920, 160});
    duel->rectTransform().anchoredPosition = {0, -140};
    ui._takeTestBtn = &test->gameObject();
    ui._playWithFriendsBtn = &duel->gameObject();
    ui._resumeTextMainMenu = &resume->gameObject();

    // One button of the bottom row. `name` becomes the object's name and is part of the lookup
    // path used below, while `caption` is what the player reads.
    struct Item {
        const char* name;
        std::string_view sprite;
        const char* caption;
        Color color;
        ButtonID id;
    };
    // Array order is the order on screen from left to right. An added entry widens and recentres
    // the row by itself, because the width and the first x come from the array's size.
    const Item items[] = {
        {"Leaderboard", kTrophySprite, "Scores", kTeal, ButtonID::HighScore},
        {"Achievements", kMedalSprite, "Medals", kBlue, ButtonID::RegularAchievement},
        {"Share", kShareSprite, "Share", kPurple, ButtonID::Share},
        {"Rate", kRateSprite, "Rate", kOrange, ButtonID::ReviewApp},
        {"Like", kLikeSprite, "Like", kBlue, ButtonID::FBLike},
        {"Settings", kGearSprite, "Settings", kBrown, ButtonID::Settings},
    };
    constexpr float kStep = 270;
    auto* others = world.CreateGameObject("Others", menu);
    others->rectTransform().Place({0.5f, 0}, {kStep * std::size(items), 240}, {0, 175});
    // Centres the row on its parent: with six items the first button is at -270 * 5 / 2 = -675 and
    // the last at 675. kStep is a float, so the unsigned size is converted before the sign can
    // matter.
    float x = -kStep * (std::size(items) - 1) / 2;
    for (const Item& item : items) {
        auto* button = AddIconButton(world, others, item.name, item.sprite, item.caption, item.color, item.id);
        button->rectTransform().anchoredPosition = {x, 0};
        x += kStep;
    }
    ui._mainmenuOtherButtonGrp = others;
    // Found by path, and the result is used without a test: the names "Leaderboard" and
    // "Achievements" in the table and the "Icon" child must keep matching these strings.
    ui._highsocreImages = {others->FindChild("Leaderboard/Icon")->GetComponent<Image>()};
    ui._achievementImages = {others->FindChild("Achievements/Icon")->GetComponent<Image>()};
    // Records the sprites the two buttons were built with. It reads the lists filled just above,
    // so it has to come after them.
    ui._serviceHighScoreIcon = ui._highsocreImages.front()->sprite;
    ui._serviceAchievementIcon = ui._achievementImages.front()->sprite;
    BuildWelcomeBack(world, menu, ui);
    return menu;
}

// ---- Settings ---------------------------------------------------------------------------------------

void BuildTestModeRow(World& world, GameObject* card, UIManager& ui) {
    ui._testModeButton = AddSwitchRow(world, card, "TestMode", kToolSprite, "Test mode", ButtonID::TestOnOff, {420, -150});
    // The row was created by the line above, and its name is the only handle on it because
    // AddSwitchRow returns just the switch faces.
    ui._testModeGroup = card->FindChild("TestMode");
    // A child of the test mode row, so hiding that group hides this row too. Its offset of -140 is
    // measured from the parent row, which puts it at -290 on the card.
    auto* startWith = AddRow(world, ui._testModeGroup.get(), "StartWith", kNameSprite, "From question", {0, -140});
    // The field's right edge lands on the row's: 255 + 125 = 380, half of the 760 wide row.
    auto* field = AddField(world, startWith, {250, 100}, {255, 0}, "1");
    field->characterLimit = 3;
    // The text is handed over as typed, without parsing or a range check here; at most three
    // characters can arrive. Without a GameManager the edit has no effect.
    field->onEndEdit.Subscribe([](const std::string& number) {
        if (auto* session = GameManager::Existing()) session->SetTestQuestionNo(number);
    });
    startWith->SetActive(false);
    ui._testModeStartWith = startWith;
}

// The shade belongs to the screen and the card to the panel, so moving the panel slides the whole
// card while the shade stays put. The panel starts at its closed position and is kept in `ui` for
// the slide.
GameObject* BuildSettings(World& world, GameObject* base, UIManager& ui) {
    auto* screen = AddScreen(world, base, "Settings");
    AddShade(world, screen);
    auto* panel = world.CreateGameObject("Panel", screen);
    panel->rectTransform().Place({0.5f, 0.5f}, {1700, 860}, {0, kSettingsClosedY});
    auto* card = &AddCard(world, panel, "Card", {0.5f, 0.5f}, {1700, 860}, {0, 0})->gameObject();
    AddCaption(world, card, "Heading", "Settings", 110, {0.5f, 1}, {900, 140}, {0, -95}, kOrange);
    auto* top = world.CreateGameObject("TopButtons", card);
    top->rectTransform().Place({0.5f, 1}, {1560, 150}, {0, -95});
    auto* back = AddDispatchButton(world, top, "Back", "Done", kGreen, ButtonID::SettingsBack, {300, 130}, 64);
    back->rectTransform().Place({1, 0.5f}, {300, 130}, {-150, 0});
    ui._settingTopButtons = top;

    // Appends to the list that also holds the pause screen's switch. BuildMenuScreens builds pause
    // first, so there the pause switch is entry 0 and this one entry 1; the sound list follows the
    // same order.
    ui._musicButton.push_back(AddSwitchRow(world, card, "Music", kMusicSprite, "Music", ButtonID::MusicOnOff, {-420, 150}));
    ui._sfxButton.push_back(AddSwitchRow(world, card, "Sound", kSoundSprite, "Sounds", ButtonID::SFXOnOff, {-420, 0}));
    ui._localPushButton.push_back(
        AddSwitchRow(world, card, "Notifications", kBellSprite, "Reminders", ButtonID::LocalPushOnOff, {-420, -150}));

    // Uses a plain row with its own button in place of a switch row, because this control shows
    // one icon that changes between two sprites rather than an on and an off face.
    auto* reset = AddRow(world, card, "Reset", kResetSprite, "Reset progress", {420, 150});
    auto* resetButton = AddDispatchPlate(world, reset, "Button", kOrange, ButtonID::ResetAttempts, kSwitchSize);
    resetButton->rectTransform().Place({1, 0.5f}, kSwitchSize, {-kSwitchSize.x / 2, 0});
    ui._resetNotDoneSprite = world.System<Sprites>().Find(kResetSprite);
    ui._resetDoneSprite = world.System<Sprites>().Find(kDoneSprite);
    ui._resetDataImg = AddPicture(world, &resetButton->gameObject(), "Icon", kResetSprite, {80, 80});
    // Makes the image start on the very sprite kept as the not-done one, so the picture and the
    // stored state agree from the beginning.
    ui._resetDataImg->sprite = ui._resetNotDoneSprite;

    auto* player = AddRow(world, card, "Player", kNameSprite, "Nickname", {420, 0});
    auto* name = AddCaption(world, player, "Name", "", 56, {1, 0.5f}, {330, 100}, {-165, 0}, kPurple);
    name->alignment = TextAnchor::MiddleRight;
    // Entry 0 of the list when built through BuildMenuScreens; the nickname screen adds its
    // field's text component after it.
    ui._playerIDs.push_back(name);
    BuildTestModeRow(world, card, ui);

    ui._settingsPanel = panel;
    return screen;
}

// ---- Pause, store, nickname -------------------------------------------------------------------------

GameObject* BuildPause(World& world, GameObject* base, UIManager& ui) {
    auto* screen = AddScreen(world, base, "Pause");
    // Placed directly on the screen without AddDialog, so the pause card gets no shade behind it.
    auto* card = &AddCard(world, screen, "Card", {0.5f, 0.5f}, {1300, 940}, {0, -40})->gameObject();
    AddTitles(world, card, 1200, "Paused", "The clock waits for you.");
    ui._musicButton.push_back(AddSwitchRow(world, card, "Music", kMusicSprite, "Music", ButtonID::MusicOnOff, {0, 90}));
    ui._sfxButton.push_back(AddSwitchRow(world, card, "Sound", kSoundSprite, "Sounds", ButtonID::SFXOnOff, {0, -60}));
    auto* buttons = world.CreateGameObject("Buttons", card);
    buttons->rectTransform().Place({0.5f, 0}, {1200, 170}, {0, 150});
    // With a width of 480 and centres at -270 and 270, the two buttons leave a gap of 60 between
    // them.
    AddDispatchButton(world, buttons, "Resume", "Resume", kGreen, ButtonID::ResumeFromPause, {480, 160})
        ->rectTransform().anchoredPosition = {-270, 0};
    AddDispatchButton(world, buttons, "Home", "Home", kBlue, ButtonID::Home, {480, 160})->rectTransform().anchoredPosition = {270, 0};
    return screen;
}

GameObject* BuildStore(World& world, GameObject* base, UIManager& ui) {
    auto* screen = AddScreen(world, base, "Store");
    auto* card = AddDialog(world, screen, {1600, 960});
    AddTitles(world, card, 1400, "Get more lives", "Every wrong answer costs a life. Top up here:");
    auto* offers = world.CreateGameObject("Offers", card);
    offers->rectTransform().Place({0.5f, 0.5f}, {1400, 340}, {0, -10});
    // Three offers 400 wide stand 450 apart, leaving gaps of 50 and reaching 650 to each side,
    // within the 1400 wide container. The middle one is left at the position it is created with.
    auto* video = AddIconButton(world, offers, "WatchVideo", kVideoSprite, "Watch a video", kTeal, ButtonID::WatchVideoLife,
                                {400, 320});
    video->rectTransform().anchoredPosition = {-450, 0};
    AddIconButton(world, offers, "Rate", kRateSprite, "Rate us", kOrange, ButtonID::ReviewApp, {400, 320});
    AddIconButton(world, offers, "Like", kLikeSprite, "Like us", kBlue, ButtonID::FBLike, {400, 320})
        ->rectTransform().anchoredPosition = {450, 0};
    auto* back = AddDispatchButton(world, card, "Back", "Back", kGreen, ButtonID::StoreBack, {420, 150});
    back->rectTransform().Place({0.5f, 0}, {420, 150}, {0, 120});
    // Of the three offers only the video button is kept in `ui`; the other two act through their
    // ButtonID alone.
    ui._freeLifeAdButtons.push_back(video);
    ui._colorChangeTints.push_back(card->GetComponent<Image>());
    return screen;
}

// The nickname screen, opened by Two Players while the player has no nickname: Continue checks the name
// against the nickname rule (a popup says what is wrong, and the screen stays) and goes on to the
// two-player menu; Back returns to the main menu without one.
GameObject* BuildLogin(World& world, GameObject* base, UIManager& ui, InputField*& nicknameField) {
    auto* screen = AddScreen(world, base, "Login");
    auto* card = AddDialog(world, screen, {1400, 820});
    AddTitles(world, card, 1300, "Your nickname", "Other players see this name in a match.");
    auto* field = AddField(world, card, {1000, 150}, {0, -20}, "Type a nickname");
    field->characterLimit = kNicknameLength;
    // Back is the button that sends ContinueFromLogin, despite the id's name. Continue sends no id
    // and calls AddNickName directly, so the name check is not run on the way back.
    auto* back = AddDispatchButton(world, card, "Back", "Back", kBlue, ButtonID::ContinueFromLogin, {420, 160});
    back->rectTransform().Place({0.5f, 0}, {420, 160}, {-260, 120});
    auto* next = AddActionButton(world, card, "Continue", "Continue", kGreen, {420, 160}, [] {
        if (auto* session = GameManager::Existing()) session->AddNickName();
    });
    next->rectTransform().Place({0.5f, 0}, {420, 160}, {260, 120});
    // This is the text component inside the input field, not a separate label, so text written
    // through this list entry lands in the field's own component.
    ui._playerIDs.push_back(field->textComponent);
    nicknameField = field;
    return screen;
}

// ---- HUD ----------------------------------------------------------------------------------------------

// A counter: a container placed on the HUD (the object shown or hidden) holding its card and shadow.
GameObject* AddPill(World& world, GameObject* hud, std::string name, Vector2 anchor, Vector2 size, Vector2 position,
                    Image*& card) {
    // The holder carries the anchor and the offset, and the card fills it at the same size.
    // Showing or hiding the holder therefore affects the card and its contents together, and it
    // starts hidden.
    auto* holder = world.CreateGameObject(std::move(name), hud);
    holder->rectTransform().Place(anchor, size, position);
    card = AddCard(world, holder, "Pill", {0.5f, 0.5f}, size, {0, 0});
    holder->SetActive(false);
    return holder;
}

// Builds one lives counter, which also opens the store when pressed. It appends the count label
// and the plus badge to their UIManager lists, so entries with the same index belong to the same
// pill.
GameObject* AddLivesPill(World& world, GameObject* hud, std::string name, Vector2 anchor, Vector2 position, UIManager& ui) {
    Image* pill = nullptr;
    GameObject* holder = AddPill(world, hud, std::move(name), anchor, {330, 130}, position, pill);
    // The card has to receive pointer hits for the Button added to it to be pressed.
    pill->raycastTarget = true;
    pill->gameObject().AddComponent<Button>()->onClick.Subscribe(OpenStore);
    AddPicture(world, &pill->gameObject(), "Heart", kHeartSprite, {96, 96})->rectTransform().Place({0, 0.5f}, {96, 96}, {70, 0});
    auto* count = AddText(world, &pill->gameObject(), "Text", "0", 84, kRed);
    // The first inset clears the heart: its centre is at 70 and it is 96 wide, so it ends at 118,
    // just before 120.
    count->rectTransform().Stretch(120, 0, 70, 0);
    auto* plus = AddSolid(world, &pill->gameObject(), "Plus", kGreen, 34);
    plus->rectTransform().Place({1, 0.5f}, {68, 68}, {-48, 0});
    AddText(world, &plus->gameObject(), "Label", "+", 64, Color::white())->rectTransform().Stretch();
    plus->gameObject().SetActive(false);
    ui._liveText.push_back(count);
    ui._plusInLifeScreen.push_back(&plus->gameObject());
    return holder;
}

// The score counterpart of the lives pill, without a button. The text inset follows the same
// reasoning: the star ends at 55 + 36 = 91, and the text starts at 95.
GameObject* AddScorePill(World& world, GameObject* hud, std::string name, Vector2 anchor, Vector2 position, UIManager& ui) {
    Image* pill = nullptr;
    GameObject* holder = AddPill(world, hud, std::move(name), anchor, {460, 110}, position, pill);
    AddPicture(world, &pill->gameObject(), "Star", kStarSprite, {72, 72})->rectTransform().Place({0, 0.5f}, {72, 72}, {55, 0});
    auto* points = AddText(world, &pill->gameObject(), "Text", "Score: 0", 56);
    points->rectTransform().Stretch(95, 0, 15, 0);
    ui._scoreTexts.push_back(points);
    return holder;
}

// Nothing in the game raises the tint: this does, each time the screen manager shows another screen
// object while the effect is on, and the screen manager fades it back out. (A screen set without being
// shown, as the fail screen does, shows no new object and is left alone.)
class TransitionTint final : public Component {
public:
    // Set by BuildTransitionTint right after the component is added. While it is empty, LateUpdate
    // treats the screen as not shown and raises no tint.
    Ref<ScreenManager> screens;

protected:
    // Compares the manager's current screen object with the one seen last and acts only on a
    // difference, so one screen change raises the tint once, not on each frame.
    void LateUpdate() override {
        auto* manager = screens.get();
        GameObject* shown = manager ? manager->_newScreenGo4FadeOnOff.get() : nullptr;
        if (shown == _seen.get()) return;
        // Recorded before the checks below, so a change that happens while the tint is disabled or
        // the fade time is zero is used up and does not flash later when the effect is turned on.
        _seen = shown;
        auto* tint = GetComponent<Image>();
        // A non-null `shown` can only have come from a non-null manager, so testing it first is
        // what allows the manager to be read at the end of this condition and below.
        if (!shown || !tint || !tint->enabled() || manager->_screenFadeInOutTime <= 0) return;
        // The tint must be opaque before ScreenFadeInComplete is called, as the fade out begins
        // from this full colour.
        tint->color = tint->color.WithAlpha(1);
        manager->ScreenFadeInComplete();
    }

private:
    Ref<GameObject> _seen;
};

}  // namespace

// Creates the full-size tint without a parent, apart from the screens, and links it both ways: the
// component watches `screens`, and `screens` holds the image it fades.
void BuildTransitionTint(World& world, ScreenManager& screens) {
    auto* tint = world.CreateGameObject("Tint")->AddComponent<Image>();
    tint->rectTransform().Stretch();
    tint->color = kInk.WithAlpha(0);
    // The tint stretches over everything, so it must let presses through to the screens.
    tint->raycastTarget = false;
    // Disables only the image, not its object, which also carries the TransitionTint. The watcher
    // tests this flag before raising the tint.
    tint->enabled(false);
    tint->gameObject().AddComponent<TransitionTint>()->screens = &screens;
    screens._topFadeTint = tint;
}

void BuildTreeBackground(World& world, GameObject* base, ScreenManager* screens) {
    // A fully transparent, stretched image that serves as the parent of the trees. `_treeBG` gets
    // this image, so the group can be reached through one reference.
    auto* tree = AddSolid(world, base, "TreeBG", Color::white().WithAlpha(0), 0);
    tree->rectTransform().Stretch();
    // The pictures are anchored to the bottom corners, so they stay there at any screen width.
    // This palm's centre is 230 up and its half height 260, so its foot dips 30 below the edge.
    AddPicture(world, &tree->gameObject(), "PalmLeft", kPalmSprite, {520, 520})
        ->rectTransform().Place({0, 0}, {520, 520}, {150, 230});
    AddPicture(world, &tree->gameObject(), "PalmRight", kPalmSprite, {460, 460})
        ->rectTransform().Place({1, 0}, {460, 460}, {-140, 210});
    AddPicture(world, &tree->gameObject(), "Tree", kTreeSprite, {220, 220})->rectTransform().Place({1, 0}, {220, 220}, {-360, 130});
    if (screens) screens->_treeBG = tree;
}

// The order of the calls matters: pause comes before settings and settings before login, which
// fixes the entry order in the shared switch and player name lists. BuildLogin also fills
// `nicknameField` through its reference parameter.
MenuScreensBuilt BuildMenuScreens(World& world, GameObject* base, UIManager& ui) {
    MenuScreensBuilt built;
    built.mainMenu = BuildMainMenu(world, base, ui);
    built.pause = BuildPause(world, base, ui);
    built.store = BuildStore(world, base, ui);
    built.settings = BuildSettings(world, base, ui);
    built.login = BuildLogin(world, base, ui, built.nicknameField);
    return built;
}

void BuildHud(World& world, GameObject* base, UIManager& ui) {
    auto* hud = world.CreateGameObject("Hud", base);
    hud->rectTransform().Stretch();
    // Elements in braces are evaluated left to right, so the top pill is built first and the lists
    // the helper appends to get the same top, bottom order as this one. Passing the two calls as
    // ordinary function arguments would not guarantee that.
    ui._livesObject = {AddLivesPill(world, hud, "LivesTop", {0, 1}, {205, -105}, ui),
                       AddLivesPill(world, hud, "LivesBottom", {0, 0}, {205, 105}, ui)};
    ui._scoreObject = {AddScorePill(world, hud, "ScoreTop", {1, 1}, {-270, -105}, ui),
                       AddScorePill(world, hud, "ScoreBottom", {1, 0}, {-270, 100}, ui)};

    // An empty object used purely as a position. It shares its anchor and offset with LifeFly
    // below, so the two should be moved together.
    auto* marker = world.CreateGameObject("LifeMarker", hud);
    marker->rectTransform().Place({0, 1}, {10, 10}, {205, -230});
    ui.lifeDecreasePositinarTR = marker;
    // Lies on the heart of the top lives pill: that pill is centred at 205 and 330 wide, so its
    // left edge is at 40, and the heart sits 70 further in, at 110.
    auto* burst = world.CreateGameObject("LifeBurstMarker", hud);
    burst->rectTransform().Place({0, 1}, {10, 10}, {110, -105});
    ui.lifeParticlePositinarTR = burst;

    auto* fly = world.CreateGameObject("LifeFly", hud);
    fly->rectTransform().Place({0, 1}, {300, 120}, {205, -230});
    // The label's dark red reads on any screen behind it from a light plate.
    auto* plate = AddSolid(world, fly, "Plate", kPlate, 60);
    plate->rectTransform().Stretch();
    // The colour is read from `ui` once, here, so it has to be set before the HUD is built; a
    // later change does not reach this label.
    ui._lifeAddRemoveCount = AddText(world, fly, "Text", "", 96, ui._levelClearFontColor);
    ui._lifeAddRemoveCount->rectTransform().Stretch();
    fly->SetActive(false);
    ui._lifeDecreaseImage = fly;
}

}  // namespace Tavrix::Game::Scene
