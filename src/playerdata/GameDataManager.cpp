#include "playerdata/GameDataManager.h"

#include <algorithm>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "playerdata/SaveFile.h"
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
    if (!RetrieveData()) SaveData();
    ApplySoundSwitches();
}

void GameDataManager::Start() { RefreshUI(); }

void GameDataManager::OnSingletonApplicationQuit() { SaveData(); }

bool GameDataManager::RetrieveData() {
    if (!FileIO::FileExists()) return false;
    auto loaded = std::make_unique<GameData>();
    const auto reading = ParseGameData(FileIO::ReadData(), *loaded);
    using Outcome = SaveFileReading::Outcome;
    if (reading.outcome == Outcome::Unreadable) {
        // Keep what was there for the player (or support) to recover, and play on with a fresh record.
        const std::string copy = FileIO::KeepDamagedCopy();
        Log::e("GameDataManager::RetrieveData => {0}; kept it as \"{1}\" and started a new record", reading.error, copy);
        loaded = std::make_unique<GameData>();
    } else if (reading.outcome == Outcome::PartlyLoaded) {
        const std::string copy = FileIO::KeepDamagedCopy();
        std::string fields;
        for (const auto& f : reading.badFields) fields += (fields.empty() ? "" : ", ") + f;
        Log::e("GameDataManager::RetrieveData => unreadable fields {0} kept their new-record values; kept the file as \"{1}\"",
               fields, copy);
    }
    data = std::move(loaded);
    // A damaged file is replaced at once, so the next start reads a sound record.
    if (reading.outcome != Outcome::Loaded) SaveData();
    return true;
}

void GameDataManager::SaveData() {
    if (!data) ResetData();
    lastGoBackTime(CurrentStamp());
    if (!FileIO::WriteData(SerializeGameData(*data)))
        Log::w("GameDataManager::SaveData => could not write the save file; it is written again at the next save");
}

void GameDataManager::ResetData() { data = std::make_unique<GameData>(); }

void GameDataManager::ResetData(ResetType type) {
    if (!data) return;
    switch (type) {
        case ResetType::Full: data->ResetFull(); break;
        case ResetType::Progress:
            isResetDone(true);
            data->ResetProgress();
            break;
        case ResetType::GameFinishedOrStart:
            questionsAnsweredCorrectly(0);
            currentLevel(0);
            data->ResetAfterGameFinish();
            break;
        case ResetType::LevelSpecific: data->ResetLevelSpecificData(); break;
    }
    RefreshUI();
    StateChanged();
}

void GameDataManager::RefreshUI() {
    auto* ui = UIManager::Me();
    if (!ui) return;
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
    SaveData();
}

void GameDataManager::ApplySoundSwitches() {
    auto* sound = SoundController::Me();
    if (!sound) return;
    sound->OnOffBGSound(!data->MusicButton);
    sound->OnOffSFXSound(!data->SFXButton);
}

// ---- record operations -----------------------------------------------------------------------------

void GameDataManager::SetHighScore(int) { highScore(std::max(data->highScore, data->Score)); }

void GameDataManager::PostHighScore() {
    Log::l("Positng higscore: {0}", data->highScore);
    auto* board = LeaderboardManager::Me();
    if (!board) return;
    board->score = data->highScore;
    board->authenticationCallFor = AuthenticateFrom::SubmitScore;
    board->CheckIfAuthenticated();
}

void GameDataManager::ShowLeaderboard() {
    auto* board = LeaderboardManager::Me();
    if (!board) return;
    board->authenticationCallFor = AuthenticateFrom::ShowLeaderboard;
    board->CheckIfAuthenticated();
}

bool GameDataManager::AddAchievement(Achievement achievement) {
    auto& unlocked = data->Achievements;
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
    isResetDone(false);
    StateChanged();
}

void GameDataManager::overallAttemptsTaken(int value) {
    if (StoreAndSave(data->OverallAttemptsTaken, value))
        if (auto* ui = UIManager::Me()) ui->OverallAttemptsChanged();
}

void GameDataManager::totalLives(int value) {
    if (data->TotalLives == value) return;
    data->TotalLives = std::max(value, 0);
    StateChanged();
    if (auto* ui = UIManager::Me()) ui->LivesChanged();
}

void GameDataManager::score(int value) {
    if (data->Score == value) return;
    data->Score = std::max(value, 0);
    StateChanged();
    ApplyHighScoreRule();
    if (auto* ui = UIManager::Me()) ui->ScoreChanged();
}

void GameDataManager::ApplyHighScoreRule() {
    if (data->CurrentGameMode == GameMode::Multiplayer) {
        SetHighScore(data->Score);
        return;
    }
    auto* session = GameManager::Me();
    // A level size of 0 or less has no last question (and must not divide by zero).
    if (!session || session->noOfQuestionInALevel <= 0) return;
    const bool lastOfLevel = (session->currentQuestionIndex + 1) % session->noOfQuestionInALevel == 0;
    if (lastOfLevel && data->highScore < data->Score) SetHighScore(data->Score);
}

void GameDataManager::highScore(int value) {
    if (data->highScore == value) return;
    data->highScore = std::max(value, 0);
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
    if (!StoreAndSave(data->isLocalPushNotificaiton, value)) return;
    if (auto* analytics = Analytic::UAnalytics::Me()) analytics->PushNotificationOnOff(value);
    if (auto* ui = UIManager::Me()) ui->LocalPushStateChanged();
}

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
    isResetDone(false);
}

void GameDataManager::lastFailedQuestion(int value) {
    data->lastFailedQuestion = value;
    StateChanged();
}

}  // namespace Tavrix::Game
