/*
 * Builds the game's managers, one scene object each, and fills them with the authored content held
 * by the world's systems. AddManagers runs first in a scene build; AddSettersAndEvaluator then
 * needs the session it made, and gives it the objects that lay out and judge questions. Content is
 * looked up with FindSystem, so a world without a given system still gets the manager, just
 * without that content. RegisterPlayerDump stands apart from the build and looks the data manager
 * up each time a dump is taken.
 */
#include "app/Managers.h"

#include <map>

#include <nlohmann/json.hpp>

#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "platform/headless/DumpProviders.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/SaveFile.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/AchievementManager.h"
#include "multiplayer/AIManager.h"
#include "multiplayer/MultiplayerManager.h"
#include "questions/Evaluator.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/ConfusionTouchSetter.h"
#include "questions/Setters.h"
#include "questions/SpeedTouchSetter.h"
#include "progression/LeaderboardManager.h"
#include "progression/ShareManager.h"
#include "services/AdMobScript.h"
#include "services/AdsConfig.h"
#include "services/AdsZIR.h"
#include "services/LocalNotificationScript.h"
#include "services/UAnalytics.h"

namespace Zonko {

using namespace Tavrix::Game;

namespace {

// Which setter lays each pattern out.
enum class SetterKind { Plain, Pictured, Chase, Balloons, Order };
// One row of the table below: a question pattern and the kind of setter that serves it. The kind,
// not the pattern, decides how many setter objects exist.
struct SetterFor {
    QPattern pattern;
    SetterKind kind;
};
// A pattern needs a row here to get an entry in the session's registry. Rows of the same kind
// share one setter object, so a new pattern with an ordinary layout costs one line and no new
// object.
constexpr SetterFor kSetters[] = {
    {QPattern::Homophone, SetterKind::Plain},
    {QPattern::QuestionAnd4Answers, SetterKind::Plain},
    {QPattern::TrueFalse, SetterKind::Plain},
    {QPattern::MemorizeOrder, SetterKind::Plain},
    {QPattern::MemorizeOrderHard, SetterKind::Plain},
    {QPattern::PictureAnd4Answers, SetterKind::Pictured},
    {QPattern::TextAnd4Answers, SetterKind::Pictured},
    {QPattern::TestYourSight, SetterKind::Plain},
    {QPattern::TouchAppearOrder3, SetterKind::Order},
    {QPattern::TouchAppearOrder5, SetterKind::Order},
    {QPattern::CatchMonkey, SetterKind::Chase},
    {QPattern::BouncingMonkey, SetterKind::Chase},
    {QPattern::SlowFast, SetterKind::Plain},
    {QPattern::XYZSeconds, SetterKind::Plain},
    {QPattern::TouchFiveMen, SetterKind::Plain},
    {QPattern::TouchOneManQuickly, SetterKind::Plain},
    {QPattern::SmallestAndBiggest, SetterKind::Plain},
    {QPattern::SpeedTouch, SetterKind::Balloons},
    {QPattern::ConfusionTouch, SetterKind::Balloons},
    // The timed and trick families: their panels draw their own scenes.
    {QPattern::IfElse, SetterKind::Plain},
    {QPattern::Giraffe, SetterKind::Plain},
    {QPattern::ObjectInPrevious, SetterKind::Plain},
    {QPattern::NextFiveBalloons, SetterKind::Plain},
    {QPattern::NextThreeBalloons, SetterKind::Plain},
    {QPattern::TouchExceptYellowBall, SetterKind::Plain},
    {QPattern::ThirdBalloon, SetterKind::Plain},
    {QPattern::SmallestBlueBall, SetterKind::Plain},
    {QPattern::TouchBallsWrongCount, SetterKind::Plain},
    {QPattern::EyeZonko, SetterKind::Plain},
    {QPattern::PlayButton, SetterKind::Plain},
    {QPattern::Hifi, SetterKind::Plain},
    {QPattern::KeysLocks, SetterKind::Plain},
    {QPattern::KnockTheDoor, SetterKind::Plain},
    {QPattern::LadyHands, SetterKind::Plain},
    {QPattern::OpenCloseDoor, SetterKind::Plain},
    {QPattern::Umbrellas, SetterKind::Plain},
    {QPattern::Different_Umbrellas, SetterKind::Plain},
    {QPattern::SpotMistake, SetterKind::Plain},
    {QPattern::Default, SetterKind::Plain},
};

// Returns the object rather than the component, because the session's registry entries are made
// from objects.
template <typename Setter>
Engine::GameObject* NewSetter(Engine::World& world, const char* name) {
    auto* object = world.CreateGameObject(name);
    object->AddComponent<Setter>();
    return object;
}

// The object takes its name from the manager's static FullName, so a type without that member does
// not compile here.
template <typename Manager>
Manager* Add(Engine::World& world) {
    return world.CreateGameObject(std::string(Manager::FullName))->AddComponent<Manager>();
}
// The ad adapter and the broker, with the authored placement table and the local network's tunables.
void AddAds(Engine::World& world) {
    auto* adapter = Add<Utility::Ad::AdMobScript>(world);
    auto* broker = Add<Utility::Ad::AdsZIR>(world);
    // Without authored ads both components keep their own defaults. The three parts of the config
    // go to different owners: the adapter, the broker, and the ad network inside the world's
    // services.
    if (const auto* ads = world.FindSystem<Utility::Ad::AdsContent>()) {
        adapter->settings = ads->config.adapter;
        broker->adLocations = ads->config.placements;
        world.System<Engine::Services>().adNetwork().settings = ads->config.network;
    }
}

}  // namespace

// Expects a session that already exists; it sets the session's evaluator and its two touch
// setters, then rebuilds the pattern registry from kSetters.
void AddSettersAndEvaluator(Engine::World& world, GameManager& session) {
    session._evaluator = world.CreateGameObject("Evaluator")->AddComponent<Evaluator>();
    session._speedTouchSetter = world.CreateGameObject("SpeedTouchSetter")->AddComponent<SpeedTouchSetter>();
    auto* confusion = world.CreateGameObject("ConfusionTouchSetter")->AddComponent<ConfusionTouchSetter>();
    // The colours the words are written in: strong enough to read on any of the other balloons.
    confusion->Colors = {{"Red", ColorEnum::Red, Engine::Color::FromBytes(211, 32, 32)},
                         {"Blue", ColorEnum::Blue, Engine::Color::FromBytes(21, 101, 192)},
                         {"Yellow", ColorEnum::Yellow, Engine::Color::FromBytes(255, 214, 0)},
                         {"Green", ColorEnum::Green, Engine::Color::FromBytes(27, 130, 44)}};
    session._confusionTouchSetter = confusion;
    // Makes a new object on each call, so the loop below calls it once per kind. Plain leaves the
    // switch for the shared return at the end. The kind and class names don't line up everywhere:
    // Order uses Setter_IfElse, while the IfElse pattern itself is Plain.
    const auto setterOf = [&world](SetterKind kind) -> Engine::GameObject* {
        switch (kind) {
            case SetterKind::Pictured: return NewSetter<Setter_PictureAndFourAnswers>(world, "Setter_PictureAndFourAnswers");
            case SetterKind::Chase: return NewSetter<Setter_CatchMonkey>(world, "Setter_CatchMonkey");
            case SetterKind::Balloons: return NewSetter<Setter_ConfusionTouch>(world, "Setter_ConfusionTouch");
            case SetterKind::Order: return NewSetter<Setter_IfElse>(world, "Setter_IfElse");
            case SetterKind::Plain: break;
        }
        return NewSetter<Setter_QuestionAndFourAnswers>(world, "Setter_QuestionAndFourAnswers");
    };
    // The setter already made for each kind, kept only while the registry is being filled.
    std::map<SetterKind, Engine::GameObject*> setters;
    // Without this, a second call would append a second entry for each pattern behind the old
    // ones.
    session.SettersAndEvaluators.clear();
    for (const SetterFor& entry : kSetters) {
        // try_emplace inserts a null placeholder and reports added only for a kind not met before.
        // Homophone, the first row, creates the Plain setter; QuestionAnd4Answers, the second,
        // finds it and reuses the same object.
        auto [found, added] = setters.try_emplace(entry.kind, nullptr);
        if (added) found->second = setterOf(entry.kind);
        session.SettersAndEvaluators.push_back(SetterHolder::For(entry.pattern, found->second));
    }
}

// The order of the Add calls is part of the behaviour: a manager that looks for others while it
// wakes or loads can find only those added above it.
void AddManagers(Engine::World& world) {
    // The listeners first, so the player data manager finds them when it loads and refreshes.
    Add<UIManager>(world);
    Add<ScreenManager>(world);
    Add<SoundController>(world);
    auto* achievements = Add<AchievementManager>(world);
    // Copied from the world's content, which stays as it was for the next scene build; the same
    // holds for the content assigned below.
    if (const auto* list = world.FindSystem<AchievementsContent>()) achievements->_achievements = list->achievements;
    AddAds(world);
    Add<LeaderboardManager>(world);
    Add<Analytic::UAnalytics>(world);
    Add<Utility::GetCorrectSpriteByID>(world);
    auto* session = Add<GameManager>(world);
    // A world without GameContent gets a session with no questions from here and its settings
    // untouched.
    if (const auto* content = world.FindSystem<GameContent>()) {
        session->Questions = content->catalogues.Questions;
        session->TestQuestions = content->catalogues.TestQuestions;
        session->MultiplayerQuestions = content->catalogues.MultiplayerQuestions;
        session->ApplySettings(content->settings);
    }
    // Stays below the interface, sound, achievement and session managers, which have their content
    // by now.
    Add<GameDataManager>(world);
    Add<ButtonScript>(world);
    Add<Multiplayer::MultiplayerManager>(world);
    auto* bot = Add<Multiplayer::AIManager>(world);
    if (const auto* profiles = world.FindSystem<Multiplayer::AIProfilesContent>()) bot->_aiTypes = profiles->profiles;
    auto* reminders = Add<Notification::LocalNotificationScript>(world);
    // The messages and the days they go out after come from the same authored content, so they are
    // set together or not at all.
    if (const auto* authored = world.FindSystem<Notification::ReminderContent>()) {
        reminders->localPushMessages = authored->reminders.teasers;
        reminders->notificiationAfterDays = authored->reminders.afterDays;
    }
    auto* share = Add<Utility::ShareManager>(world);
    if (const auto* texts = world.FindSystem<Utility::ShareContent>()) share->Messages = texts->messages;
    // The messages and the store link come from different systems, so either can be present
    // without the other.
    if (const auto* content = world.FindSystem<GameContent>()) share->storeLink = content->settings.storePageUrl;
}

// Registers a callback, not a snapshot: the record is read whenever the dump is made, so this can
// be called before any manager exists.
void RegisterPlayerDump(Engine::World& world) {
    world.System<Engine::DumpProviders>().Register("player", [] {
        auto* manager = GameDataManager::Existing();
        // Goes through the save format and parses the text back, so the dump shows the same keys
        // as a save. Without a manager or a record the member is null.
        return manager && manager->data ? nlohmann::json::parse(SerializeGameData(*manager->data))
                                        : nlohmann::json(nullptr);
    });
}

}  // namespace Zonko
