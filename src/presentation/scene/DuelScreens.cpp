/*
 * Builds the two-player interface in code: the mode menu, a panel with the friend form and the
 * search view, three result cards, and the corner cards and timer of the match HUD. The builders
 * store the widgets they create in UIManager and MultiplayerUI, which is how those classes reach
 * them. RegisterDuelPictures has to run before BuildDuelScreens, because the search view copies
 * the avatar list. BuildDuelHud is a separate step that works on an existing gameplay object.
 * Several builders append to the same score and nickname lists in UIManager, so one list covers
 * labels on different screens.
 */
#include "presentation/scene/DuelScreens.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Sprites.h"
#include "presentation/MultiplayerUI.h"
#include "presentation/UIManager.h"
#include "presentation/WordProgress.h"
#include "presentation/scene/FailScreens.h"
#include "presentation/scene/MonkeyAvatars.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;
using Multiplayer::MultiplayerUI;

namespace {

constexpr std::string_view kDiceSprite = "duel.dice";
constexpr std::string_view kHandshakeSprite = "duel.handshake";
constexpr std::string_view kRematchSprite = "duel.rematch";
constexpr std::string_view kLockSprite = "duel.lock";
constexpr std::string_view kStopwatchSprite = "duel.stopwatch";

void RegisterDuelSprites(World& world) {
    // The builders below ask for pictures by these names, so a new name needs an entry here as
    // well as its constant.
    const EmojiSprite emoji[] = {
        {kDiceSprite, "🎲"}, {kHandshakeSprite, "🤝"}, {kRematchSprite, "🔁"}, {kLockSprite, "🔒"}, {kStopwatchSprite, "⏱️"}};
    RegisterEmojiSprites(world, emoji);
}

Text* AddLabel(World& world, GameObject* parent, std::string name, std::string text, float fontSize, Vector2 size,
               Vector2 position, Color color = kInk) {
    // The position is an offset from the parent's centre, with positive y upwards: the mode menu
    // puts its title at 440 and its Back button at -440.
    auto* label = AddText(world, parent, std::move(name), std::move(text), fontSize, color);
    label->rectTransform().Place({0.5f, 0.5f}, size, position);
    return label;
}

// ---- The mode menu ---------------------------------------------------------------------------------

// A big plate that presses `id`: a picture, a name and a line saying what it is.
void AddModePlate(World& world, GameObject* parent, const char* name, std::string_view sprite, std::string label,
                  std::string line, Color color, ButtonID id, float x) {
    constexpr Vector2 kSize{880, 540};
    auto* plate = AddDispatchPlate(world, parent, name, color, id, kSize);
    plate->gameObject().GetComponent<Image>()->cornerRadius = 90;
    // The x offset is counted from the middle of the row object, so callers place a pair of plates
    // with opposite values.
    plate->rectTransform().anchoredPosition = {x, 0};
    auto* object = &plate->gameObject();
    AddPicture(world, object, "Icon", sprite, {240, 240})->rectTransform().Place({0.5f, 0.5f}, {240, 240}, {0, 110});
    AddLabel(world, object, "Label", std::move(label), 84, {840, 120}, {0, -90}, Color::white());
    AddLabel(world, object, "Line", std::move(line), 50, {840, 80}, {0, -190}, Color::white().WithAlpha(0.9f));
}

// A card over the main menu, which stays beneath it.
GameObject* BuildModeMenu(World& world, GameObject* base) {
    auto* menu = AddScreen(world, base, "MultiplayerMode");
    AddShade(world, menu);
    auto* card = &AddCard(world, menu, "Card", {0.5f, 0.5f}, {2100, 1120}, {0, -30})->gameObject();
    AddLabel(world, card, "Title", "Two Players", 130, {1500, 170}, {0, 440}, kOrange);
    AddLabel(world, card, "Tagline", "Five trick questions. The quicker zonko wins.", 60, {1800, 90}, {0, 320});
    auto* modes = world.CreateGameObject("Modes", card);
    modes->rectTransform().Place({0.5f, 0.5f}, {1900, 560}, {0, -10});
    // Centres at -480 and 480 with plates 880 wide put the inner edges at -40 and 40, a gap of 80.
    AddModePlate(world, modes, "Random", kDiceSprite, "Random Zonko", "Race anyone, right now", kOrange,
                 ButtonID::RandomPlay, -480);
    AddModePlate(world, modes, "Friend", kHandshakeSprite, "Challenge a Friend", "Meet by nickname", kPurple,
                 ButtonID::PlayWithFriend, 480);
    auto* back = AddDispatchButton(world, card, "Back", "Back", kBlue, ButtonID::BackFromMultiplayer, {380, 140}, 60);
    back->rectTransform().anchoredPosition = {0, -440};
    return menu;
}

// ---- The friend panel --------------------------------------------------------------------------------

// The player's own nickname with the share button beside it, laid out as a row.
void BuildOwnNicknameRow(World& world, GameObject* card, MultiplayerUI& screen, UIManager& ui) {
    auto* row = world.CreateGameObject("Me", card);
    row->rectTransform().Place({0.5f, 0.5f}, {1560, 120}, {0, 315});
    // The row takes each text's width, so the share button sits right after the name, whatever it is.
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 28;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childControlWidth = true;
    // With forced expansion off, spare width is not shared out among the children, so caption,
    // name and button stay together in the middle of the row.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* caption = AddText(world, row, "Caption", "Your nickname:", 56, kBrown);
    caption->rectTransform().sizeDelta = {440, 110};
    auto* name = AddText(world, row, "Name", "", 64, kPurple);
    name->rectTransform().sizeDelta = {520, 110};
    caption->wrap = name->wrap = false;  // the row makes each as wide as its text
    auto* share = AddDispatchButton(world, row, "Share", "Share", kTeal, ButtonID::ShareFromMultiplayer, {300, 110}, 56);
    // The row controls the width of its children, so the button has to state its 300 as a
    // preferred width; the size given to its rect would not hold by itself.
    share->gameObject().AddComponent<LayoutElement>()->preferredWidth = 300;
    screen._myNicknameWithShare = layout;
    screen._shareButton = share;
    // First of the own-nickname labels: the friend panel is where it is shown alone.
    ui._playerIDs.insert(ui._playerIDs.begin(), name);
}

// The last three friends: a button each (a tap puts the name in the field) and the tick on the one chosen.
void BuildHistory(World& world, GameObject* card, MultiplayerUI& screen) {
    auto* history = world.CreateGameObject("History", card);
    history->rectTransform().Place({0.5f, 0.5f}, {1560, 260}, {0, -130});
    AddLabel(world, history, "Caption", "Recent friends", 52, {800, 80}, {0, 85}, kBrown);
    for (int i = 0; i < MultiplayerUI::kHistorySize; ++i) {
        // The handler keeps a Ref and tests it on each tap, so nothing is called when the screen
        // can no longer be reached. The slot number i is copied, giving each button its own.
        auto* friendButton = AddActionButton(world, history, "Friend" + std::to_string(i), "", kBlue, {460, 130},
                                             [ref = Ref<MultiplayerUI>(&screen), i] {
                                                 if (ref) ref->OnHistoryClick(i);
                                             }, 56);
        // Subtracting 1 centres a row of three: x is -510, 0 and 510, which leaves 50 between
        // buttons 460 wide. A different kHistorySize would need a different offset here.
        friendButton->rectTransform().anchoredPosition = {(i - 1) * 510.0f, -35};
        // An empty marker at the button's top right corner. There is a single tick picture for the
        // whole row, created after the loop, and these markers record where it belongs on each
        // button.
        auto* tickPoint = world.CreateGameObject("TickPoint", &friendButton->gameObject());
        tickPoint->rectTransform().Place({1, 1}, {10, 10}, {-20, -18});
        screen._historyFriendBtns[i] = friendButton;
        // Requires the button to have a child named "Label" that carries a Text, as the lookup is
        // dereferenced directly.
        screen._historyFriendNames[i] = friendButton->gameObject().FindChild("Label")->GetComponent<Text>();
        screen._historyItemTickPosition[i] = tickPoint;
    }
    auto* tick = AddPicture(world, history, "Tick", kDoneSprite, {90, 90});
    tick->gameObject().SetActive(false);
    screen._tickTransform = &tick->gameObject();
    screen._grpHistory = history;
    // A child of the card, not of the history group, so it can be visible while the group is
    // hidden. Both are centred at the same spot because one stands in for the other.
    auto* none = AddLabel(world, card, "NoHistory", "Friends you challenge show up here.", 52, {1400, 90}, {0, -130}, kBrown);
    screen._noFriendHistory = none;
}

void BuildFriendPanel(World& world, GameObject* panel, MultiplayerUI& screen, UIManager& ui) {
    auto* friends = world.CreateGameObject("FriendPanel", panel);
    friends->rectTransform().Stretch();
    auto* card = &AddCard(world, friends, "Card", {0.5f, 0.5f}, {1700, 1060}, {0, -40})->gameObject();
    AddLabel(world, card, "Heading", "Challenge a friend", 100, {1500, 140}, {0, 430}, kOrange);
    BuildOwnNicknameRow(world, card, screen, ui);
    AddLabel(world, card, "Line", "Both of you type the other's nickname and tap Challenge.", 50, {1560, 80}, {0, 215});
    // A rim, so the white field stands out on the card.
    AddSolid(world, card, "FieldRim", kShadow, 48)->rectTransform().Place({0.5f, 0.5f}, {896, 156}, {-250, 88});
    auto* field = AddField(world, card, {880, 140}, {-250, 90}, "Friend's nickname");
    field->characterLimit = 13;
    auto* challenge =
        AddDispatchButton(world, card, "Challenge", "Challenge", kGreen, ButtonID::StartToJoinWithFriend, {440, 140}, 64);
    challenge->rectTransform().anchoredPosition = {470, 90};
    BuildHistory(world, card, screen);
    auto* back = AddDispatchButton(world, card, "Back", "Back", kBlue, ButtonID::BackWithinMultiplayer, {380, 140}, 60);
    back->rectTransform().anchoredPosition = {0, -420};
    // The friend form and the search view fill the same panel and both start hidden, so neither
    // covers the other before one is chosen.
    friends->SetActive(false);
    screen._panelPlayWithFriends = friends;
    screen.friendNickName = field;
    screen._challengeBtn = challenge;
    screen._backButton = back;
    // The same field is stored in MultiplayerUI above and in UIManager here, so both classes work
    // with one input and there is no second copy of the text to keep in step.
    ui.multiplayerFriendNickname = field;
}

// ---- The search and wait face ----------------------------------------------------------------------

// The avatars shuffle while nobody is found yet: one picture after another, with a little pulse.
AnimationClip AvatarFindClip(std::vector<SpritePtr> avatars) {
    return AnimationClips::Compose({AnimationClips::Frames(std::move(avatars), 6, true), AnimationClips::Pulse(0.05f, 0.5f)});
}

// A player's round plate with the avatar on it; returns the avatar.
Image* AddAvatarPlate(World& world, GameObject* players, const char* name, float x, Color rim) {
    auto* holder = world.CreateGameObject(name, players);
    holder->rectTransform().Place({0.5f, 0.5f}, {480, 480}, {x, 0});
    // A radius of 240 on a plate 480 wide makes a circle, and the avatar of 420 leaves a rim of 30
    // around it.
    AddSolid(world, holder, "Plate", rim, 240)->rectTransform().Stretch();
    // Picture 0 is just a starting image, so the plate is not empty before an avatar is set.
    auto* avatar = AddPicture(world, holder, "Avatar", MonkeyAvatarName(0), {420, 420});
    avatar->rectTransform().Place({0.5f, 0.5f}, {420, 420});
    return avatar;
}

Animator* AddAvatarFind(Image& avatar, std::vector<SpritePtr> order) {
    auto* animator = avatar.gameObject().AddComponent<Animator>();
    // The state is registered under UIManager's own constant, so the name used to play it and the
    // name used here cannot drift apart.
    animator->AddState(std::string(UIManager::kAvatarFindState), AvatarFindClip(std::move(order)));
    // Disabled at first, so the avatar stands still until the animator is switched on for a
    // search.
    animator->enabled(false);
    return animator;
}

// Under each avatar, once the opponent is there: the names and main scores, and what a win pays.
void BuildPlayerCards(World& world, GameObject* search, MultiplayerUI& screen, UIManager& ui) {
    auto* cards = world.CreateGameObject("Cards", search);
    cards->rectTransform().Stretch();
    // Nicknames are appended to lists, because BuildDuelHud adds its own label for the same
    // player. The main scores appear in one place and are plain references.
    ui.myMPNickname.push_back(AddLabel(world, cards, "MyName", "", 64, {700, 90}, {-560, -235}, kPurple));
    ui._myMainScore = AddLabel(world, cards, "MyScore", "", 52, {700, 70}, {-560, -310}, kBrown);
    ui.opponentMPNickname.push_back(AddLabel(world, cards, "OpponentName", "", 64, {700, 90}, {560, -235}, kOrange));
    ui._opponentMainScore = AddLabel(world, cards, "OpponentScore", "", 52, {700, 70}, {560, -310}, kBrown);
    auto* reward = world.CreateGameObject("Reward", cards);
    reward->rectTransform().Place({0.5f, 0.5f}, {1000, 120}, {0, -425});
    auto* caption = AddLabel(world, reward, "Caption", "A win pays", 60, {520, 110}, {-270, 0});
    // Caption and amount are aligned towards each other. The caption's box ends at -10 and the
    // amount's begins at 10, so they read as one phrase whatever the number of digits.
    caption->alignment = TextAnchor::MiddleRight;
    // The shadow is a second text, made before the value so that it lies beneath, and moved by 6
    // right and 6 down. The two are separate widgets, so an amount has to be written to both.
    ui._rewardIfWinShadow = AddLabel(world, reward, "Shadow", "", 100, {300, 120}, {166, -6}, kShadow.WithAlpha(0.5f));
    ui._rewardIfWinShadow->alignment = TextAnchor::MiddleLeft;
    ui._rewardIfWin = AddLabel(world, reward, "Value", "", 100, {300, 120}, {160, 0}, kOrange);
    ui._rewardIfWin->alignment = TextAnchor::MiddleLeft;
    // Hidden as a group; MultiplayerUI holds the parent object, so the names, scores and reward
    // can be shown together with one call.
    cards->SetActive(false);
    screen._grpWinnerLoser = cards;
}

void BuildSearch(World& world, GameObject* panel, MultiplayerUI& screen, UIManager& ui) {
    auto* search = world.CreateGameObject("Search", panel);
    search->rectTransform().Stretch();
    auto* shadow = AddText(world, search, "TitleShadow", "", 130, kShadow.WithAlpha(0.35f));
    shadow->rectTransform().Place({0.5f, 1}, {2100, 200}, {6, -178});
    auto* title = AddText(world, search, "Title", "", 130, kOrange);
    title->rectTransform().Place({0.5f, 1}, {2100, 200}, {0, -170});
    // The title is a pair too, shadow first to lie underneath. Text and shadow match only if both
    // elements get the same string.
    screen._randomFindFriendWatiTitle = {shadow, title};

    auto* players = world.CreateGameObject("Players", search);
    players->rectTransform().Place({0.5f, 0.5f}, {1600, 480}, {0, 60});
    auto* mine = AddAvatarPlate(world, players, "Me", -560, kPurple);
    auto* vs = AddSolid(world, players, "Vs", kRed, 100);
    vs->rectTransform().Place({0.5f, 0.5f}, {200, 200});
    AddText(world, &vs->gameObject(), "Label", "VS", 90, Color::white())->rectTransform().Stretch();
    auto* theirs = AddAvatarPlate(world, players, "Opponent", 560, kOrange);
    // A copy, so the rotation below leaves UIManager's own list in its original order. The list
    // must have been filled by RegisterDuelPictures by now, or both animations are built without
    // pictures.
    std::vector<SpritePtr> order = ui._monkyePoses4Avatar;
    ui._myAvatar = mine;
    ui._myAvatarAnimator = AddAvatarFind(*mine, order);
    // Starts the opponent's sequence halfway through the list, so the two plates show different
    // pictures while they run in step. With six pictures the order becomes 3, 4, 5, 0, 1, 2. An
    // empty list or a single picture is left as it is, since half its size is 0.
    std::rotate(order.begin(), order.begin() + static_cast<long>(order.size() / 2), order.end());
    ui._opponentAvatar = theirs;
    ui._opponentAvatarAnimator = AddAvatarFind(*theirs, order);
    screen._playerFindPanel = players;

    auto* progress = AddLabel(world, search, "Progress", "", 64, {1800, 100}, {0, -330});
    // WordProgress is added to the object that already carries the label, and the screen keeps the
    // component, not the Text.
    screen._findWaitText = progress->gameObject().AddComponent<WordProgress>();
    BuildPlayerCards(world, search, screen, ui);
    auto* cancel = AddDispatchButton(world, search, "Cancel", "Cancel", kRed, ButtonID::CancelFindingMatch, {420, 140}, 64);
    cancel->rectTransform().Place({0.5f, 0}, {420, 140}, {0, 120});
    screen._cancelFindMatchButton = cancel;
    search->SetActive(false);
    screen._randomFindWaitFriendScreen = search;
}

GameObject* BuildGamePanel(World& world, GameObject* base, UIManager& ui) {
    auto* panel = AddScreen(world, base, "MultiplayerGamePanel");
    // One MultiplayerUI on the panel serves both views: each builder fills its own part of the
    // references, and UIManager is given the component once both are done.
    auto* screen = panel->AddComponent<MultiplayerUI>();
    BuildFriendPanel(world, panel, *screen, ui);
    BuildSearch(world, panel, *screen, ui);
    ui.multiplayerUI = screen;
    return panel;
}

// ---- The result cards ------------------------------------------------------------------------------

// What tells one result card from another.
struct ResultLook {
    const char* name;
    std::string heading;
    Color headingColor;
    std::string_view picture;
    std::string_view valueIcon;  // empty: no value row
    Color valueColor;
    std::string line;            // the written line (the win and lose lines are set when shown)
    bool showsMatchScores = false;  // both match scores in the value row's place
};

struct ResultCard {
    GameObject* screen = nullptr;
    // Stays null when the look has no valueIcon, so callers must not expect a value text on every
    // card.
    Text* value = nullptr;
    Text* line = nullptr;
};

// A rematch that is not allowed now shows its lock (the third child, which RematchButtonSetting switches).
void AddRematchButton(World& world, GameObject* row, UIManager& ui) {
    auto* rematch = AddDispatchButton(world, row, "Rematch", "Rematch", kPurple, ButtonID::Rematch, {440, 150}, 60);
    // Pulls the label's edges in to make room for the icon at the left of the button.
    rematch->gameObject().FindChild("Label")->rectTransform().Stretch(90, 0, 20, 0);
    // The icon has to be added before the lock. Label, icon and lock are then children 0, 1 and 2,
    // and the lock is found by that position, so another child placed ahead of it would be
    // switched in its stead.
    AddPicture(world, &rematch->gameObject(), "Icon", kRematchSprite, {80, 80})
        ->rectTransform().Place({0, 0.5f}, {80, 80}, {70, 0});
    auto* lock = AddPicture(world, &rematch->gameObject(), "Lock", kLockSprite, {90, 90});
    lock->rectTransform().Place({1, 1}, {90, 90}, {-10, -10});
    lock->gameObject().SetActive(false);
    // Runs once per result card, so the list ends up with three buttons, all of which need the
    // same setting when a rematch is allowed or refused.
    ui._rematchButtons.push_back(rematch);
}

ResultCard BuildResultCard(World& world, GameObject* base, const ResultLook& look, UIManager& ui) {
    ResultCard built;
    built.screen = AddScreen(world, base, look.name);
    AddShade(world, built.screen);
    auto* card = &AddCard(world, built.screen, "Card", {0.5f, 0.5f}, {1560, 1000}, {0, -50})->gameObject();
    auto* picture = AddPicture(world, card, "Monkey", look.picture, {300, 300});
    picture->rectTransform().Place({0.5f, 1}, {300, 300}, {0, 90});
    Bob(*picture, 18, 1.1f);
    AddLabel(world, card, "Heading", look.heading, 130, {1400, 170}, {0, 240}, look.headingColor);
    // The value row and the match score row sit at the same place, {0, 80}, so a look should ask
    // for one of them at most.
    if (!look.valueIcon.empty()) {
        auto* row = world.CreateGameObject("Value", card);
        row->rectTransform().Place({0.5f, 0.5f}, {600, 150}, {0, 80});
        AddPicture(world, row, "Icon", look.valueIcon, {120, 120})->rectTransform().Place({0.5f, 0.5f}, {120, 120}, {-125, 0});
        built.value = AddLabel(world, row, "Text", "", 130, {260, 150}, {80, 0}, look.valueColor);
    }
    if (look.showsMatchScores) {
        auto* row = world.CreateGameObject("Scores", card);
        row->rectTransform().Place({0.5f, 0.5f}, {900, 150}, {0, 80});
        // Goes into the same list as the score in the match HUD, so writing a score to the whole
        // list updates this card as well, even while it is hidden.
        ui._multuplayrMyScores.push_back(AddLabel(world, row, "Mine", "0", 120, {360, 150}, {-230, 0}, kPurple));
        AddLabel(world, row, "Colon", ":", 120, {100, 150}, {0, 0});
        ui._multiplayerOpponentScores.push_back(AddLabel(world, row, "Theirs", "0", 120, {360, 150}, {230, 0}, kOrange));
    }
    built.line = AddLabel(world, card, "Line", look.line, 72, {1440, 200}, {0, -80});
    auto* buttons = world.CreateGameObject("Buttons", card);
    buttons->rectTransform().Place({0.5f, 0.5f}, {1560, 170}, {0, -330});
    AddRematchButton(world, buttons, ui);
    AddDispatchButton(world, buttons, "FindNew", "New Zonko", kTeal, ButtonID::FindNewFromMultiplayer, {440, 150}, 60);
    AddDispatchButton(world, buttons, "Home", "Home", kBlue, ButtonID::Home, {440, 150}, 60);
    // Called after all three buttons have been added, because it is handed the row and arranges
    // what is in it.
    SpreadRow(*buttons, 480);
    return built;
}

}  // namespace

void RegisterDuelPictures(World& world, UIManager& ui) {
    RegisterDuelSprites(world);
    // The returned pictures are kept in UIManager, from where BuildSearch copies them into the
    // animation clips. Filling the list after the screens are built would not change those clips.
    ui._monkyePoses4Avatar = RegisterMonkeyAvatars(world);
}

DuelScreensBuilt BuildDuelScreens(World& world, GameObject* base, UIManager& ui) {
    DuelScreensBuilt built;
    built.modeMenu = BuildModeMenu(world, base);
    built.gamePanel = BuildGamePanel(world, base, ui);

    // The empty last field leaves the written line blank; its text widget is stored below so that
    // a message can be set when the card is shown. The lose card works the same way, with a heart
    // in place of the star.
    const ResultCard win = BuildResultCard(
        world, base, {"MultiplayerWin", "You win!", kGreen, kTrophySprite, kStarSprite, kOrange, ""}, ui);
    ui._youWinScoreText = win.value;
    ui._youWinMessageText = win.line;
    const ResultCard lose = BuildResultCard(
        world, base, {"MultiplayerLose", "You lose!", kRed, kSeeNoEvilSprite, kHeartSprite, kRed, ""}, ui);
    ui._youLoseLiveText = lose.value;
    ui._youLoseMessageText = lose.line;
    // A draw has no value icon, so drawn.value is null. Its line is fixed text, which is why
    // nothing but its screen is taken from the result.
    const ResultCard drawn = BuildResultCard(
        world, base,
        {"MultiplayerDrawn", "A draw!", kBlue, kHandshakeSprite, {}, kInk, "Two zonkos, one score. No life lost.", true},
        ui);
    built.win = win.screen;
    built.lose = lose.screen;
    built.drawn = drawn.screen;
    return built;
}

namespace {

// A player's corner of the match HUD: a card with the match score, and a name ribbon over its top edge.
struct Corner {
    GameObject* card = nullptr;
    // The ribbon is a sibling of the card, not a child, so hiding a corner means switching both
    // objects.
    GameObject* ribbon = nullptr;
    Text* score = nullptr;
    Text* name = nullptr;
};

Corner AddCorner(World& world, GameObject* duel, const char* name, Vector2 anchor, float x, Color ribbonColor) {
    Corner built;
    built.card = world.CreateGameObject(std::string(name) + "Card", duel);
    // The holder covers the whole duel area, so the anchors of the plate and the score still refer
    // to the screen's corners.
    built.card->rectTransform().Stretch();
    // The same numbers serve both sides, with the anchor and the sign of x mirrored. For the left
    // corner, x = 240 and a width of 440 make the plate run from 20 to 460 from the edge.
    AddCard(world, built.card, "Plate", anchor, {440, 220}, {x, -180});
    built.score = AddText(world, built.card, "Score", "0", 110);
    built.score->rectTransform().Place(anchor, {400, 150}, {x, -200});
    auto* ribbon = AddSolid(world, duel, std::string(name) + "Name", ribbonColor, 40);
    // The plate's top edge is at -180 + 110 = -70, which is the ribbon's centre, so half of the
    // ribbon's height of 80 stands above the card. It is created after the card in order to lie
    // over it.
    ribbon->rectTransform().Place(anchor, {400, 80}, {x, -70});
    built.ribbon = &ribbon->gameObject();
    built.name = AddText(world, built.ribbon, "Text", "", 48, Color::white());
    built.name->rectTransform().Stretch(16, 0, 16, 0);
    return built;
}

}  // namespace

void BuildDuelHud(World& world, GameObject* gameplay, UIManager& ui) {
    auto* duel = world.CreateGameObject("Duel", gameplay);
    duel->rectTransform().Stretch();
    const Corner mine = AddCorner(world, duel, "My", {0, 1}, 240, kPurple);
    const Corner theirs = AddCorner(world, duel, "Opponent", {1, 1}, -240, kOrange);

    // The header must have been built already for the countdown to go into it; otherwise the
    // gameplay object itself becomes the parent.
    GameObject* header = gameplay->FindChild("Header");
    auto* countdown = AddSolid(world, header ? header : gameplay, "Countdown", kPurple, 60);
    // With a width of 290 centred at 165, the plate begins 20 from the parent's left edge.
    countdown->rectTransform().Place({0, 0.5f}, {290, 120}, {165, 0});
    AddPicture(world, &countdown->gameObject(), "Icon", kStopwatchSprite, {70, 70})
        ->rectTransform().Place({0, 0.5f}, {70, 70}, {50, 0});
    auto* time = AddText(world, &countdown->gameObject(), "Text", "00:00", 58, Color::white());
    // The icon ends at 50 + 35 = 85, so an inset of 88 starts the time just past it.
    time->rectTransform().Stretch(88, 0, 14, 0);

    ui._multuplayrMyScores.push_back(mine.score);
    ui._multiplayerOpponentScores.push_back(theirs.score);
    ui.myMPNickname.push_back(mine.name);
    ui.opponentMPNickname.push_back(theirs.name);
    ui._multiplayerTimerTexts.push_back(time);
    // This assignment replaces the list, while the lines above append to theirs, so building the
    // HUD twice would leave duplicate labels there. The countdown is listed separately because it
    // may hang from the header, where switching the Duel object would not reach it.
    ui._multiPlayerElements = {mine.card, theirs.card, mine.ribbon, theirs.ribbon, &countdown->gameObject()};
    // The parts are hidden one by one and Duel itself stays active, so showing these five objects
    // is enough to bring the HUD up.
    for (const auto& element : ui._multiPlayerElements) element->SetActive(false);
}

}  // namespace Tavrix::Game::Scene
