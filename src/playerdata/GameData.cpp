/*
 * Builds a player record's starting state and its time stamps. The resets are nested, from level
 * to finished game, progress, full and fresh install: each calls the next smaller one and then
 * sets fields of its own, so a field placed in one is also reset by all the wider ones. The
 * constructor runs the widest, which reads the current world's clock.
 */
#include "playerdata/GameData.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/World.h"

namespace Tavrix::Game {

// The month names are fixed in English, so the stamp does not vary with the device's language.
// Months count from 1: month 3 picks kMonths[2], "Mar".
std::string FormatStamp(const Engine::WallClock& clock) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto t = clock.UtcNow();
    return fmt::format("{:04}-{}-{:02} {:02}:{:02}:{:02}", t.year, kMonths[t.month - 1], t.day, t.hour, t.minute,
                       t.second);
}

std::string CurrentStamp() { return FormatStamp(Engine::World::Current().wallClock()); }

GameData::GameData() { ResetGameLikeFreshInstall(); }

void GameData::ResetLevelSpecificData() {
    CurrentlevelProgress = 0;
    NumberOfAttemptsInThisLevel = 0;
    RightAnswersForLevel = 0;
    WrongAnswersForLevel = 0;
    QuestionAttempt = 0;
    isFailedCertificateShownInLevel = false;
}

void GameData::ResetAfterGameFinish() {
    ResetLevelSpecificData();
    currentQuestion = 0;
    currentLevel = 0;
    LivesEarned = 0;
    QuestionsLeft = 250;
    QuestionsAnsweredCorrectly = 0;
    TotalQuestionsAnsweredCorrectly = 0;
    // -1 means no question, as 0 is already the first position.
    lastFailedQuestion = -1;
    OverallAttemptsTaken = 0;
    LevelFallBackQuestion = 0;
    LastFallBackQuestion = 0;
}

void GameData::ResetProgress() {
    ResetAfterGameFinish();
    isGameFinished = false;
    Score = 0;
    TotalLevels = 25;
    RemainingLevels = 25;
    QuestionPassed = 0;
    lastGoBackTime = CurrentStamp();
}

void GameData::ResetFull() {
    ResetProgress();
    CurrentGameMode = GameMode::SinglePlayer;
    SinglePlayerStatus = SinglePlayerStatus::NewGame;
    WinStreak_Regular = 0;
    WinStreak_Multiplayer = 0;
    LoseStreak_Multiplayer = 0;
    testMode = false;
    isLocalPushNotificaiton = true;
    MusicButton = true;
    SFXButton = true;
    playerName.clear();
    TotalLives = 10;
}

// The high score, achievements, reward flags and friend list outlast a ResetFull and are cleared
// only here. The user id, leaderboard nickname and email are left alone by every reset.
void GameData::ResetGameLikeFreshInstall() {
    ResetFull();
    TotalLives = 10;
    Achievements.clear();
    claimedAchievements.clear();
    highScore = 0;
    IsRewardForReviewReceived = false;
    isFBLikeRewardReceived = false;
    firstTime = true;
    androidNotificationId.clear();
    friendHistory.clear();
}

// Erasing first keeps a name from appearing twice. With a limit of 3, adding B to {A, B, C} gives
// {B, A, C}, and then D gives {D, B, A}. A negative limit keeps all names; 0 empties the list.
void GameData::AddFriendToHistory(const std::string& friendName, int maxList) {
    std::erase(friendHistory, friendName);
    friendHistory.insert(friendHistory.begin(), friendName);
    if (maxList >= 0 && friendHistory.size() > static_cast<size_t>(maxList))
        friendHistory.resize(static_cast<size_t>(maxList));
}

}  // namespace Tavrix::Game
