/*
 * Builds a small scene in which every button tap follows one path: the onClick handler calls
 * DemoController, which updates and saves the count and starts the bump, sound and mascot
 * animation, and then ChangeRecord adjusts the player's lives and score. The controller rewrites
 * the lives and score text in its own Update, so the handler need not tell it about the change.
 * Sprites are looked up by name while the scene is being built, so they have to be registered
 * before it loads.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Managers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/headless/DumpProviders.h"
#include "platform/services/Services.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "playerdata/GameDataManager.h"

namespace Zonko {

using namespace Engine;

namespace {

constexpr Color kBackground = Color::FromBytes(255, 214, 102);  // banana yellow
constexpr Color kInk = Color::FromBytes(74, 44, 42);            // dark brown text
constexpr const char* kSaveFile = "demo.json";

// One row describes one button. `sprite` must be a name that RegisterSprites registers, and
// `sound` is called once, when the button is built, so later taps replay the same clip.
struct ButtonLook {
    const char* name;
    const char* label;
    const char* sprite;
    Color color;
    const char* soundName;
    AudioClip (*sound)();
    int lives;  // what a tap does to the player's lives and score (saved in the player record)
    int score;
};

// The Reset row changes neither lives nor score, so it clears the tap count but leaves the
// player's record as it was.
constexpr ButtonLook kButtons[] = {
    {"Banana", "Banana", "banana", Color::FromBytes(255, 170, 51), "coin", SoundRecipes::Coin, +1, 0},
    {"Monkey", "Monkey", "monkey", Color::FromBytes(141, 110, 99), "laugh", SoundRecipes::LaughBlips, 0, +10},
    {"Balloon", "Balloon", "balloon", Color::FromBytes(239, 83, 80), "pop", SoundRecipes::Pop, -1, 0},
    {"Reset", "Reset", "hear-no-evil", Color::FromBytes(92, 107, 192), "whoosh", SoundRecipes::Whoosh, 0, 0},
};

// Bananas give a life, popping a balloon costs one, the monkey scores: the player record at work.
void ChangeRecord(const ButtonLook& look) {
    // Without a GameDataManager the tap still counts and only this step is skipped. A zero in the
    // row skips its setter altogether: Monkey takes a score of 30 to 40 and never writes the
    // lives.
    auto* record = Tavrix::Game::GameDataManager::Existing();
    if (!record) return;
    if (look.lives) record->totalLives(record->totalLives() + look.lives);
    if (look.score) record->score(record->score() + look.score);
}

void RegisterSprites(World& world) {
    auto& sprites = world.System<Sprites>();
    const std::pair<const char*, const char*> emoji[] = {
        {"monkey", "🐒"}, {"see-no-evil", "🙈"}, {"hear-no-evil", "🙉"}, {"banana", "🍌"}, {"balloon", "🎈"},
    };
    for (const auto& [name, picture] : emoji) {
        Sprite sprite;
        sprite.name = name;
        sprite.emoji = picture;
        sprites.Register(std::move(sprite));
    }
}

// Runs the recipe once, names the result and moves it into a shared read-only clip for an
// AudioSource to hold.
AudioClipPtr NamedClip(AudioClip (*make)(), const char* name) {
    AudioClip clip = make();
    clip.name = name;
    return std::make_shared<const AudioClip>(std::move(clip));
}

Text* AddText(World& world, GameObject* parent, const char* name, std::string text, float fontSize) {
    auto* object = world.CreateGameObject(name, parent);
    auto* label = object->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = kInk;
    return label;
}

// Counts taps and makes every tap visible and audible.
class DemoController final : public Component {
public:
    Ref<Text> counter;
    Ref<Text> record;
    Ref<Animator> mascot;

    int count() const { return _count; }

    // An ordinary tap takes a count of 4 to 5, and a reset takes any count to 0. The count is
    // saved before the effects start. The counter text, sound and mascot are each skipped when
    // absent, while the button's own bump needs no check.
    void Tapped(GameObject& button, bool reset) {
        _count = reset ? 0 : _count + 1;
        Save();
        if (counter) {
            counter->text = std::to_string(_count);
            Punch(counter->rectTransform(), 0.35f, 0.35f);
        }
        Punch(button.rectTransform(), 0.1f, 0.3f);
        if (auto* source = button.GetComponent<AudioSource>()) source->Play();
        if (mascot) mascot->SetTrigger(reset ? "shake" : "jump");
    }

protected:
    // ChangeRecord writes straight to the record and signals nothing here, so the text is rebuilt
    // on every update. While the manager or its data is absent, the last text stays.
    void Update() override {
        auto* data = Tavrix::Game::GameDataManager::Existing();
        if (record && data && data->data)
            record->text = "Lives: " + std::to_string(data->totalLives()) + "   Score: " + std::to_string(data->score());
    }
    void Awake() override {
        Load();
        // The provider is called later than this, so it captures a Ref and answers null once the
        // controller is gone, instead of using a dead `this`.
        world().System<DumpProviders>().Register("demo", [self = Ref<DemoController>(this)] {
            return self ? nlohmann::json{{"count", self->count()}} : nlohmann::json(nullptr);
        });
    }
    void OnDestroy() override { world().System<DumpProviders>().Unregister("demo"); }

private:
    // The count lives in the data folder, so it survives a restart.
    void Load() {
        const auto saved = Services::Get().dataFolder().Read(kSaveFile);
        // With exceptions turned off, damaged JSON parses to a discarded value, which is not an
        // object, and an absent save is read as "{}". Both leave the count at 0, as does a stored
        // count that is negative, fractional or text.
        const auto state = nlohmann::json::parse(saved.value_or("{}"), nullptr, false);
        const auto count = state.is_object() ? state.find("count") : state.end();
        if (count != state.end() && count->is_number_unsigned()) _count = count->get<int>();
        if (counter) counter->text = std::to_string(_count);
    }
    void Save() const { Services::Get().dataFolder().Write(kSaveFile, nlohmann::json{{"count", _count}}.dump()); }

    // A springy bump in size that settles back on the rest size, restarted by every tap.
    static void Punch(RectTransform& rect, float amount, float seconds) {
        // Finishes a bump that is still running, so the next one starts from the rest size.
        // Without this, a quick second tap would punch from a half-swollen size and could settle
        // there.
        Tweens::Complete(rect.gameObject());
        DOPunchScale(rect, {amount, amount, 0}, seconds, 6, 0.5f);
    }

    int _count = 0;
};

GameObject* AddButton(World& world, GameObject* parent, const ButtonLook& look, Ref<DemoController> controller) {
    auto* object = world.CreateGameObject(look.name, parent);
    object->rectTransform().sizeDelta = {450, 220};
    auto* panel = object->AddComponent<Image>();
    panel->color = look.color;
    panel->cornerRadius = 60;
    auto* source = object->AddComponent<AudioSource>();
    source->clip = NamedClip(look.sound, look.soundName);

    auto* icon = world.CreateGameObject("Icon", object);
    icon->rectTransform().Place({0, 0.5f}, {130, 130}, {90, 0});
    auto* picture = icon->AddComponent<Image>();
    picture->sprite = world.System<Sprites>().Find(look.sprite);
    picture->preserveAspect = true;
    // Keeps the icon from taking taps meant for the button's panel behind it.
    picture->raycastTarget = false;

    auto* label = AddText(world, object, "Label", look.label, 64);
    // The icon is 130 wide and centred 90 from the left edge, so it ends at 155; the label starts
    // at 160 to clear it.
    label->rectTransform().Stretch(160, 0, 20, 0);
    label->color = Color::white();
    label->fontStyle = FontStyle::Bold;

    // The row's name doubles as the reset switch, so renaming the Reset row would turn it into an
    // ordinary counting button.
    const bool reset = std::string_view(look.name) == "Reset";
    auto* button = object->AddComponent<Button>();
    Ref<GameObject> self(object);
    // `look` is captured by reference, so it must outlive the button; the rows of kButtons do, but
    // a temporary ButtonLook would dangle. The record changes even when the controller or button
    // is gone.
    button->onClick.Subscribe([controller, self, reset, &look] {
        if (controller && self) controller->Tapped(*self, reset);
        ChangeRecord(look);
    });
    return object;
}

Animator* AddMascot(World& world, GameObject* parent) {
    auto* mascot = world.CreateGameObject("Mascot", parent);
    mascot->rectTransform().Place({0.5f, 0.6f}, {300, 300});
    auto* image = mascot->AddComponent<Image>();
    image->sprite = world.System<Sprites>().Find("see-no-evil");
    image->preserveAspect = true;
    image->raycastTarget = false;

    auto* animator = mascot->AddComponent<Animator>();
    animator->AddState("Idle", AnimationClips::Bob(24, 1.4f));
    animator->AddState("Jump", AnimationClips::Jump(140, 0.5f));
    animator->AddState("Shake", AnimationClips::Shake(24, 0.4f));
    // Neither trigger transition names a source state, and canTransitionToSelf lets a second tap
    // restart a jump already playing. The two transitions after them have no trigger and use exit
    // time, which returns the mascot to its bobbing.
    animator->AddTransition({.from = "", .to = "Jump", .trigger = "jump", .canTransitionToSelf = true});
    animator->AddTransition({.from = "", .to = "Shake", .trigger = "shake", .canTransitionToSelf = true});
    animator->AddTransition({.from = "Jump", .to = "Idle", .trigger = "", .hasExitTime = true});
    animator->AddTransition({.from = "Shake", .to = "Idle", .trigger = "", .hasExitTime = true});
    return animator;
}

void BuildDemo(World& world) {
    AddManagers(world);
    auto* root = world.CreateGameObject(std::string(kDemoSceneName));
    root->rectTransform().Stretch();
    auto* background = root->AddComponent<Image>();
    background->color = kBackground;
    background->raycastTarget = false;
    auto* controller = root->AddComponent<DemoController>();

    auto* title = AddText(world, root, "Title", "Zonko Test", 150);
    title->fontStyle = FontStyle::Bold;
    title->rectTransform().Place({0.5f, 1}, {2000, 220}, {0, -170});
    auto* hint = AddText(world, root, "Hint", "Tap a button: every tap counts!", 64);
    hint->rectTransform().Place({0.5f, 1}, {2000, 100}, {0, -330});

    controller->mascot = AddMascot(world, root);
    auto* counter = AddText(world, root, "Counter", "0", 180);
    counter->fontStyle = FontStyle::Bold;
    counter->rectTransform().Place({0.5f, 0.39f}, {600, 220});
    controller->counter = counter;
    auto* record = AddText(world, root, "Record", "", 64);
    record->rectTransform().Place({0.5f, 0.27f}, {1600, 100});
    controller->record = record;

    auto* row = world.CreateGameObject("Buttons", root);
    // Four buttons of 450 and three gaps of 40 need 4 * 450 + 3 * 40 = 1920, which fits the row's
    // 1980. A fifth button would not fit.
    row->rectTransform().Place({0.5f, 0.14f}, {1980, 260});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 40;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    for (const auto& look : kButtons) AddButton(world, row, look, Ref<DemoController>(controller));
}

}  // namespace

void RegisterDemoScene(World& world) {
    RegisterSprites(world);
    world.RegisterScene(std::string(kDemoSceneName), BuildDemo);
}

}  // namespace Zonko
