/*
 * Creates the achievements screen, the unlock popup and the two overlays in code, and hands the
 * created widgets to the objects that use them. Entry widgets go into the records of
 * AchievementManager, popup widgets into AchievementPopup and AchievementTint, and the lists, the
 * popup and its double-reward button into UIManager. The records must therefore exist before the
 * screen is built, as the entries are made in a single pass over them. Tabs and Back send button
 * IDs, while the claim buttons call their target directly.
 */
#include "presentation/scene/AchievementScreens.h"

#include <string>

#include "foundation/EnumUtil.h"
#include "presentation/UIManager.h"
#include "presentation/scene/AdOverlay.h"
#include "presentation/scene/LeaderboardOverlay.h"
#include "presentation/scene/ScreenLook.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementPopup.h"
#include "questions/GetCorrectSpriteByID.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

constexpr Vector2 kEntrySize{1150, 190};
// Distance from one row's top to the next; with entries 190 high it leaves 15 between them.
constexpr float kEntryGapY = 205;
constexpr int kEntriesPerColumn = 5;

// One list entry: icon, title, description, its two rewards, and a claim button for a missed popup.
void BuildEntry(World& world, GameObject* list, AchievementData& achievement, int index) {
    // Entries fill the left column from the top, then go on at the right. Index 7 gives column 1
    // and row 2, so position is {595, -410}: half the width plus 20 to the right, and two rows
    // down. The card is then lowered by half its height, to -505, so that -410 is its top edge.
    const int column = index / kEntriesPerColumn;
    const int row = index % kEntriesPerColumn;
    const Vector2 position{(column == 0 ? -1.0f : 1.0f) * (kEntrySize.x / 2 + 20), -row * kEntryGapY};
    const std::string name = Tavrix::Core::Extension::EnumUtil::ToString(achievement.name);
    auto* entry = &AddCard(world, list, name, {0.5f, 1}, kEntrySize, position + Vector2{0, -kEntrySize.y / 2})->gameObject();

    auto* icon = AddPicture(world, entry, "Icon", kStarSprite, {150, 150});
    icon->rectTransform().Place({0, 0.5f}, {150, 150}, {100, 0});
    // The achievement parameter refers to the manager's own record, so this and the assignments
    // below are what connect the record to its widgets. Passing a copy would leave the manager
    // without them.
    achievement.image = icon;
    auto* title = AddText(world, entry, "Name", achievement.displayName, 52);
    title->rectTransform().Place({0, 1}, {620, 70}, {510, -45});
    achievement.nameText = title;
    auto* description = AddText(world, entry, "Description", "", 34, kBrown);
    description->rectTransform().Place({0, 0}, {620, 100}, {510, 60});
    achievement.descriptionText = description;

    auto* heart = AddPicture(world, entry, "Heart", kHeartSprite, {56, 56});
    heart->rectTransform().Place({1, 0.5f}, {56, 56}, {-300, 35});
    auto* lives = AddText(world, entry, "Lives", "", 44, kRed);
    lives->rectTransform().Place({1, 0.5f}, {110, 60}, {-215, 35});
    achievement.lifeReward = lives;
    auto* star = AddPicture(world, entry, "Star", kStarSprite, {50, 50});
    star->rectTransform().Place({1, 0.5f}, {50, 50}, {-300, -35});
    auto* score = AddText(world, entry, "Score", "", 40);
    score->rectTransform().Place({1, 0.5f}, {110, 60}, {-215, -35});
    achievement.scoreReward = score;

    // The handler copies the ID rather than holding on to the record, and looks the manager up
    // when the button is pressed. A press while no manager exists does nothing.
    const Achievement id = achievement.name;
    auto* claim = AddActionButton(world, entry, "Claim", "Claim", kGreen, {160, 100}, [id] {
        if (auto* manager = AchievementManager::Existing()) manager->ClaimAchievementReward(id);
    }, 44);
    claim->rectTransform().Place({1, 0.5f}, {160, 100}, {-95, 0});
    achievement.claimButton = &claim->gameObject();
}

// Sits on a list and makes its tab look selected while the list is shown: the tab's own colour with a
// white label when selected, a pale plate with a label in that colour when not.
class TabLook final : public Component {
public:
    Ref<Image> tab;
    Ref<Text> label;
    Color color;

    // The two references are tested separately, because BuildList leaves the label unset when the
    // tab has no child named "Label"; the plate is still coloured then.
    void Look(bool selected) {
        if (auto* image = tab.get()) image->color = selected ? color : kPlate;
        if (auto* text = label.get()) text->color = selected ? Color::white() : color;
    }

protected:
    void OnEnable() override { Look(true); }
    void OnDisable() override { Look(false); }
};

GameObject* BuildList(World& world, GameObject* lists, const char* name, Button& tab, Color color) {
    auto* list = world.CreateGameObject(name, lists);
    list->rectTransform().Stretch();
    auto* look = list->AddComponent<TabLook>();
    // The references and the colour have to be in place before Look(false) below, which paints
    // from them.
    look->tab = tab.gameObject().GetComponent<Image>();
    if (auto* label = tab.gameObject().FindChild("Label")) look->label = label->GetComponent<Text>();
    look->color = color;
    look->Look(false);  // until the list is first shown
    return list;
}

GameObject* BuildAchievementsScreen(World& world, GameObject* base, UIManager* ui) {
    // The screen is filled while active and switched off as the last step. A null ui is accepted:
    // the screen is still built, but its two lists are not registered anywhere.
    auto* screen = world.CreateGameObject("Achievements", base);
    screen->rectTransform().Stretch();
    auto* title = AddText(world, screen, "Title", "Achievements", 120, kOrange);
    title->rectTransform().Place({0.5f, 1}, {1400, 160}, {0, -110});

    auto* tabs = world.CreateGameObject("Tabs", screen);
    tabs->rectTransform().Place({0.5f, 1}, {1200, 130}, {0, -260});
    // Both tab buttons are made before the lists, because BuildList needs the finished button to
    // find the plate and label that its TabLook repaints.
    auto* single = AddDispatchButton(world, tabs, "Singleplayer", "Single Player", kOrange,
                                     ButtonID::AchievementSingleplayer, {560, 120}, 56);
    single->rectTransform().anchoredPosition = {-300, 0};
    auto* duel = AddDispatchButton(world, tabs, "Multiplayer", "Two Players", kPurple, ButtonID::AchievementMultiplayer,
                                   {560, 120}, 56);
    duel->rectTransform().anchoredPosition = {300, 0};
    auto* back = AddDispatchButton(world, screen, "Back", "Back", kBlue, ButtonID::AchevementBack, {300, 120}, 56);
    back->rectTransform().Place({1, 1}, {300, 120}, {-200, -110});  // the lives pill holds the left corner

    auto* lists = world.CreateGameObject("Lists", screen);
    lists->rectTransform().Stretch(0, 60, 0, 360);
    GameObject* regular = BuildList(world, lists, "Singleplayer", *single, kOrange);
    GameObject* multiplayer = BuildList(world, lists, "Multiplayer", *duel, kPurple);
    // The single-player list stays switched on, which makes it the one in view by default.
    multiplayer->SetActive(false);
    // Existing() may return null, in which case the world is searched for the component instead.
    // If that finds nothing too, the screen is built with empty lists.
    if (auto* manager = AchievementManager::Existing() ? AchievementManager::Existing()
                                                       : world.FindObjectOfType<AchievementManager>()) {
        // Each list has its own counter, so both fill from their top left corner. Records in the
        // order single, multi, single get the indexes 0, 0 and 1.
        int regularCount = 0, multiplayerCount = 0;
        for (auto& achievement : manager->_achievements) {
            // Only SingleplayerWinStreak counts as regular; a record of whatever other type lands
            // in the multiplayer list, including types added later.
            const bool isRegular = achievement.type == AchievementType::SingleplayerWinStreak;
            BuildEntry(world, isRegular ? regular : multiplayer, achievement,
                       isRegular ? regularCount++ : multiplayerCount++);
        }
    }
    if (ui) {
        ui->_achievementRegular = regular;
        ui->_achievementMultiplayer = multiplayer;
    }
    screen->SetActive(false);
    return screen;
}

Text* AddRewardLine(World& world, GameObject* parent, const char* name, Vector2 position, const char* caption,
                    Text*& score) {
    // Two texts have to reach the caller: the lives text is the return value and the score text
    // goes out through the reference parameter. Both start as "+0" until real amounts are written.
    auto* row = world.CreateGameObject(name, parent);
    row->rectTransform().Place({0.5f, 0.5f}, {620, 200}, position);
    auto* heading = AddText(world, row, "Caption", caption, 40, kBrown);
    heading->rectTransform().Place({0.5f, 1}, {620, 60}, {0, -30});
    auto* heart = AddPicture(world, row, "Heart", kHeartSprite, {70, 70});
    heart->rectTransform().Place({0.5f, 0.5f}, {70, 70}, {-230, -20});
    auto* lives = AddText(world, row, "Lives", "+0", 64, kRed);
    lives->rectTransform().Place({0.5f, 0.5f}, {180, 90}, {-110, -20});
    auto* star = AddPicture(world, row, "Star", kStarSprite, {64, 64});
    star->rectTransform().Place({0.5f, 0.5f}, {64, 64}, {50, -20});
    score = AddText(world, row, "Score", "+0", 58);
    score->rectTransform().Place({0.5f, 0.5f}, {200, 90}, {180, -20});
    return lives;
}

void BuildPopup(World& world, UIManager* ui) {
    // The popup is a root object of its own rather than a child of the base, so hiding the base
    // screens does not hide it.
    auto* root = world.CreateGameObject("AchievementPopup");
    root->rectTransform().Stretch();
    auto* popup = root->AddComponent<AchievementPopup>();
    auto* tint = root->AddComponent<AchievementTint>();

    auto* shadeObject = world.CreateGameObject("Shade", root);
    shadeObject->rectTransform().Stretch();
    auto* shade = shadeObject->AddComponent<Image>();
    shade->color = kShade;
    tint->Tint = shade;
    // The card slides in with its shadow, so both hang from one object.
    auto* slide = world.CreateGameObject("Slide", shadeObject);
    // AchievementTint gets this object as its panel and the Shade image as its tint, which keeps
    // the moving part apart from the darkened background.
    slide->rectTransform().Place({0.5f, 0.5f}, {1500, 1000});
    tint->panel = slide;
    auto* card = &AddCard(world, slide, "Card", {0.5f, 0.5f}, {1500, 1000}, {0, 0})->gameObject();

    auto* icon = AddPicture(world, card, "Icon", kStarSprite, {240, 240});
    icon->rectTransform().Place({0.5f, 1}, {240, 240}, {0, -150});
    popup->_achImage = {icon};
    auto* heading = AddText(world, card, "Heading", "Achievement unlocked!", 60, kOrange);
    heading->rectTransform().Place({0.5f, 1}, {1300, 80}, {0, -310});
    auto* name = AddText(world, card, "Name", "", 90);
    name->rectTransform().Place({0.5f, 1}, {1300, 110}, {0, -410});
    popup->_achName = name;
    auto* description = AddText(world, card, "Description", "", 48, kBrown);
    description->rectTransform().Place({0.5f, 1}, {1300, 120}, {0, -530});
    popup->_achDescription = description;

    // One local receives the score text of both reward lines, so it has to be stored in the popup
    // before the second call overwrites it.
    Text* score = nullptr;
    popup->_rewardLive = AddRewardLine(world, card, "Once", {-340, -190}, "Claim", score);
    popup->_rewardScore = score;
    popup->_rewardLive2x = AddRewardLine(world, card, "Twice", {340, -190}, "Watch a video", score);
    popup->_rewardScore2x = score;

    auto* buttons = world.CreateGameObject("Buttons", card);
    buttons->rectTransform().Place({0.5f, 0}, {1500, 180}, {0, 110});
    // Both handlers hold a plain pointer to popup, which is a component of root, the common
    // ancestor of the two buttons.
    auto* claim = AddActionButton(world, buttons, "Claim", "Claim", kGreen, {520, 150}, [popup] { popup->Claim(); }, 64);
    claim->rectTransform().anchoredPosition = {-340, 0};
    auto* twice = AddActionButton(world, buttons, "Claim2x", "Claim x2", kPurple, {520, 150}, [popup] { popup->Claim2x(); }, 64);
    twice->rectTransform().anchoredPosition = {340, 0};
    if (ui) {
        ui->_achievementPopup = popup;
        ui->_achPopup2xRewardBtn = twice;
    }
    // Switched off only after the widgets are bound, so the popup is complete when it is first
    // shown.
    root->SetActive(false);
}

}  // namespace

AchievementScreensBuilt BuildAchievementScreens(World& world, GameObject* base) {
    // Resolved once and passed to both builders that fill UIManager's references. It can still be
    // null; they then skip those assignments and build the objects all the same.
    auto* ui = UIManager::Existing() ? UIManager::Existing() : world.FindObjectOfType<UIManager>();
    AchievementScreensBuilt built;
    built.achievements = BuildAchievementsScreen(world, base, ui);
    BuildLeaderboardOverlay(world);
    BuildPopup(world, ui);
    BuildAdOverlay(world);
    return built;
}

}  // namespace Tavrix::Game::Scene
