#pragma once
// The game's tunables: lives and rewards, the level size, when the warning and the failed certificate
// come, where motivational messages appear, and the start-up timing. They are authored in
// data/settings.json (every value is explained in docs/settings.md) and copied into the managers when
// the scene is built.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrix::Game {

// The two-player match: points of a right answer less points per second spent on it (the last question
// has its own pair), questions per match, the match length and the wait for the opponent's result in
// seconds, the nickname pattern, and how long a search waits before it gives up (random: then the
// computer opponent comes; friend: a range the wait is drawn from). The settings file holds them, and the
// match's manager plays by them.
struct MatchTunables {
    int32_t scorePerMPQuestion = 100;
    int32_t scoreMultiplayerMPQuestion = 2;
    int32_t scoreForLastMPQuestion = 200;
    int32_t scoreMultiplayerLastMPQuestion = 4;
    int32_t multiplayerQuestionsPerRound = 5;
    int32_t toatlMPTimeMultiplayer = 60;
    int32_t _maxWaitTimeForMPResult = 10;
    std::string nickNameRegExRule = "^[A-Za-z0-9_]+$";
    float _waitTimeForRandomMPRandom = 10;
    float waitTimtForMPFriend_x = 25;
    float waitTimtForMPFriend_y = 35;

    bool operator==(const MatchTunables&) const = default;
};

struct GameSettings : MatchTunables {
    // Lives and rewards (lives are whole counts).
    int32_t lifeDuductPerQuestionSP = 1;    // taken for a wrong single-player answer
    int32_t rewardForVideoAdLife = 3;       // for watching the life video
    int32_t rewardForRestartLevel = 5;      // for restarting the level
    int32_t rewardForReview = 10;           // once, for rating the game
    int32_t rewardFacebookLike = 5;         // once, for liking the social page
    int32_t wecomeBackRewardAfterHour = 4;  // hours away, without lives, before the welcome-back bonus
    int32_t rewardWelcameBack = 5;          // the welcome-back bonus
    int32_t livesEarnedPerLevel = 2;        // the level-clear claim (twice this when doubled)

    // The single-player run.
    int32_t noOfQuestionInALevel = 10;
    int32_t _dontRediculeWarningAfterAttempt = 3;  // wrong answers in a level before the warning
    int32_t _failCertificateAfterAttempt = 5;      // wrong answers in a level before the failed certificate
    std::vector<int32_t> _motivitionlMesssageAfterQuestionNo{3, 6, 8};  // positions within a level

    float _splashScreenDuration = 2.0f;  // seconds of real time

    // The pages the rating and social-page buttons open (https only).
    std::string storePageUrl = "https://zonkotest.app/rate";
    std::string socialPageUrl = "https://zonkotest.app/like";

    // The two-player room service: its address ("ws://HOST:PORT"), and whether the game may start the
    // service inside itself there when nothing answers (loopback addresses only).
    std::string roomServiceAddress = "ws://127.0.0.1:7370";
    bool startRoomServiceInGame = true;

    bool operator==(const GameSettings&) const = default;
};

// The settings file's name in the data folder.
inline constexpr std::string_view GameSettingsFile = "settings.json";

struct GameSettingsResult {
    std::optional<GameSettings> settings;  // present exactly when `problem` is empty
    std::string problem;                   // one line naming the file, the entry and the field
};

// Reads settings text; `file` names it in the problem. Every field of every entry must be present,
// known and in range.
GameSettingsResult ParseGameSettings(std::string_view file, std::string_view text);
// Reads `dataDir`/settings.json.
GameSettingsResult LoadGameSettings(const std::filesystem::path& dataDir);

}  // namespace Tavrix::Game
