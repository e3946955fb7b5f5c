/*
 * Holds the live player record and decides when it reaches the save file. On awake the file is
 * loaded, and that load also settles whether this run may write to it at all. Later changes go
 * through setters that store the value, tell the screens and in many cases mark a save as pending;
 * one routine then writes at the end of the frame. Pausing and destruction write a save that is
 * still pending, and quitting writes in any case.
 */
#include "playerdata/GameDataManager.h"

#include <algorithm>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "platform/RoutineScheduler.h"
#include "platform/World.h"
#include "playerdata/SaveFile.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/AchievementManager.h"
#include "progression/LeaderboardManager.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

using Ollek::Utilities::Scripts::FileIO;
using Tavrix::Core::Extension::EnumUtil::ToString;
using Tavrix::Core::Utility::Log;

// ---- life cycle ------------------------------------------------------------------------------------

void GameDataManager::OnSingletonAwake() {
    if (gameObject().pendingDestroy()) return;  // a duplicate removing itself
    // False means there was no file: SaveData then makes a record if none exists and writes the
    // first file. Either way `data` is set before the sound switches read it.
    if (!RetrieveData()) SaveData();
    ApplySoundSwitches();
}

void GameDataManager::Start() {
    RefreshUI();
    if (!_loadProblemForPlayer.empty()) StartCoroutine(TellThePlayerOnTheMainMenu());
}

void GameDataManager::OnSingletonApplicationQuit() { SaveData(); }

void GameDataManager::OnApplicationPause(bool paused) {
    // Written now, because the end of the frame may not come once the game is in the background.
    if (paused && _savePending) SaveData();
}

void GameDataManager::OnDestroy() {
    // The routine waiting for the end of the frame cannot be relied on once its object goes.
    if (_savePending) SaveData();
}

namespace {

std::string Joined(const std::vector<std::string>& keys) {
    std::string joined;
    // The separator goes before each key but the first: {"a", "b"} gives "a, b", and no keys give
    // "".
    for (const auto& key : keys) joined += (joined.empty() ? "" : ", ") + key;
    return joined;
}

// What was wrong with the file, for the log.
std::string Damage(const SaveFileReading& reading) {
    if (reading.outcome == SaveFileReading::Outcome::Unreadable) return reading.error;
    std::string damage;
    if (!reading.badFields.empty()) damage = "unreadable fields " + Joined(reading.badFields) + " kept their new-record values";
    if (!reading.boundedFields.empty())
        damage += (damage.empty() ? "" : "; ") + ("fields " + Joined(reading.boundedFields) + " were brought into range");
    return damage;
}

constexpr std::string_view kNotLoadedHeading = "Progress Not Loaded";
constexpr std::string_view kUnreadableForPlayer =
    "Your saved progress could not be read, so this game starts afresh and will not be saved. "
    "Your save file is left as it was.";
constexpr std::string_view kDamagedForPlayer =
    "Your saved progress is damaged and could not be kept aside, so this game will not be saved. "
    "Your save file is left as it was.";

}  // namespace

// Returns false only when no file exists. Every other path sets `data` and returns true, even when
// nothing could be read, so the caller does not take a bad file for a first start.
bool GameDataManager::RetrieveData() {
    if (!FileIO::FileExists()) return false;
    const auto text = FileIO::ReadData();
    if (!text) {
        data = std::make_unique<GameData>();
        LeaveSaveFileAlone("the save file cannot be read", std::string(kUnreadableForPlayer));
        return true;
    }
    // Parsing into a new record means that a field the file cannot supply keeps its starting
    // value.
    auto loaded = std::make_unique<GameData>();
    auto reading = ParseGameData(*text, *loaded);
    using Outcome = SaveFileReading::Outcome;
    // Drops whatever the parser may have stored before it gave up, so no half-read record is
    // played.
    if (reading.outcome == Outcome::Unreadable) loaded = std::make_unique<GameData>();
    // Must run before the outcome is tested: a position moved to fit the question lists turns
    // Loaded into PartlyLoaded, so the file is copied and rewritten like any damaged one.
    for (auto& key : KeepPositionsInSessionLists(*loaded)) {
        reading.boundedFields.push_back(std::move(key));
        if (reading.outcome == Outcome::Loaded) reading.outcome = Outcome::PartlyLoaded;
    }
    // The record goes live before the SaveData below, which serializes `data`.
    data = std::move(loaded);
    if (reading.outcome == Outcome::Loaded) return true;
    // Keep what was there for the player (or support) to recover; without a copy the file stays as it is.
    const std::string copy = FileIO::KeepDamagedCopy();
    if (copy.empty()) {
        LeaveSaveFileAlone(Damage(reading) + "; no copy of the file could be kept",
                           std::string(reading.outcome == Outcome::Unreadable ? kUnreadableForPlayer : kDamagedForPlayer));
        return true;
    }
    Log::e("GameDataManager::RetrieveData => {0}; kept the file as \"{1}\"{2}", Damage(reading), copy,
           reading.outcome == Outcome::Unreadable ? " and started a new record" : "");
    // A damaged file is replaced at once, so the next start reads a sound record.
    SaveData();
    return true;
}

std::vector<std::string> GameDataManager::KeepPositionsInSessionLists(GameData& record) const {
    const auto* session = GameManager::Existing();
    // Without a session there are no list sizes to compare with, so the positions stay as loaded
    // and nothing is reported.
    if (!session) return {};
    return KeepPositionsInLists(record, static_cast<int32_t>(session->Questions.Questions.size()),
                                static_cast<int32_t>(session->TestQuestions.Questions.size()));
}

void GameDataManager::LeaveSaveFileAlone(const std::string& reason, std::string forPlayer) {
    // No method here clears this again, so play goes on in memory while SaveData stops short of
    // the file. Start sees the stored text and shows it to the player.
    _saveFileLeftAlone = true;
    _loadProblemForPlayer = std::move(forPlayer);
    Log::e("GameDataManager::RetrieveData => {0}; it is left as it is, and this game plays on without saving", reason);
}

void GameDataManager::SaveData() {
    // Cleared before the write, so the waiting routine does not save a second time and a failing
    // disk is not tried again on every frame; the next change asks anew.
    _savePending = false;
    if (!data) ResetData();
    // Stamped before serializing, so the file carries the time of this very save.
    lastGoBackTime(CurrentStamp());
    if (_saveFileLeftAlone) return;
    // A failed write is said once by the data folder; the record is written again at the next save.
    FileIO::WriteData(SerializeGameData(*data));
}

void GameDataManager::ResetData() { data = std::make_unique<GameData>(); }

void GameDataManager::ResetData(ResetType type) {
    if (!data) return;
    switch (type) {
        case ResetType::Full: data->ResetFull(); break;
        case ResetType::Progress:
            // ResetProgress does not touch this flag, so it is still true afterwards, until the
            // next answered or passed question clears it.
            isResetDone(true);
            data->ResetProgress();
            break;
        case ResetType::GameFinishedOrStart:
            // Goes through the setter while the old count still stands. After the reset the count
            // would already be 0, and the setter, seeing no change, would skip clearing
            // isResetDone.
            questionsAnsweredCorrectly(0);
            currentLevel(0);
            data->ResetAfterGameFinish();
            break;
        case ResetType::LevelSpecific: data->ResetLevelSpecificData(); break;
    }
    // The resets write the fields directly, past the setters that tell the screens, so everything
    // is redrawn here.
    RefreshUI();
    StateChanged();
}

void GameDataManager::RefreshUI() {
    auto* ui = UIManager::Me();
    if (!ui) return;
    // The resume label shows only once the player is past the first question, position 0.
    if (auto* label = ui->_resumeTextMainMenu.get()) label->SetActive(data->currentQuestion > 0);
    ui->GameModeChanged();
    ui->RemainingLevelsChanged();
    ui->OverallAttemptsChanged();
    ui->LivesChanged();
    ui->ScoreChanged();
    ui->MusicStateChanged();
    ui->SFXStateChanged();
    ui->LocalPushStateChanged();
    ui->TestModetateChanged();
}

void GameDataManager::StateChanged() {
    if (auto* ui = UIManager::Me())
        if (auto* label = ui->_resumeTextMainMenu.get()) label->SetActive(data->currentQuestion > 0);
    // Only marks the record. If score and lives both change in one frame, the second call finds
    // the routine running and a single write covers both.
    _savePending = true;
    // One routine saves whatever the frame changed (started again should the object have stopped it).
    if (!world().routines().IsRunning(_saveRoutine)) _saveRoutine = StartCoroutine(SaveWhenTheFrameEnds());
}

Engine::Routine GameDataManager::SaveWhenTheFrameEnds() {
    co_await Engine::EndOfFrame();
    // Tested again after the wait, because a pause or a direct SaveData may have written the
    // change already.
    if (_savePending) SaveData();
}

Engine::Routine GameDataManager::TellThePlayerOnTheMainMenu() {
    // The screen manager is looked up afresh at each check, as it may not exist yet when this
    // routine starts.
    co_await Engine::WaitUntil([] {
        const auto* screens = ScreenManager::Existing();
        return screens && screens->currentScreen == ScreensEnum::MainMenu;
    });
    if (auto* ui = UIManager::Existing())
        ui->ShowPopUp(_loadProblemForPlayer, {"OK"}, TypeOfPopUpButtons::Ok, TypeOfPopUp::Buttoned, 0, {}, {},
                      std::string(kNotLoadedHeading));
}

void GameDataManager::ApplySoundSwitches() {
    auto* sound = SoundController::Me();
    if (!sound) return;
    // The record stores "on" while these calls are given the opposite: MusicButton true passes
    // false.
    sound->OnOffBGSound(!data->MusicButton);
    sound->OnOffSFXSound(!data->SFXButton);
}

// ---- record operations -----------------------------------------------------------------------------

void GameDataManager::SetHighScore(int) { highScore(std::max(data->highScore, data->Score)); }

void GameDataManager::PostHighScore() {
    // Sends the stored value, so callers must have updated the record first.
    Log::l("Positng higscore: {0}", data->highScore);
    if (auto* board = LeaderboardManager::Me()) board->SubmitScore(data->highScore);
}

void GameDataManager::ShowLeaderboard() {
    if (auto* board = LeaderboardManager::Me()) board->ShowLeaderboard();
}

bool GameDataManager::AddAchievement(Achievement achievement) {
    auto& unlocked = data->Achievements;
    // An achievement is stored once; a repeat returns false and asks for no save, so callers can
    // tell a new unlock from an old one.
    if (std::find(unlocked.begin(), unlocked.end(), achievement) != unlocked.end()) {
        Log::w("{0} - has already added", ToString(achievement));
        return false;
    }
    Log::w("{0} - new achivement", ToString(achievement));
    unlocked.push_back(achievement);
    StateChanged();
    return true;
}

void GameDataManager::AddFriendToHistory(const std::string& multiplayerFriendNickname) {
    data->AddFriendToHistory(multiplayerFriendNickname, 3);
}

void GameDataManager::SetPlayerName(const std::string& nickName) {
    data->playerName = nickName;
    if (auto* ui = UIManager::Me()) ui->SetPlayerID();
}

// ---- properties with side effects --------------------------------------------------------------------

void GameDataManager::isResetDone(bool value) {
    data->isResetDone = value;
    if (auto* ui = UIManager::Me()) ui->ResetDataChanged(value);
}

void GameDataManager::currentGameMode(GameMode value) {
    // The screens are told only when StoreAndSave answers true.
    if (StoreAndSave(data->CurrentGameMode, value))
        if (auto* ui = UIManager::Me()) ui->GameModeChanged();
}

void GameDataManager::singlePlayerStatus(Tavrix::Game::SinglePlayerStatus value) {
    StoreAndSave(data->SinglePlayerStatus, value);
}

void GameDataManager::remainingLevels(int value) {
    if (StoreAndSave(data->RemainingLevels, value))
        if (auto* ui = UIManager::Me()) ui->RemainingLevelsChanged();
}

void GameDataManager::questionsAnsweredCorrectly(int value) {
    if (data->QuestionsAnsweredCorrectly == value) return;
    data->QuestionsAnsweredCorrectly = value;
    // Progress after a reset ends the "reset done" state. It is cleared before StateChanged, so
    // both values land in the same save.
    isResetDone(false);
    StateChanged();
}

void GameDataManager::overallAttemptsTaken(int value) {
    if (StoreAndSave(data->OverallAttemptsTaken, value))
        if (auto* ui = UIManager::Me()) ui->OverallAttemptsChanged();
}

void GameDataManager::totalLives(int value) {
    if (data->TotalLives == value) return;
    // Kept within the save file's own limit: with 3 lives left, a value of -1 stores 0.
    data->TotalLives = std::clamp(value, 0, SaveFileLimits::kMostCount);
    StateChanged();
    if (auto* ui = UIManager::Me()) ui->LivesChanged();
}

void GameDataManager::score(int value) {
    if (data->Score == value) return;
    data->Score = std::clamp(value, 0, SaveFileLimits::kMostCount);
    StateChanged();
    // Runs after the new score is stored, because the rule reads it from the record.
    ApplyHighScoreRule();
    if (auto* ui = UIManager::Me()) ui->ScoreChanged();
}

void GameDataManager::ApplyHighScoreRule() {
    // The field is written directly here, as the highScore setter would post each step.
    if (data->CurrentGameMode == GameMode::Multiplayer) {
        // A win's count-up moves the score on every frame: the high score follows it here, and the win
        // screen posts it once, when the count-up is done (a post per frame would flood the service).
        data->highScore = std::max(data->highScore, data->Score);
        return;
    }
    auto* session = GameManager::Me();
    // A level size of 0 or less has no last question (and must not divide by zero).
    if (!session || session->noOfQuestionInALevel <= 0) return;
    // The index counts from 0: with 10 questions in a level, index 9 gives 10 % 10 == 0 and is the
    // last, while index 8 is not. In single-player the high score therefore moves only at the end
    // of a level.
    const bool lastOfLevel = (session->currentQuestionIndex + 1) % session->noOfQuestionInALevel == 0;
    if (lastOfLevel && data->highScore < data->Score) SetHighScore(data->Score);
}

void GameDataManager::highScore(int value) {
    if (data->highScore == value) return;
    data->highScore = std::max(value, 0);
    // Posting follows the store, since PostHighScore reads the record. No save is asked for here;
    // when score() led to this call, it has already marked one.
    PostHighScore();
}

void GameDataManager::musicButton(bool value) {
    if (StoreAndSave(data->MusicButton, value))
        if (auto* ui = UIManager::Me()) ui->MusicStateChanged();
}

void GameDataManager::sfxButton(bool value) {
    if (StoreAndSave(data->SFXButton, value))
        if (auto* ui = UIManager::Me()) ui->SFXStateChanged();
}

void GameDataManager::testMode(bool value) {
    if (data->testMode == value) return;
    data->testMode = value;
    if (auto* ui = UIManager::Me()) ui->TestModetateChanged();
    StateChanged();
}

void GameDataManager::localPushNotification(bool value) {
    // An unchanged value stops here, so analytics counts real switches and not repeated settings.
    if (!StoreAndSave(data->isLocalPushNotificaiton, value)) return;
    if (auto* analytics = Analytic::UAnalytics::Me()) analytics->PushNotificationOnOff(value);
    if (auto* ui = UIManager::Me()) ui->LocalPushStateChanged();
}

// Shared by the three streak setters, which differ only in the field and the member function to
// call. The achievements hear of a streak after it is stored, and only when it has changed.
void GameDataManager::StoreStreak(int32_t& field, int value, void (AchievementManager::*tell)(int)) {
    if (field == value) return;
    field = value;
    if (auto* achievements = AchievementManager::Me()) (achievements->*tell)(value);
}

void GameDataManager::winStreakRegular(int value) {
    StoreStreak(data->WinStreak_Regular, value, &AchievementManager::OnStreakChangedRegular);
}

void GameDataManager::winStreakMultiplayer(int value) {
    StoreStreak(data->WinStreak_Multiplayer, value, &AchievementManager::OnStreakChangedMultiplayer);
}

void GameDataManager::loseStreakMultiplayer(int value) {
    StoreStreak(data->LoseStreak_Multiplayer, value, &AchievementManager::OnLoseStreakChangedMultiplayer);
}

void GameDataManager::questionPassed(int value) {
    if (data->QuestionPassed == value) return;
    data->QuestionPassed = value;
    // Like a changed count of correct answers, a newly passed question ends the "reset done"
    // state.
    isResetDone(false);
}

void GameDataManager::lastFailedQuestion(int value) {
    // There is no equality test, so failing the same question twice still asks for a save.
    data->lastFailedQuestion = value;
    StateChanged();
}

}  // namespace Tavrix::Game
