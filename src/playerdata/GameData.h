#pragma once
// The player record: everything the game remembers between runs, saved as one JSON document.
// Field names are the file's keys; the file lists them in this order.

#include <cstdint>
#include <string>
#include <vector>

#include "playerdata/PlayerEnums.h"

namespace Engine {
class WallClock;
}

namespace Tavrix::Game {

class GameData {
public:
    // A new record in its fresh-install state, stamped with the current world's clock.
    GameData();

    GameMode CurrentGameMode = GameMode::SinglePlayer;
    Tavrix::Game::SinglePlayerStatus SinglePlayerStatus = SinglePlayerStatus::NewGame;
    int32_t TotalLives = 10;
    bool MusicButton = true;
    bool SFXButton = true;
    bool testMode = false;
    bool isLocalPushNotificaiton = true;
    int32_t WinStreak_Regular = 0;
    int32_t WinStreak_Multiplayer = 0;
    int32_t LoseStreak_Multiplayer = 0;
    std::string playerName;
    int32_t CurrentlevelProgress = 0;
    int32_t NumberOfAttemptsInThisLevel = 0;
    int32_t QuestionAttempt = 0;
    int32_t currentTestQuestion = 0;
    int32_t RightAnswersForLevel = 0;
    int32_t WrongAnswersForLevel = 0;
    bool isFailedCertificateShownInLevel = false;
    int32_t currentQuestion = 0;
    int32_t currentLevel = 0;
    int32_t LivesEarned = 0;
    int32_t QuestionsLeft = 250;
    int32_t QuestionsAnsweredCorrectly = 0;
    int32_t TotalQuestionsAnsweredCorrectly = 0;
    int32_t lastFailedQuestion = -1;
    int32_t OverallAttemptsTaken = 0;
    int32_t LevelFallBackQuestion = 0;
    int32_t LastFallBackQuestion = 0;
    bool isGameFinished = false;
    int32_t Score = 0;
    int32_t TotalLevels = 25;
    int32_t RemainingLevels = 25;
    int32_t QuestionPassed = 0;
    std::string lastGoBackTime;
    std::vector<std::string> friendHistory;
    std::vector<Achievement> Achievements;
    std::vector<Achievement> claimedAchievements;
    bool IsRewardForReviewReceived = false;
    bool isResetDone = false;
    bool isFBLikeRewardReceived = false;
    int32_t highScore = 0;
    std::string userUniqueID;
    std::string gameLeadearboardNickName;
    std::string email;
    bool firstTime = true;
    bool isUserIntracted = false;
    std::vector<int32_t> androidNotificationId;

    // The reset variants; each sets exactly its own fields and those of the variants it builds on.
    void ResetGameLikeFreshInstall();
    void ResetFull();
    void ResetProgress();
    void ResetAfterGameFinish();
    void ResetLevelSpecificData();

    // Puts `friendName` first among the most recent two-player friends, keeping at most `maxList`.
    void AddFriendToHistory(const std::string& friendName, int maxList = 3);

    bool operator==(const GameData&) const = default;
};

// "yyyy-MMM-dd HH:mm:ss" in UTC, e.g. "2024-Mar-07 18:05:09".
std::string FormatStamp(const Engine::WallClock& clock);
// The stamp of the current world's clock now.
std::string CurrentStamp();

}  // namespace Tavrix::Game
