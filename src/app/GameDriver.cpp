/*
 * Lets a script drive the running game and read its state. Commands act on the game and return an
 * error text, or an empty string on success; dump providers turn the state into JSON, with null
 * for most parts that are not there. Both look the managers up afresh on each call, so nothing is
 * held across a scene change. The two sides meet in `await`, which runs frames until a dump member
 * holds the wanted value.
 */
#include "app/GameDriver.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/DuelPreview.h"

#include "foundation/EnumUtil.h"
#include "foundation/NotificationCenter.h"
#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/headless/DumpProviders.h"
#include "platform/headless/JsonPath.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/SaveFile.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"
#include "questions/UI_Timer.h"

namespace Zonko {

using nlohmann::json;
using Tavrix::Core::Extension::EnumUtil::ToString;
using namespace Tavrix::Game;

namespace {

// Hands the ButtonID straight to the dispatch without tapping the screen, so it does not depend on
// where the button is drawn. The name has to parse as a ButtonID first.
std::string PressButton(std::string_view name) {
    ButtonID button{};
    if (!Tavrix::Core::Extension::EnumUtil::TryParse(name, button))
        return fmt::format("button: no ButtonID is named \"{}\"", name);
    auto* dispatch = ButtonScript::Existing();
    if (!dispatch) return "button: this scene has no button dispatch";
    dispatch->OnButtonClick(button);
    return {};
}

// The answer buttons of the question panel on screen, in drawing order; empty when none is shown.
std::vector<AnswerButtonHolder*> OptionsOnScreen() {
    auto* ui = UIManager::Existing();
    UI_Base* panel = ui ? ui->_currentQuestionPanel.get() : nullptr;
    // A panel that still exists but is hidden counts as no question, so its old buttons cannot be
    // tapped or dumped.
    if (!panel || !panel->gameObject().activeInHierarchy()) return {};
    return panel->gameObject().GetComponentsInChildren<AnswerButtonHolder>();
}

// "step N": the option on screen that completes step N of a sequence answer.
std::string AnswerStep(std::string_view number, Engine::HeadlessBackend& backend) {
    int32_t wanted = 0;
    // The whole text must be a number: "2" is accepted, while "2x" stops before its end and is
    // refused, as are "0" and an empty text.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), wanted);
    if (error != std::errc() || end != number.data() + number.size() || wanted < 1)
        return "answer step needs a step number from 1";
    for (auto* option : OptionsOnScreen()) {
        // One option can complete several steps, so each of its entries is compared. The first
        // option in drawing order that has the wanted step gets the tap.
        for (const SequenceOfClick& step : option->sequenceOfClick()) {
            if (step.SequenceNumber != wanted) continue;
            backend.TapAt(backend.AimAt(option->gameObject()).centre);
            return {};
        }
    }
    return fmt::format("answer step {}: no option on screen completes step {}", wanted, wanted);
}

// Taps the screen at the option's centre rather than calling the option directly, so the answer
// goes in the way a player's would. When several options match, the first in drawing order is
// tapped. The trailing space in kStep means a bare "step" falls through to the usage error.
std::string Answer(std::string_view which, Engine::HeadlessBackend& backend) {
    constexpr std::string_view kStep = "step ";
    if (which.starts_with(kStep)) return AnswerStep(which.substr(kStep.size()), backend);
    if (which != "correct" && which != "wrong") return "answer needs \"correct\", \"wrong\" or \"step N\"";
    const bool wantCorrect = which == "correct";
    for (auto* option : OptionsOnScreen()) {
        if (option->correctSet() != wantCorrect) continue;
        backend.TapAt(backend.AimAt(option->gameObject()).centre);
        return {};
    }
    return fmt::format("answer {}: the question on screen has no {} option", which, wantCorrect ? "correct" : "incorrect");
}

// "player.KEY VALUE": one key of the save record, read as loading would read it, and shown. It is not
// saved here: saving stamps lastGoBackTime, which would undo setting an old departure time.
std::string SetPlayerField(std::string_view argument) {
    constexpr std::string_view kPrefix = "player.";
    // Only the first space separates key from value, so a value may contain spaces itself. For
    // "player.score 50" the space is at 12 and the prefix is 7 long, giving the 5-character key
    // "score" and the value "50". The prefix holds no space, so the subtraction cannot go below
    // zero.
    const size_t space = argument.find(' ');
    if (!argument.starts_with(kPrefix) || space == std::string_view::npos)
        return "set needs player.KEY VALUE";
    const std::string key(argument.substr(kPrefix.size(), space - kPrefix.size()));
    auto* manager = GameDataManager::Existing();
    if (!manager || !manager->data) return "set: this scene has no player record";
    json record = json::parse(SerializeGameData(*manager->data));
    // Assigning to an unknown key would quietly add it to the JSON, so a misspelt key is refused
    // here.
    if (!record.contains(key)) return fmt::format("set: the player record has no key \"{}\"", key);
    auto value = Engine::ParseScriptValue(argument.substr(space + 1));
    if (!value.error.empty()) return fmt::format("set: {}", value.error);
    record[key] = std::move(value.value);
    // Loading goes into a copy, so a value of the wrong kind leaves the live record untouched. The
    // copy replaces the record only when loading reports no bad field.
    GameData changed = *manager->data;
    if (!ParseGameData(record.dump(), changed).badFields.empty())
        return fmt::format("set: {} cannot hold {}", key, argument.substr(space + 1));
    *manager->data = std::move(changed);
    // The record was replaced as a whole, so the screen has to be told to show the new values.
    manager->RefreshUI();
    return {};
}

// With an ad on the network's screen, "success" plays it to its end and "cancelled" closes it early, as
// the player would; with none, the outcome is posted as the network would post it for the video shown last.
std::string AdOutcome(std::string_view outcome) {
    static constexpr std::pair<std::string_view, std::string_view> kNotifications[] = {
        {"success", "AdSuccess"}, {"fail", "AdFail"}, {"cancelled", "AdCancelled"}};
    auto& network = Engine::Services::Get().adNetwork();
    for (const auto& [word, notification] : kNotifications) {
        if (outcome != word) continue;
        // With no ad showing, all three words post their notification. With one showing, only
        // "success" and "cancelled" apply, and they go through the network itself.
        if (!network.showing()) {
            Tavrix::Core::NotificationSystem::NotificationCenter::Me()->PostNotification(nullptr, notification,
                                                                                       std::string("AdMob"));
        } else if (word == "success") {
            network.FinishShowing();
        } else if (word == "cancelled") {
            network.CloseShowing();
        } else {
            return "ad fail: a video is on screen (it can end with \"success\" or \"cancelled\")";
        }
        return {};
    }
    return "ad needs \"success\", \"fail\" or \"cancelled\"";
}

// The ad on the network's screen: {"showing": false} or its kind, unit and whole seconds left.
json AdState() {
    const auto ad = Engine::Services::Get().adNetwork().showing();
    if (!ad) return json{{"showing", false}};
    // Seconds are rounded up, so 4.2 left reads as 5 and 0 appears only when no time remains.
    return json{{"showing", true},
                {"kind", ad->kind == Engine::AdKind::RewardedVideo ? "RewardedVideo" : "Interstitial"},
                {"unit", ad->unitId},
                {"secondsLeft", static_cast<int>(std::ceil(ad->remaining))}};
}

json ScreenState() {
    auto* screens = ScreenManager::Existing();
    return screens ? json(ToString(screens->currentScreen)) : json(nullptr);
}

json StatusState() {
    auto* session = GameManager::Existing();
    return session ? json(ToString(session->status())) : json(nullptr);
}

// Null without a GameManager, so a path such as session.clock finds nothing rather than a made-up
// value.
json SessionState() {
    auto* session = GameManager::Existing();
    if (!session) return nullptr;
    return {{"clock", session->timerInt},
            {"lowOnLifeFor", ToString(session->lowOnLifeFor)},
            {"welcomeBackBonus", session->willGetWelcomeBackBonus()}};
}

json ModeState() {
    auto* record = GameDataManager::Existing();
    return record && record->data ? json(ToString(record->currentGameMode())) : json(nullptr);
}

json QuestionState() {
    auto* session = GameManager::Existing();
    const BaseQuestion* question = session ? session->GetCurrentQuestion(false) : nullptr;
    const auto options = OptionsOnScreen();
    // Both are needed: a session can have a current question while no options are on screen, and
    // that still dumps as null.
    if (!question || options.empty()) return nullptr;
    auto* ui = UIManager::Existing();
    const Engine::Text* shown = ui ? ui->questionText.get() : nullptr;
    json list = json::array();
    for (auto* option : options) {
        const Engine::Text* label = option->buttonText();
        // Where a tap would land now (moving options move between dumps), and the steps it completes.
        const Engine::Vector2 centre = option->rectTransform().WorldBounds().center();
        json steps = json::array();
        for (const SequenceOfClick& step : option->sequenceOfClick())
            steps.push_back({{"number", step.SequenceNumber}, {"clicks", step.RequiredClicks}, {"second", step.ClickOnTime}});
        list.push_back({{"path", option->gameObject().path()},
                        {"label", label ? label->text : std::string()},
                        {"correct", option->correctSet()},
                        {"x", std::round(centre.x * 100) / 100},
                        {"y", std::round(centre.y * 100) / 100},
                        {"steps", std::move(steps)}});
    }
    return {{"index", session->currentQuestionIndex},
            {"pattern", ToString(question->Pattern)},
            {"text", shown ? shown->text : question->Question},
            {"options", std::move(list)}};
}

json TimerState() {
    auto* ui = UIManager::Existing();
    const UI_Timer* timer = ui ? ui->_uiTimer.get() : nullptr;
    // A hidden timer dumps as null, not as the last text it showed.
    if (!timer || !timer->gameObject().activeInHierarchy() || !timer->TimerText) return nullptr;
    return timer->TimerText->text;
}

json PopUpState() {
    auto* ui = UIManager::Existing();
    // Without a UIManager the member keeps its usual shape with empty values, so a script can test
    // popup.shown in any scene.
    if (!ui) return {{"shown", false}, {"heading", ""}, {"text", ""}, {"buttons", json::array()}, {"count", 0}};
    const PopUpContent& popUp = ui->popUp();
    return {{"shown", popUp.shown},
            {"heading", popUp.heading},
            {"text", popUp.text},
            {"buttons", popUp.buttonTexts},
            {"count", ui->popUpsShown()}};
}

// Frames at the fixed step, paced in real time, until the games service has its answers (at most
// five seconds: a service that does not answer leaves the leaderboard unreachable, which scripts check).
std::string SettleGamesService(Engine::HeadlessBackend& backend) {
    const auto* service = Engine::Services::Get().gamesService();
    if (!service) return "settle: this game has no games service";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Each turn runs one frame, so the game keeps going while the answers arrive, and the short
    // sleep leaves real time for them. The number of frames therefore differs from run to run.
    // Running out of time is not an error here.
    while (service->busy() && std::chrono::steady_clock::now() < deadline) {
        backend.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

json RowState(const Engine::LeaderboardRow& row) {
    return {{"rank", row.rank}, {"nickname", row.nickname}, {"score", row.score}, {"own", row.isOwn}};
}

// The games service's leaderboard screen while it is open: its state and rows.
json LeaderboardState() {
    const auto* service = Engine::Services::Get().gamesService();
    const auto board = service ? service->showing() : std::nullopt;
    if (!board) return nullptr;
    // Indexed by the number behind board->state, so the names must stay in the order of that enum,
    // and a state added there needs a name here.
    static constexpr const char* kStates[] = {"Loading", "Ready", "Unreachable"};
    json top = json::array();
    for (const auto& row : board->top) top.push_back(RowState(row));
    return {{"leaderboard", board->leaderboard},
            {"state", kStates[static_cast<int>(board->state)]},
            {"top", top},
            {"own", board->own ? RowState(*board->own) : json(nullptr)}};
}

// The two-player state: the connection, the match phase and screen mode, the room, the questions
// finished, both match scores, the countdown and the opponent.
json MultiplayerState() {
    const auto* connection = Multiplayer::MultiplayerManager::Existing();
    const auto* session = GameManager::Existing();
    // Needs both the connection and the session, because the fields come from both; without either
    // the whole member is null. Outside a room only `room` is null, and the other fields are still
    // reported.
    if (!connection || !session) return nullptr;
    const json room = connection->InRoom() ? json{{"name", connection->RoomName()},
                                                  {"players", connection->PlayerCount()},
                                                  {"master", connection->IsMasterClient()}}
                                           : json(nullptr);
    return {{"status", ToString(connection->status())},
            {"phase", ToString(connection->mpGameSession)},
            {"screenMode", ToString(connection->screenMode())},
            {"room", room},
            {"finished", session->_multiplayerQuestionIndex},
            {"myScore", session->multiplayerScore()},
            {"opponentScore", session->multiplayerOpponentScore()},
            {"countdown", session->timerMultiplayer},
            {"opponent", session->multiplayerFriendNickname},
            {"computer", session->currentMultiplayerGameplay == Multiplayer::MultiplayerGameplayType::AI},
            {"droppedEvents", connection->droppedEvents}};
}

// "await SECONDS PATH VALUE": frames at the fixed step, paced in real time, until the dump at PATH holds
// VALUE, for at most SECONDS of real time (another process, a server, may have to answer first).
std::string Await(std::string_view argument, Engine::HeadlessBackend& backend) {
    constexpr std::string_view kUsage = "await needs whole SECONDS (1 to 60), a path and a value";
    const size_t first = argument.find(' ');
    int seconds = 0;
    if (first == std::string_view::npos) return std::string(kUsage);
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + first, seconds);
    const size_t second = argument.find(' ', first + 1);
    // For "10 screen Menu" the spaces are at 2 and 9, which gives 10 seconds, the path "screen"
    // and the value "Menu". The number has to end exactly at the first space, so "5s" is refused,
    // and a missing value leaves no second space.
    if (error != std::errc() || end != argument.data() + first || seconds < 1 || seconds > 60 ||
        second == std::string_view::npos)
        return std::string(kUsage);
    const std::string_view path = argument.substr(first + 1, second - first - 1);
    const std::string_view expected = argument.substr(second + 1);
    // Parsed here only to catch a malformed value at once, rather than after the whole wait; the
    // comparison below works from the text.
    if (const auto value = Engine::ParseScriptValue(expected); !value.error.empty())
        return fmt::format("await {}: {}", path, value.error);
    auto& dump = Engine::World::Current().System<Engine::DumpProviders>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::string last = "nothing";
    while (true) {
        // Only the member that the path starts with is dumped on each turn:
        // "multiplayer.room.name" asks for "multiplayer" alone. A path with no dot or bracket is
        // used whole. The full path is then resolved against that dump.
        const json state = dump.Dump(path.substr(0, path.find_first_of(".[")));
        const Engine::JsonPathResult found = Engine::ResolveJsonPath(state, path);
        // Checked before the deadline and before any frame runs, so a value that already matches
        // succeeds without moving the game on, and the state left by the last frame still gets its
        // check.
        if (found.value && Engine::MatchesExpected(*found.value, expected)) return {};
        // Kept for the error message: the value last seen, or the reason the path could not be
        // resolved.
        last = found.value ? found.value->dump() : found.error;
        if (std::chrono::steady_clock::now() >= deadline) break;
        backend.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return fmt::format("await {}: expected {} within {} s, got {}", path, expected, seconds, last);
}

}  // namespace

// Call once the world exists and before a script runs. Each name given to `dump` is also the first
// part of the paths scripts use, so renaming one breaks the scripts that read it.
void RegisterGameDriver(Engine::World& world) {
    auto& commands = world.System<Engine::ScriptCommands>();
    commands.Register("button", [](std::string_view argument, Engine::HeadlessBackend&) { return PressButton(argument); });
    commands.Register("answer", [](std::string_view argument, Engine::HeadlessBackend& backend) {
        return Answer(argument, backend);
    });
    commands.Register("set", [](std::string_view argument, Engine::HeadlessBackend&) { return SetPlayerField(argument); });
    commands.Register("ad", [](std::string_view argument, Engine::HeadlessBackend&) { return AdOutcome(argument); });
    commands.Register("await", [](std::string_view argument, Engine::HeadlessBackend& backend) {
        return Await(argument, backend);
    });
    RegisterDuelPreview(world);
    commands.Register("settle", [](std::string_view argument, Engine::HeadlessBackend& backend) {
        // Extra text is refused rather than ignored, so a script that tries to pass a time limit
        // learns that it has no effect.
        return argument.empty() ? SettleGamesService(backend) : std::string("settle takes no arguments");
    });
    auto& dump = world.System<Engine::DumpProviders>();
    dump.Register("screen", ScreenState);
    dump.Register("status", StatusState);
    dump.Register("session", SessionState);
    dump.Register("mode", ModeState);
    dump.Register("question", QuestionState);
    dump.Register("timer", TimerState);
    dump.Register("popup", PopUpState);
    dump.Register("ad", AdState);
    dump.Register("leaderboard", LeaderboardState);
    dump.Register("multiplayer", MultiplayerState);
}

}  // namespace Zonko
