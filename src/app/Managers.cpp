#include "app/Managers.h"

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
#include "questions/Evaluator.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/Setters.h"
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

// The patterns the catalogues use, with whether their setter lays out a picture.
struct SetterFor {
    QPattern pattern;
    bool withPicture;
};
constexpr SetterFor kSetters[] = {
    {QPattern::Homophone, false},          {QPattern::QuestionAnd4Answers, false},
    {QPattern::TrueFalse, false},          {QPattern::MemorizeOrder, false},
    {QPattern::MemorizeOrderHard, false},  {QPattern::PictureAnd4Answers, true},
    {QPattern::TextAnd4Answers, true},
    // The timed and trick families: their panels draw their own scenes.
    {QPattern::IfElse, false},             {QPattern::Giraffe, false},
    {QPattern::ObjectInPrevious, false},   {QPattern::NextFiveBalloons, false},
    {QPattern::NextThreeBalloons, false},  {QPattern::TouchExceptYellowBall, false},
    {QPattern::ThirdBalloon, false},       {QPattern::SmallestBlueBall, false},
    {QPattern::TouchBallsWrongCount, false}, {QPattern::EyeZonko, false},
    {QPattern::PlayButton, false},         {QPattern::Hifi, false},
    {QPattern::KeysLocks, false},          {QPattern::KnockTheDoor, false},
    {QPattern::LadyHands, false},          {QPattern::OpenCloseDoor, false},
    {QPattern::Umbrellas, false},          {QPattern::Different_Umbrellas, false},
    {QPattern::SpotMistake, false},        {QPattern::Default, false},
};

template <typename Manager>
Manager* Add(Engine::World& world) {
    return world.CreateGameObject(std::string(Manager::FullName))->AddComponent<Manager>();
}
// The ad adapter and the broker, with the authored placement table and the local network's tunables.
void AddAds(Engine::World& world) {
    auto* adapter = Add<Utility::Ad::AdMobScript>(world);
    auto* broker = Add<Utility::Ad::AdsZIR>(world);
    if (const auto* ads = world.FindSystem<Utility::Ad::AdsContent>()) {
        adapter->settings = ads->config.adapter;
        broker->adLocations = ads->config.placements;
        world.System<Engine::Services>().adNetwork().settings = ads->config.network;
    }
}

}  // namespace

void AddSettersAndEvaluator(Engine::World& world, GameManager& session) {
    session._evaluator = world.CreateGameObject("Evaluator")->AddComponent<Evaluator>();
    auto* plain = world.CreateGameObject("Setter_QuestionAndFourAnswers");
    plain->AddComponent<Setter_QuestionAndFourAnswers>();
    auto* pictured = world.CreateGameObject("Setter_PictureAndFourAnswers");
    pictured->AddComponent<Setter_PictureAndFourAnswers>();
    session.SettersAndEvaluators.clear();
    for (const SetterFor& entry : kSetters)
        session.SettersAndEvaluators.push_back(SetterHolder::For(entry.pattern, entry.withPicture ? pictured : plain));
}

void AddManagers(Engine::World& world) {
    // The listeners first, so the player data manager finds them when it loads and refreshes.
    Add<UIManager>(world);
    Add<ScreenManager>(world);
    Add<SoundController>(world);
    auto* achievements = Add<AchievementManager>(world);
    if (const auto* list = world.FindSystem<AchievementsContent>()) achievements->_achievements = list->achievements;
    AddAds(world);
    Add<LeaderboardManager>(world);
    Add<Analytic::UAnalytics>(world);
    Add<Utility::GetCorrectSpriteByID>(world);
    auto* session = Add<GameManager>(world);
    if (const auto* content = world.FindSystem<GameContent>()) {
        session->Questions = content->catalogues.Questions;
        session->TestQuestions = content->catalogues.TestQuestions;
        session->MultiplayerQuestions = content->catalogues.MultiplayerQuestions;
        session->ApplySettings(content->settings);
    }
    Add<GameDataManager>(world);
    Add<ButtonScript>(world);
    auto* reminders = Add<Notification::LocalNotificationScript>(world);
    if (const auto* authored = world.FindSystem<Notification::ReminderContent>()) {
        reminders->localPushMessages = authored->reminders.teasers;
        reminders->notificiationAfterDays = authored->reminders.afterDays;
    }
    auto* share = Add<Utility::ShareManager>(world);
    if (const auto* texts = world.FindSystem<Utility::ShareContent>()) share->Messages = texts->messages;
    if (const auto* content = world.FindSystem<GameContent>()) share->storeLink = content->settings.storePageUrl;
}

void RegisterPlayerDump(Engine::World& world) {
    world.System<Engine::DumpProviders>().Register("player", [] {
        auto* manager = GameDataManager::Existing();
        return manager && manager->data ? nlohmann::json::parse(SerializeGameData(*manager->data))
                                        : nlohmann::json(nullptr);
    });
}

}  // namespace Zonko
