#pragma once
// The only way the game changes the player record. Each property's setter decides whether a change
// counts, clamps, saves the file and tells the parts of the game that mirror the value.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "playerdata/GameData.h"

namespace Tavrix::Game {

class AchievementManager;

class GameDataManager final : public Tavrix::Core::Singleton<GameDataManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.GameDataManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<GameDataManager>(Tavrix::Core::PersistentSingleton(true, true));

    // The record; replaced whole only by loading and by ResetData().
    std::unique_ptr<GameData> data;

    // ---- life cycle of the record
    // Loads the save file; false when there is none (first run). A damaged file is kept beside the new
    // one and the player starts from a fresh record (true: there was a file). A file that cannot be read,
    // or whose damage cannot be copied aside, is never written over: the game plays on in memory and
    // says so once, in the log and (with the main menu up) in a popup.
    bool RetrieveData();
    // Stamps lastGoBackTime and replaces the save file now; a failed write is retried at the next save.
    void SaveData();
    // A fresh-install record.
    void ResetData();
    // Applies a reset, refreshes the screen and saves.
    void ResetData(ResetType type);
    // Tells the screen layer every displayed value.
    void RefreshUI();
    // The save step of every saving property: the resume caption follows currentQuestion, and the record
    // is saved at the end of this frame (however many properties change in it: one write).
    void StateChanged();
    // A save is waiting for the end of the frame.
    bool savePending() const { return _savePending; }
    // The save file is left as it was found (unreadable): nothing is written in this run.
    bool savingStopped() const { return _saveFileLeftAlone; }

    // ---- record operations
    void SetHighScore(int newHighScore);
    void PostHighScore();
    void ShowLeaderboard();
    // False (and a warning) when the achievement was already unlocked; otherwise adds it and saves.
    bool AddAchievement(Achievement achievement);
    void AddFriendToHistory(const std::string& multiplayerFriendNickname);
    void SetPlayerName(const std::string& nickName);

    // ---- properties: getter and setter of one name
    bool isResetDone() const { return data->isResetDone; }
    void isResetDone(bool value);
    const std::string& playerNickname() const { return data->playerName; }
    void playerNickname(const std::string& value) { data->playerName = value; }
    const std::vector<int32_t>& androidNotificationIds() const { return data->androidNotificationId; }
    void androidNotificationIds(const std::vector<int32_t>& value) { data->androidNotificationId = value; }
    bool isGameFinished() const { return data->isGameFinished; }
    void isGameFinished(bool value) { data->isGameFinished = value; }
    bool isUserIntracted() const { return data->isUserIntracted; }
    void isUserIntracted(bool value) { data->isUserIntracted = value; }
    bool isFailedCertificateShownInLevel() const { return data->isFailedCertificateShownInLevel; }
    void isFailedCertificateShownInLevel(bool value) { data->isFailedCertificateShownInLevel = value; }
    const std::string& lastGoBackTime() const { return data->lastGoBackTime; }
    void lastGoBackTime(const std::string& value) { data->lastGoBackTime = value; }
    const std::string& gameLeadearboardNickName() const { return data->gameLeadearboardNickName; }
    void gameLeadearboardNickName(const std::string& value) { data->gameLeadearboardNickName = value; }
    const std::vector<std::string>& friendHistory() const { return data->friendHistory; }
    void friendHistory(const std::vector<std::string>& value) { data->friendHistory = value; }

    GameMode currentGameMode() const { return data->CurrentGameMode; }
    void currentGameMode(GameMode value);
    Tavrix::Game::SinglePlayerStatus singlePlayerStatus() const { return data->SinglePlayerStatus; }
    void singlePlayerStatus(Tavrix::Game::SinglePlayerStatus value);
    int currentLevelProgress() const { return data->CurrentlevelProgress; }
    void currentLevelProgress(int value) { StoreAndSave(data->CurrentlevelProgress, value); }
    int rightAnswersForLevel() const { return data->RightAnswersForLevel; }
    void rightAnswersForLevel(int value) { StoreAndSave(data->RightAnswersForLevel, value); }
    int wrongAnswersForLevel() const { return data->WrongAnswersForLevel; }
    void wrongAnswersForLevel(int value) { StoreAndSave(data->WrongAnswersForLevel, value); }
    int currentQuestion() const { return data->currentQuestion; }
    void currentQuestion(int value) { StoreAndSave(data->currentQuestion, value); }
    int currentTestQuestion() const { return data->currentTestQuestion; }
    void currentTestQuestion(int value) { StoreAndSave(data->currentTestQuestion, value); }
    int lastFallBackQuestion() const { return data->LastFallBackQuestion; }
    void lastFallBackQuestion(int value) { StoreAndSave(data->LastFallBackQuestion, value); }
    int levelFallBackQuestion() const { return data->LevelFallBackQuestion; }
    void levelFallBackQuestion(int value) { StoreAndSave(data->LevelFallBackQuestion, value); }
    int livesEarned() const { return data->LivesEarned; }
    void livesEarned(int value) { StoreAndSave(data->LivesEarned, value); }
    int currentLevel() const { return data->currentLevel; }
    void currentLevel(int value) { StoreAndSave(data->currentLevel, value); }
    int totalLevels() const { return data->TotalLevels; }
    int remainingLevels() const { return data->RemainingLevels; }
    void remainingLevels(int value);
    int questionsLeft() const { return data->QuestionsLeft; }
    void questionsLeft(int value) { StoreAndSave(data->QuestionsLeft, value); }
    int questionsAnsweredCorrectly() const { return data->QuestionsAnsweredCorrectly; }
    void questionsAnsweredCorrectly(int value);
    int questionAttempt() const { return data->QuestionAttempt; }
    void questionAttempt(int value) { StoreAndSave(data->QuestionAttempt, value); }
    int numberOfAttemptsInThisLevel() const { return data->NumberOfAttemptsInThisLevel; }
    void numberOfAttemptsInThisLevel(int value) { StoreAndSave(data->NumberOfAttemptsInThisLevel, value); }
    int overallAttemptsTaken() const { return data->OverallAttemptsTaken; }
    void overallAttemptsTaken(int value);
    // Lives and score stay from 0 to SaveFileLimits::kMostCount, where the game's sums cannot overflow.
    int totalLives() const { return data->TotalLives; }
    void totalLives(int value);
    int score() const { return data->Score; }
    void score(int value);
    int highScore() const { return data->highScore; }
    void highScore(int value);
    bool musicButton() const { return data->MusicButton; }
    void musicButton(bool value);
    bool sfxButton() const { return data->SFXButton; }
    void sfxButton(bool value);
    bool testMode() const { return data->testMode; }
    void testMode(bool value);
    bool localPushNotification() const { return data->isLocalPushNotificaiton; }
    void localPushNotification(bool value);
    int winStreakRegular() const { return data->WinStreak_Regular; }
    void winStreakRegular(int value);
    int winStreakMultiplayer() const { return data->WinStreak_Multiplayer; }
    void winStreakMultiplayer(int value);
    int loseStreakMultiplayer() const { return data->LoseStreak_Multiplayer; }
    void loseStreakMultiplayer(int value);
    int questionPassed() const { return data->QuestionPassed; }
    void questionPassed(int value);
    const std::vector<Achievement>& achievementsAchived() const { return data->Achievements; }
    void achievementsAchived(const std::vector<Achievement>& value) { data->Achievements = value; }
    const std::vector<Achievement>& claimedAchievements() const { return data->claimedAchievements; }
    void claimedAchievements(const std::vector<Achievement>& value) { data->claimedAchievements = value; }
    bool isRewardFromReviewReceived() const { return data->IsRewardForReviewReceived; }
    void isRewardFromReviewReceived(bool value) { StoreAndSave(data->IsRewardForReviewReceived, value); }
    bool IsRewardForReviewReceived() const { return isRewardFromReviewReceived(); }
    void IsRewardForReviewReceived(bool value) { isRewardFromReviewReceived(value); }
    bool isFBLifeRewardReceived() const { return data->isFBLikeRewardReceived; }
    void isFBLifeRewardReceived(bool value) { StoreAndSave(data->isFBLikeRewardReceived, value); }
    bool firstTime() const { return data->firstTime; }
    void firstTime(bool value) { StoreAndSave(data->firstTime, value); }
    int lastFailedQuestion() const { return data->lastFailedQuestion; }
    void lastFailedQuestion(int value);

protected:
    // Loads (or writes a fresh record on the first run), then applies the sound switches.
    void OnSingletonAwake() override;
    // Saves the record as the app quits.
    void OnSingletonApplicationQuit() override;
    // Going to the background writes a waiting save at once (the app may be killed there).
    void OnApplicationPause(bool paused) override;
    // A save still waiting is written before the manager goes.
    void OnDestroy() override;
    // Before the first frame: shows every value (and tells the player about a save that was not loaded).
    void Start() override;

private:
    // Stores a changed value and saves; an unchanged one does nothing. True when it changed.
    template <typename T>
    bool StoreAndSave(T& field, const T& value);
    // Stores a changed streak and tells the achievements (no save: the next save takes it along).
    void StoreStreak(int32_t& field, int value, void (AchievementManager::*tell)(int));
    // The single-player rule: the high score moves only on the last question of a level.
    void ApplyHighScoreRule();
    void ApplySoundSwitches();
    // The positions of a loaded record within the session's lists; the keys it moved.
    std::vector<std::string> KeepPositionsInSessionLists(GameData& record) const;
    // From now on nothing is written over the file; `reason` goes to the log, `forPlayer` to a popup.
    void LeaveSaveFileAlone(const std::string& reason, std::string forPlayer);
    Engine::Routine SaveWhenTheFrameEnds();
    Engine::Routine TellThePlayerOnTheMainMenu();

    bool _savePending = false;
    Engine::RoutineId _saveRoutine = 0;
    bool _saveFileLeftAlone = false;
    std::string _loadProblemForPlayer;  // shown once in a popup when the main menu is up
};

template <typename T>
bool GameDataManager::StoreAndSave(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    StateChanged();
    return true;
}

}  // namespace Tavrix::Game
