/*
 * Builds the hidden screens that follow a wrong answer or a lack of lives, the short monkey scenes
 * that jeer at the player, and the layer that gives the verdict on an answer. The four cards share
 * one frame from AddFailCard and each adds its own buttons, while the scenes are written as step
 * lists and turned into FailAnimationInfo records. The builders collect plain pointers in
 * FailScreensBuilt and FeedbackBuilt, and BindFailScreens copies them into UIManager, so it comes
 * last. The sprites must be registered before the screens are built, since the clips look their
 * pictures up at once.
 */
#include "presentation/scene/FailScreens.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Sprites.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

// The monkey poses of the fail scenes beside the screens' own pictures, and a blank picture.
constexpr std::string_view kHearNoEvilSprite = "fail.hear-no-evil";
constexpr std::string_view kSpeakNoEvilSprite = "fail.speak-no-evil";
constexpr std::string_view kMonkeyFaceSprite = "fail.monkey-face";
constexpr std::string_view kBlankSprite = "fail.blank";
constexpr std::string_view kWrongSprite = "fail.wrong";

// Has to run before AddSceneStates and BuildQuestionFailed, which put the found sprites straight
// into clips, and before BindFailScreens, which looks up the blank and the wrong mark. The other
// pictures used below, such as kMonkeySprite and kHeartSprite, are not registered here and must be
// in place already.
void RegisterFailSprites(World& world) {
    const EmojiSprite emoji[] = {
        {kHearNoEvilSprite, "🙉"}, {kSpeakNoEvilSprite, "🙊"}, {kMonkeyFaceSprite, "🐵"}, {kBlankSprite, ""}, {kWrongSprite, "❌"}};
    RegisterEmojiSprites(world, emoji);
}

// The card's width limits the button row: three buttons of 470 with gaps of 40 take 1490 of the
// 1560, and a fourth would need 2000.
constexpr Vector2 kCardSize{1560, 900};
constexpr Vector2 kMonkeySize{560, 560};
constexpr Vector2 kButtonSize{470, 150};
constexpr float kButtonFont = 60;
constexpr float kButtonRowY = -300;

// What a builder still needs once the frame stands. The pointers own nothing: the objects are
// created, and where needed destroyed, through the World.
struct Card {
    GameObject* screen = nullptr;
    GameObject* card = nullptr;
    GameObject* buttons = nullptr;
    Text* line = nullptr;
    Image* monkey = nullptr;
    Animator* monkeyAnimator = nullptr;
};

// A shade that takes every tap, a card with the laughing monkey on its top edge, a line and a button row.
Card AddFailCard(World& world, GameObject* parent, const char* name, std::string line, std::string_view monkey) {
    Card built;
    built.screen = world.CreateGameObject(name, parent);
    built.screen->rectTransform().Stretch();
    auto* shade = built.screen->AddComponent<Image>();
    shade->color = kShade;
    auto* card = AddCard(world, built.screen, "Card", {0.5f, 0.5f}, kCardSize, {0, -60});
    built.card = &card->gameObject();

    built.monkey = AddPicture(world, built.card, "Monkey", monkey, {360, 360});
    built.monkey->rectTransform().Place({0.5f, 1}, {360, 360}, {0, -20});
    auto* animator = built.monkey->gameObject().AddComponent<Animator>();
    // Real time keeps the monkey moving while the game clock is paused.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The animator has no states yet: each builder adds its own, through Laughs or by hand.
    built.monkeyAnimator = animator;

    built.line = AddText(world, built.card, "Line", std::move(line), 96);
    built.line->rectTransform().Place({0.5f, 0.5f}, {1400, 260}, {0, 20});
    // The row starts empty; the caller adds its buttons and then calls SpreadButtons, because
    // their places depend on how many there are.
    built.buttons = world.CreateGameObject("Buttons", built.card);
    built.buttons->rectTransform().Place({0.5f, 0.5f}, {kCardSize.x, 200}, {0, kButtonRowY});
    // Only the screen's own flag goes off. The buttons added later stay active in themselves,
    // which is what lets SpreadRow count them while the screen is hidden.
    built.screen->SetActive(false);
    return built;
}

// The picture beside a paid option's label: what the option costs, a video or a life (greyed when it
// cannot be paid); the heart until the screen decides.
Image* AddPaidIcon(World& world, Button& button) {
    auto* icon = AddPicture(world, &button.gameObject(), "Icon", kHeartSprite, {70, 70});
    icon->rectTransform().Place({0, 0.5f}, {70, 70}, {60, 0});
    // The label is found by its name. Without a child called "Label" the icon is still added and
    // the text keeps its place and size.
    if (auto* label = button.gameObject().FindChild("Label")) {
        // The inset of 100 on the icon's side keeps the text off the picture, and a label of size
        // 60 comes down to 51.
        label->rectTransform().Stretch(100, 0, 16, 0);
        // The icon takes a fifth of the button: a slightly smaller label keeps "No Mocking" inside it.
        if (auto* text = label->GetComponent<Text>()) text->fontSize *= 0.85f;
    }
    return icon;
}

// Lays the buttons of a row out side by side, centred.
void SpreadButtons(GameObject& row) { SpreadRow(row, kButtonSize.x + 40); }

// The monkey on a card's top edge shakes with laughter for as long as the card is shown.
void Laughs(const Card& card) { card.monkeyAnimator->AddState("Laugh", AnimationClips::Shake(10, 0.6f, 8, true)); }

// ---- The fail animations: short monkey scenes, each a motion layer and a pose layer ----------------

// One step of a layer: the state and the real seconds until the next step (negative: the last).
struct Step {
    const char* state;
    float next;
};

// The script of one fail scene. The motion and pose lists run side by side, each with its own
// times, and the states are named by strings that must match those in AddSceneStates; the compiler
// will not catch a misspelt one.
struct SceneRecipe {
    const char* name;
    const char* shout;       // what the monkey jeers, above its head
    // Only passed on in FailAnimationInfo: BuildFailScene itself places the picture at x 0.
    int initPosition;        // anchored x
    float nextScreenAfter;   // seconds
    float soundDelay;        // seconds
    std::vector<Step> motion;
    std::vector<Step> poses;
};

// The pose states show one monkey picture each; the motion states move the monkey around its spot.
void AddSceneStates(World& world, Animator& animator) {
    // Motion goes on layer 0 and pictures on layer 1, so a scene can change the face in the middle
    // of a jump. BuildFailScene writes the same two numbers into its state list, and they have to
    // agree.
    auto& sprites = world.System<Sprites>();
    const std::pair<const char*, std::string_view> poses[] = {
        {"Monkey", kMonkeySprite},         {"SeeNoEvil", kSeeNoEvilSprite}, {"HearNoEvil", kHearNoEvilSprite},
        {"SpeakNoEvil", kSpeakNoEvilSprite}, {"Grin", kMonkeyFaceSprite},
    };
    // The time t is in seconds, so dividing by the clip's 0.5 s gives the share done: x goes from
    // -900 through -450 at 0.25 s to 0. The absolute value of the sine folds the downward half up,
    // which makes a run of small hops up to 30 high instead of a dip below the ground.
    const auto runIn = AnimationClips::Custom(0.5f, false, [](float t) {
        AnimationPose pose;
        pose.offset = {-900 * (1 - t / 0.5f), 30 * std::abs(std::sin(t * 18))};
        return pose;
    });
    // Squaring what is left makes the fall quick at first and soft at the end: the height is 900
    // at the start, 225 at 0.2 s and 0 at 0.4 s. The length equals the 0.4 s that the Dizzy scene
    // gives this step; a shorter step would leave before the monkey has landed.
    const auto dropIn = AnimationClips::Custom(0.4f, false, [](float t) {
        const float left = 1 - t / 0.4f;
        AnimationPose pose;
        pose.offset = {0, 900 * left * left};
        return pose;
    });
    animator.AddState("Stand", AnimationClips::Custom(0.1f, false, {}), 0);
    animator.AddState("RunIn", runIn, 0);
    animator.AddState("DropIn", dropIn, 0);
    animator.AddState("Hop", AnimationClips::Jump(160, 0.4f), 0);
    animator.AddState("Spin", AnimationClips::Spin(0.45f), 0);
    animator.AddState("Giggle", AnimationClips::Shake(18, 0.5f, 20, true), 0);
    animator.AddState("Gloat", AnimationClips::Pulse(0.18f, 0.3f), 0);
    // Each pose is a clip of a single frame, so its picture stays until the layer moves to another
    // state.
    for (const auto& [state, sprite] : poses) animator.AddState(state, AnimationClips::Frames({sprites.Find(sprite)}, 1), 1);
}

// Makes one scene's monkey with every state at hand, then flattens the recipe into the list of
// steps that UIManager receives. The picture starts hidden, apart from the group around it, so
// both must be switched on for a scene to be seen.
FailAnimationInfo BuildFailScene(World& world, GameObject* group, const SceneRecipe& recipe) {
    auto* picture = AddPicture(world, group, recipe.name, kMonkeySprite, kMonkeySize);
    picture->rectTransform().Place({0.5f, 0.5f}, kMonkeySize, {0, -80});
    auto* animator = picture->gameObject().AddComponent<Animator>();
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    AddSceneStates(world, *animator);
    // As a child of the monkey the shout is shown and hidden together with it.
    auto* shout = AddText(world, &picture->gameObject(), "Shout", recipe.shout, 96, Color::white());
    shout->rectTransform().Place({0.5f, 1}, {900, 130}, {0, 40});
    picture->gameObject().SetActive(false);

    FailAnimationInfo info;
    info.failAnimation = animator;
    info.nextScreenAfter = recipe.nextScreenAfter;
    info.layerCount = 2;
    info.initPosition = recipe.initPosition;
    info.soundDelay = recipe.soundDelay;
    // The step index starts again at 0 for each layer. Peekaboo gives seven entries: motion steps
    // 0 to 2 on layer 0, then pose steps 0 to 3 on layer 1. A third layer would need a larger
    // layerCount as well.
    const std::pair<int, const std::vector<Step>*> layers[] = {{0, &recipe.motion}, {1, &recipe.poses}};
    for (const auto& [layer, steps] : layers)
        for (size_t i = 0; i < steps->size(); ++i)
            info.stateList.push_back({(*steps)[i].state, static_cast<int32_t>(i), layer, (*steps)[i].next});
    return info;
}

// Four scenes, each about 1.5 s before the card: its sound is the i-th fail sound.
std::vector<SceneRecipe> FailSceneRecipes() {
    // Times count from the step before, not from the scene's start. In Peekaboo the motion changes
    // at 0.5 and 0.95 s and the pose at 0.35, 0.7 and 1.0 s; in Dizzy both layers change together
    // at 0.4 and 0.85 s. Each list ends in -1, so its last state has no successor.
    return {
        {"Peekaboo", "Peekaboo! Wrong!", -350, 1.0f, 0.05f,
         {{"RunIn", 0.5f}, {"Hop", 0.45f}, {"Stand", -1}},
         {{"SeeNoEvil", 0.35f}, {"HearNoEvil", 0.35f}, {"SpeakNoEvil", 0.3f}, {"Grin", -1}}},
        {"Dizzy", "Ha ha ha!", 0, 1.0f, 0.1f,
         {{"DropIn", 0.4f}, {"Spin", 0.45f}, {"Gloat", -1}},
         {{"Grin", 0.4f}, {"SeeNoEvil", 0.45f}, {"SpeakNoEvil", -1}}},
        {"JumpingJeers", "Nope! Nope! Nope!", 350, 1.0f, 0.0f,
         {{"Hop", 0.4f}, {"Hop", 0.4f}, {"Hop", -1}},
         {{"Monkey", 0.4f}, {"SpeakNoEvil", 0.4f}, {"Grin", -1}}},
        {"GiggleFit", "Hee hee hee...", -150, 1.0f, 0.15f,
         {{"Giggle", 0.6f}, {"Gloat", -1}},
         {{"HearNoEvil", 0.3f}, {"Grin", 0.3f}, {"SeeNoEvil", -1}}},
    };
}

void BuildFailAnimations(World& world, GameObject* screen, FailScreensBuilt& built) {
    auto* group = world.CreateGameObject("Animations", screen);
    group->rectTransform().Stretch();
    // The recipes' order is kept in failAnimations, and the sounds are matched to the scenes by
    // that position.
    for (const auto& recipe : FailSceneRecipes()) built.failAnimations.push_back(BuildFailScene(world, group, recipe));
    group->SetActive(false);
    built.failAnimationGroup = group;
}

// Builds the fail screen in two parts under one shade, the card and the group of monkey scenes, so
// that either can be shown without the other. The mocking line starts empty and is handed out as
// funnyLine to be filled.
void BuildQuestionFailed(World& world, GameObject* parent, FailScreensBuilt& built) {
    Card card = AddFailCard(world, parent, "QuestionFailed", "", kSeeNoEvilSprite);
    card.line->gameObject().name("FunnyLine");
    built.questionFailed = card.screen;
    built.funnyLine = card.line;
    // This is the card without its shade: hiding it leaves the darkened screen for a scene to play
    // on.
    built.failMainGroup = card.card;
    // The card comes and goes with the scenes: a shadow left behind would hang in the empty shade.
    if (auto* shadow = card.screen->FindChild("CardShadow")) world.Destroy(shadow);
    built.hangingMonkey = card.monkey;
    built.hangingMonkeyAnimator = card.monkeyAnimator;
    // Blank until the card is up: then the monkey swings and laughs at the player.
    card.monkeyAnimator->AddState("Idle", AnimationClips::Custom(0.1f, false, {}));
    // One state joins a still picture with a swing. The sine makes one full turn in the clip's 1.2
    // s: 12 one way at 0.3 s, 12 the other way at 0.9 s and 0 again at 1.2 s, so the loop closes
    // without a jerk.
    card.monkeyAnimator->AddState(
        "Monkey Funny Message",
        AnimationClips::Compose({AnimationClips::Frames({world.System<Sprites>().Find(kSpeakNoEvilSprite)}, 1),
                                 AnimationClips::Custom(1.2f, true, [](float t) {
                                     AnimationPose pose;
                                     pose.rotation = 12 * std::sin(t / 1.2f * 6.2831853f);
                                     return pose;
                                 })}));
    BuildFailAnimations(world, card.screen, built);
    AddDispatchButton(world, card.buttons, "Retry", "Try Again", kGreen, ButtonID::Resume, kButtonSize, kButtonFont);
    auto* skip = AddDispatchButton(world, card.buttons, "Skip", "Skip It", kBlue, ButtonID::SkipQuestion, kButtonSize,
                                   kButtonFont);
    built.skipButton = skip;
    built.skipImage = AddPaidIcon(world, *skip);
    auto* quiet = AddDispatchButton(world, card.buttons, "DontRidicule", "No Mocking", kPurple, ButtonID::DontRidiculeMe,
                                    kButtonSize, kButtonFont);
    built.failDontRidiculeButton = quiet;
    built.failDontRidiculeImage = AddPaidIcon(world, *quiet);
    // Called once all three buttons exist: they land at x -510, 0 and 510.
    SpreadButtons(*card.buttons);
}

// Builds the card that offers a way out of the mocking. The paid button goes out through its
// ButtonID, while the free one acts directly and opens the fail screen.
void BuildRidiculeWarning(World& world, GameObject* parent, FailScreensBuilt& built) {
    Card card = AddFailCard(world, parent, "RidiculeWarning", "Wrong again? The monkeys are getting ready to laugh!",
                            kMonkeySprite);
    Laughs(card);
    built.ridiculeWarning = card.screen;
    auto* pay = AddDispatchButton(world, card.buttons, "DontRidicule", "No Mocking", kPurple, ButtonID::DontRidiculeMe,
                                  kButtonSize, kButtonFont);
    built.dontRidiculeButton = pay;
    built.dontRidiculeImage = AddPaidIcon(world, *pay);
    // Not paying means being laughed at: the free way out is the fail screen, monkey and mocking line
    // included, from which the player tries again (or skips).
    AddActionButton(world, card.buttons, "Retry", "Laugh Away", kGreen, kButtonSize, [] {
        if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->buttonclick.get());
        if (auto* ui = UIManager::Existing()) ui->ShowQuestionFailed();
    }, kButtonFont);
    SpreadButtons(*card.buttons);
}

// Only the screen itself is handed back: both buttons work through their ButtonID and nothing
// about them is changed later through the built struct.
void BuildFailedCertificate(World& world, GameObject* parent, FailScreensBuilt& built) {
    Card card = AddFailCard(world, parent, "FailedCertificate", "Certified fooled! Too many wrong answers in this level.",
                            kSeeNoEvilSprite);
    Laughs(card);
    built.failedCertificate = card.screen;
    AddDispatchButton(world, card.buttons, "Retry", "Try Again", kGreen, ButtonID::Resume, kButtonSize, kButtonFont);
    AddDispatchButton(world, card.buttons, "Home", "Home", kBrown, ButtonID::Home, kButtonSize, kButtonFont);
    SpreadButtons(*card.buttons);
}

void BuildGetMoreLives(World& world, GameObject* parent, FailScreensBuilt& built) {
    Card card = AddFailCard(world, parent, "GetMoreLives", "Out of lives! Earn a few more to keep going.", kMonkeySprite);
    Laughs(card);
    built.getMoreLives = card.screen;
    AddDispatchButton(world, card.buttons, "WatchVideo", "Watch Video", kTeal, ButtonID::WatchVideoLife, kButtonSize,
                      kButtonFont);
    auto* restart = AddDispatchButton(world, card.buttons, "RestartLevel", "Restart Level", kOrange,
                                      ButtonID::RestartLevelNGetLife, kButtonSize, kButtonFont);
    // The restart button and its row are both handed out, since hiding the button leaves a gap.
    // SpreadRow on the row closes it: the other two then move from -510 and 510 to -255 and 255 at
    // a spacing of 510.
    built.restartLevelButton = &restart->gameObject();
    built.getMoreLivesButtons = card.buttons;
    AddDispatchButton(world, card.buttons, "Home", "Home", kBrown, ButtonID::Home, kButtonSize, kButtonFont);
    SpreadButtons(*card.buttons);
}

}  // namespace

// Centres the row's active children in their order, and can be called again whenever one is shown
// or hidden. The first centre lies half the whole width left of the middle, plus half a spacing:
// two at 510 stand at -255 and 255, and a single one at 0. Hidden children keep their old place, y
// is reset to 0, and a row with nothing active is left as it is.
void SpreadRow(GameObject& row, float spacing) {
    std::vector<GameObject*> shown;
    for (int i = 0; i < row.childCount(); ++i)
        if (row.GetChild(i)->activeSelf()) shown.push_back(row.GetChild(i));
    const float first = -spacing * static_cast<float>(shown.size()) / 2 + spacing / 2;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->rectTransform().anchoredPosition = {first + spacing * static_cast<float>(i), 0};
}

// Registers the pictures first, because the builders below already look some of them up, then
// fills one struct screen by screen.
FailScreensBuilt BuildFailScreens(World& world, GameObject* parent) {
    RegisterFailSprites(world);
    FailScreensBuilt built;
    BuildQuestionFailed(world, parent, built);
    BuildRidiculeWarning(world, parent, built);
    BuildFailedCertificate(world, parent, built);
    BuildGetMoreLives(world, parent, built);
    return built;
}

// Builds the layer shown over an answer: the tap blocker, the praise bubble, the verdict mark, the
// time-out banner and the balloon burst. The layer itself stays active and each part is hidden on
// its own, so each can be shown alone.
FeedbackBuilt BuildAnswerFeedback(World& world, GameObject* parent) {
    FeedbackBuilt built;
    auto* layer = world.CreateGameObject("Feedback", parent);
    layer->rectTransform().Stretch();

    // Clear, but it takes every tap while shown.
    auto* block = world.CreateGameObject("InputBlock", layer);
    block->rectTransform().Stretch();
    block->AddComponent<Image>()->color = Color::clear();
    block->SetActive(false);
    built.inputBlock = block;

    auto* bubble = AddCard(world, layer, "Motivation", {0.5f, 0.5f}, {1300, 360}, {0, 60}, kOrange);
    // The shadow would stay behind when the bubble scales: the bubble goes alone.
    if (auto* shadow = layer->FindChild("MotivationShadow")) world.Destroy(shadow);
    auto* star = AddPicture(world, &bubble->gameObject(), "Star", kStarSprite, {200, 200});
    star->rectTransform().Place({0, 0.5f}, {200, 200}, {150, 0});
    auto* text = AddText(world, &bubble->gameObject(), "Text", "", 130, Color::white());
    text->rectTransform().Stretch(260, 0, 60, 0);
    // At scale 0 the bubble is invisible even when active: whoever shows it must also grow it.
    bubble->rectTransform().localScale = {0, 0, 1};
    bubble->gameObject().SetActive(false);
    built.motivationBubble = &bubble->gameObject();
    built.motivationText = text;

    // The verdict's mark (placed on the tapped option when it is shown) and the time-out banner.
    auto* mark = AddPicture(world, layer, "VerdictMark", kDoneSprite, {130, 130});
    // The corner is only a starting place, as the mark is moved before it is shown.
    mark->rectTransform().Place({0, 0}, {130, 130}, {0, 0});
    // Lets taps pass through the mark to what lies under it; stopping them is InputBlock's work
    // alone.
    mark->raycastTarget = false;
    mark->gameObject().SetActive(false);
    built.verdictMark = mark;
    auto* timesUp = AddCard(world, layer, "TimesUp", {0.5f, 1}, {1000, 220}, {0, -200}, kRed);
    if (auto* shadow = layer->FindChild("TimesUpShadow")) world.Destroy(shadow);
    timesUp->raycastTarget = false;
    AddText(world, &timesUp->gameObject(), "Text", "Time's up!", 120, Color::white())->rectTransform().Stretch();
    timesUp->gameObject().SetActive(false);
    built.timesUp = &timesUp->gameObject();

    // The burst gets neither a picture nor a place here, only its rules: keep the picture's
    // proportions, take no taps and start hidden.
    auto* burst = world.CreateGameObject("BalloonBurst", layer)->AddComponent<Image>();
    burst->preserveAspect = true;
    burst->raycastTarget = false;
    burst->gameObject().SetActive(false);
    built.balloonBurst = burst;
    return built;
}

// Copies the built pointers into UIManager's fields; call it after both builders and after
// RegisterFailSprites. The objects stay with the World, so the fields are valid only as long as
// those objects are.
void BindFailScreens(UIManager& ui, const FailScreensBuilt& fail, const FeedbackBuilt& feedback) {
    ui._questionFailedScreen = fail.questionFailed;
    ui._failScreenMonkeyAnimationGrp = fail.failAnimationGroup;
    ui._failAnimations = fail.failAnimations;
    ui._failScreenMainGroup = fail.failMainGroup;
    ui._funnyLineText = fail.funnyLine;
    ui._failQueHangingMonkeyImg = fail.hangingMonkey;
    ui._failQueScreenHangingMonkeyAnimator = fail.hangingMonkeyAnimator;
    // The world is reached through the monkey, so a struct without one gives a null blank picture
    // instead of a crash.
    ui._transparantImage = fail.hangingMonkey ? fail.hangingMonkey->gameObject().world().System<Sprites>().Find(kBlankSprite)
                                              : nullptr;
    ui._failQueScreenSkipBtn = fail.skipButton;
    ui._failQueScreenSkipImage = fail.skipImage;
    // There are two "No Mocking" buttons: this pair belongs to the warning card, and the
    // _failQueScreen pair below to the fail screen. Swapping them would update the icon on the
    // wrong screen.
    ui._dontRediculeBtn = fail.dontRidiculeButton;
    ui._dontRediculeBtnImage = fail.dontRidiculeImage;
    ui._failQueScreenDontRediculeBtn = fail.failDontRidiculeButton;
    ui._failQueScreenDontRediculeImage = fail.failDontRidiculeImage;
    auto& sprites = ui.world().System<Sprites>();
    // The two pictures a paid option's icon can show; AddPaidIcon starts each icon with the heart.
    ui._videoSprite = sprites.Find(kVideoSprite);
    ui._lifeSprite = sprites.Find(kHeartSprite);
    ui._getMoreLivesButtons = fail.getMoreLivesButtons;
    ui._restartLevelButton = fail.restartLevelButton;
    // Despite its name this field receives the InputBlock, not the whole Feedback layer, so
    // switching it affects the taps and leaves the bubble and the mark alone.
    ui._motivationalMessageLayer = feedback.inputBlock;
    ui._motiviaionMessgeGO = feedback.motivationBubble;
    ui._motivationalMessage = feedback.motivationText;
    ui._baloonBrustAnim = feedback.balloonBurst;
    ui._verdictMark = feedback.verdictMark;
    ui._verdictTimesUp = feedback.timesUp;
    // One mark serves both verdicts: it is built with the right-answer picture, and these two
    // sprites let it be changed before it is shown.
    ui._rightMarkSprite = sprites.Find(kDoneSprite);
    ui._wrongMarkSprite = sprites.Find(kWrongSprite);
}

}  // namespace Tavrix::Game::Scene
