// The two-player match as the session controller runs it: the nickname, the searches and their deadlines,
// the match start, the countdown, the speed scoring, the end of the match and its result.

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <regex>

#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "multiplayer/AIManager.h"
#include "multiplayer/BotPlan.h"
#include "multiplayer/MatchScreens.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/Random.h"
#include "platform/tween/TweenSystem.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;
using Multiplayer::MPGameSessionType;
using Multiplayer::MultiplayerGameplayType;
using Multiplayer::MultiplayerManager;
using Multiplayer::MultiplayerMode;
using Multiplayer::RoomType;
namespace MatchScreens = Multiplayer::MatchScreens;

namespace {

// Sets of five questions, and no more than this many of them.
constexpr int32_t kQuestionSets = 33;
// Tween ids, used to kill or complete a running count-up. They must differ, or stopping one
// player's count would stop the other's as well.
constexpr const char* kMyCountUp = "GameManager.myMatchScore";
constexpr const char* kOpponentCountUp = "GameManager.opponentMatchScore";

MultiplayerManager* Connection() { return MultiplayerManager::Existing(); }

// Both the manager and the save data inside it must be there; without either, the mode counts as
// not multiplayer.
bool InMultiplayerMode() {
    const auto* data = GameDataManager::Existing();
    return data && data->data && data->currentGameMode() == GameMode::Multiplayer;
}

std::string Trimmed(const std::string& text) {
    // Text made up entirely of blanks gives an empty string. For "  Bob " the first letter is at 2
    // and the last at 4, so 4 - 2 + 1 = 3 characters are kept.
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// Characters, not bytes: a nickname may hold letters outside ASCII.
size_t CharacterCount(const std::string& text) {
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx, and those are left
    // out of the count. "Zoë" takes 4 bytes but counts as 3 characters.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// ---- The nickname --------------------------------------------------------------------------------------

std::optional<std::string> GameManager::NicknameProblem(const std::string& text, const std::string& pattern) {
    // Returns the message to show, or nothing when the name is acceptable. Surrounding blanks are
    // ignored for all the checks.
    const std::string nickname = Trimmed(text);
    if (nickname.empty()) return "Empty nickname not allowed";
    const size_t length = CharacterCount(nickname);
    if (length < 4 || length > 13) return "Nickname should be 4 to 8 characters my friend!";
    try {
        // regex_search is content with a match anywhere in the name, so a pattern meant to cover
        // the whole name has to carry its own anchors. A pattern that does not compile rejects the
        // name instead of letting the exception out.
        if (!std::regex_search(nickname, std::regex(pattern))) return "Special characters are not allowed.";
    } catch (const std::regex_error&) {
        return "Special characters are not allowed.";
    }
    return std::nullopt;
}

void GameManager::EnterNickName() { MatchScreens::Show(ScreensEnum::Login); }

void GameManager::AddNickName() {
    const std::string typed = _nickNameField ? _nickNameField->text() : std::string();
    // A rejected name leaves everything as it was: nothing is stored and no connection is
    // attempted.
    if (const auto problem = NicknameProblem(typed, nickNameRegExRule)) {
        MatchScreens::OkPopup(*problem, "Oops!!!");
        return;
    }
    MatchScreens::PlayButton();
    auto* data = GameDataManager::Existing();
    if (data && data->data) {
        data->playerNickname(typed);
        data->firstTime(false);
        data->SaveData();
    }
    personalTimeScale = 0;
    MatchScreens::TransitionEffect(false);
    PlayMultiplayer();
}

void GameManager::PlayMultiplayer() {
    if (auto* connection = Connection()) connection->Connect();
}

// ---- The searches --------------------------------------------------------------------------------------

void GameManager::StartFindingMatch() {
    auto* connection = Connection();
    if (!connection) return;
    connection->SetScreenMode(MultiplayerMode::FindingPlayer);
    MatchScreens::Show(ScreensEnum::MultiplayerGamePanel);
    // The room type is set before joining because the deadline code reads it later to choose
    // between a computer opponent and giving up.
    connection->roomType = RoomType::Random;
    connection->_leaveOnJoinRoom = false;
    connection->JoinRandomRoom();
    _activelyLookingForOpponent = true;
    // Puts back a person as the opponent, since an earlier search may have ended in a computer
    // match.
    currentMultiplayerGameplay = MultiplayerGameplayType::Person;
    // No deadline yet: the search cannot time out until StartWaitingForRandom sets a real one.
    _currentWaitingTimeForMultiplayer = kNeverDeadline;
}

void GameManager::CancelFindingmatch(bool leaveRoom) {
    // A challenge still in its short delay must be stopped, or it would go on to join a room after
    // the player has cancelled.
    if (delayChallenge != 0) StopCoroutine(delayChallenge);
    delayChallenge = 0;
    _activelyLookingForOpponent = false;
    amIAloneInRoom(false);
    auto* connection = Connection();
    if (!connection) return;
    // An id of 0 means no routine is pending. Each is zeroed after being stopped, so a finished or
    // stopped routine is not stopped again.
    for (Engine::RoutineId* routine : {&connection->delayStartRematch, &connection->delayCreateRoomOnFail}) {
        if (*routine != 0) connection->StopCoroutine(*routine);
        *routine = 0;
    }
    // After a friend search the player stays in the friends mode and can try another nickname;
    // otherwise the mode is reset.
    connection->SetScreenMode(connection->roomType == RoomType::PlayWithFriends ? MultiplayerMode::PlayWithFriends
                                                                                : MultiplayerMode::None);
    if (leaveRoom) connection->LeaveRoom(true);
    MatchScreens::Show(ScreensEnum::MultiplayerMode);
}

void GameManager::GetToMultiplayerPlayMenu() {
    auto* connection = Connection();
    // Asks to leave a room just when the player is in one.
    CancelFindingmatch(connection && connection->InRoom());
}

void GameManager::SendChallengeNWaitForFriend() {
    auto* connection = Connection();
    auto* data = GameDataManager::Existing();
    if (!connection || !data || !data->data) return;
    const std::string typed = MatchScreens::FriendNickname();
    if (const auto problem = NicknameProblem(typed, nickNameRegExRule)) {
        MatchScreens::OkPopup(*problem, "Oops!!!");
        return;
    }
    const std::string roomName = Multiplayer::FriendRoomName(data->playerNickname(), typed);
    multiplayerFriendNickname = typed;
    Log::l("User Room: {0}", roomName);
    connection->SetScreenMode(MultiplayerMode::ChallengeWaitingForPlayer);
    // Pressing again replaces the challenge still waiting, so at most one delayed challenge is
    // pending.
    if (delayChallenge != 0) StopCoroutine(delayChallenge);
    delayChallenge = StartCoroutine(ChallengeDelay(roomName));
}

// Two friends who press at the same moment rarely collide: each waits 0, 1 or 2 seconds first.
Engine::Routine GameManager::ChallengeDelay(std::string roomName) {
    // The room name is a by-value parameter so that it lives in the coroutine across this wait,
    // when the caller's own string is already gone.
    co_await Engine::WaitForSecondsRealtime(static_cast<float>(Engine::Random::Range(0, 3)));
    // From here on the routine can no longer be cancelled by id, so the id is cleared before the
    // room is requested.
    delayChallenge = 0;
    if (auto* connection = Connection()) connection->_friendRoomID = std::move(roomName);
    CreateRoomForChallenge();
}

void GameManager::CreateRoomForChallenge() {
    auto* connection = Connection();
    if (!connection) return;
    connection->roomType = RoomType::PlayWithFriends;
    connection->_leaveOnJoinRoom = false;
    connection->JoinRoom(connection->_friendRoomID);
    _activelyLookingForOpponent = true;
    // As in the random search, there is no time limit until StartWaitingForFriend sets one.
    _currentWaitingTimeForMultiplayer = kNeverDeadline;
}

// Restarts the seconds from 0, so the deadline equals the waiting time itself.
// AnnounceMultiplayerTime tests for strictly greater: with a wait of 10 the search ends at second
// 11.
void GameManager::StartWaitingForRandom() {
    Resume();
    timerInt = 0;
    _currentWaitingTimeForMultiplayer = static_cast<float>(timerInt) + _waitTimeForRandomMPRandom;
}

void GameManager::StartWaitingForFriend() {
    Resume();
    timerInt = 0;
    // The wait for a friend is drawn at random between the two limits, while the random search
    // uses a fixed time.
    _currentWaitingTimeForMultiplayer =
        static_cast<float>(timerInt) + Engine::Random::Range(waitTimtForMPFriend_x, waitTimtForMPFriend_y);
}

bool GameManager::JoinedRoomCheck(int playerCount) {
    Log::l("Joined Room, total player: {0}", playerCount);
    // Alone in the room, the search and its deadline stay as they are. With a second player the
    // search flag is dropped, and so the deadline can no longer bring in the computer.
    if (playerCount < 2) return false;
    amIAloneInRoom(false);
    currentMultiplayerGameplay = MultiplayerGameplayType::Person;
    _activelyLookingForOpponent = false;
    return true;
}

// The screens are told on every call, even when the value has not changed.
void GameManager::amIAloneInRoom(bool value) {
    _amIAloneInRoom = value;
    MatchScreens::RoomOccupancyChanged(value);
}

// ---- The two-player second -----------------------------------------------------------------------------

void GameManager::AnnounceMultiplayerTime(int32_t second) {
    // Takes one second off the match clock at each call and stops at 0. It also watches two other
    // limits: the search for an opponent and the wait for the final result.
    timerMultiplayer = std::max(0, timerMultiplayer - 1);
    multiplayerCountdown(timerMultiplayer);
    // The clock also rests at 0 when no match is running, hence the test for isGameStarted.
    // Setting isMyGameOver first makes the end of time count once, and it keeps later answers out.
    if (timerMultiplayer <= 0 && !isMyGameOver && isGameStarted) {
        isMyGameOver = true;
        CheckAndEvaluateMultiplayer(false);
    }
    auto* connection = Connection();
    if (_activelyLookingForOpponent && connection && static_cast<float>(second) > _currentWaitingTimeForMultiplayer) {
        // Cleared before acting, so the deadline fires once. A random search then goes on against
        // the computer; a friend search returns to the menu with a message.
        _activelyLookingForOpponent = false;
        if (connection->roomType == RoomType::Random) {
            InitiateAIPlay();
        } else {
            _currentWaitingTimeForMultiplayer = kNeverDeadline;
            GetToMultiplayerPlayMenu();
            MatchScreens::OkPopup("Your friend did not join the game or nickname is incorrect.", "Oops!",
                             [this] { GetToMultiplayerPlayMenu(); });
        }
    }
    // WaitForOpponent sets this limit. When it passes, the player gets a message and no winner is
    // decided here.
    if (_isWaiting && second > waitTime) {
        _isWaiting = false;
        MatchScreens::OkPopup("Your friend\u2019s status is unknown.", "Oops!");
    }
}

// ---- The computer match --------------------------------------------------------------------------------

void GameManager::InitiateAIPlay() {
    // The mode is set before leaving the room, so it already says AI while the room is being left.
    // When still in a room, this call just leaves it and does not start the match itself.
    currentMultiplayerGameplay = MultiplayerGameplayType::AI;
    auto* connection = Connection();
    if (connection && connection->InRoom()) {
        connection->LeaveRoom(false);
        return;
    }
    StartComputerMatch();
}

void GameManager::StartComputerMatch() { StartCoroutine(ComputerMatchRoutine()); }

Engine::Routine GameManager::ComputerMatchRoutine() {
    const auto* data = GameDataManager::Existing();
    const int32_t mine = data && data->data ? data->score() : 0;
    // Doubled in 64 bits so that a large score cannot overflow, and held one below the maximum so
    // that the + 1 in the next line fits.
    const int64_t highest = std::min<int64_t>(int64_t{mine} * 2, INT32_MAX - 1);
    // The upper bound of Range is exclusive. With a main score of 300 the computer gets 250 to
    // 600; with 0 the draw lies between -50 and 0 and the floor lifts it to 50.
    const int32_t botMainScore = std::max(50, Engine::Random::Range(mine - 50, static_cast<int32_t>(highest) + 1));
    MatchScreens::GetNSendMyAvatar();
    const int32_t avatar = MatchScreens::GetRandomMonkeyAvatarIndex();
    const std::string profile = Multiplayer::ProfileString(
        {avatar, botMainScore, std::string(Multiplayer::GetRandomAIName())});
    MatchScreens::AnotherUserConnected();
    // The made-up profile takes the same path as one sent by a real opponent, so the name, score
    // and avatar are stored and shown in the same way.
    OpponentProfileReceived(profile);
    amIAloneInRoom(true);
    MatchScreens::PlayCountdown();
    co_await Engine::WaitForSecondsRealtime(3.0f);
    // The match may have been left during the three seconds. LeaveMatch sets the mode back to
    // Person, and that stops the start here.
    if (currentMultiplayerGameplay != MultiplayerGameplayType::AI) co_return;
    if (auto* bot = Multiplayer::AIManager::Existing()) bot->StartAI();
    // PlayMultiplayerGame does not choose a starting question, so the index is set before it is
    // called.
    SetMultiplayerIndex(GetRandomMultiplayerIndex());
    PlayMultiplayerGame();
}

// Whoever finishes second triggers the result. If the computer is first, this just sets the flag,
// and CheckAndEvaluateMultiplayer settles the match when the player finishes.
void GameManager::AIGameOver() {
    isOpponentGameOver = true;
    if (isMyGameOver) EvaluateAndShowResult(false);
}

// ---- The match -----------------------------------------------------------------------------------------

int32_t GameManager::GetRandomMultiplayerIndex() const {
    // Picks the first question of a random set. With 5 in a round and 42 in the list there are 8
    // whole sets, so the result is one of 0, 5, and so on up to 35. The lower limits of 1 prevent
    // a division by zero and make an empty list give 0.
    const auto perSet = std::max(1, multiplayerQuestionsPerRound);
    const auto sets = std::clamp(static_cast<int32_t>(MultiplayerQuestions.Questions.size()) / perSet, 1, kQuestionSets);
    return Engine::Random::Range(0, sets) * perSet;
}

void GameManager::OpponentProfileReceived(const std::string& profile) {
    const auto parsed = Multiplayer::ParseProfileString(profile);
    // A profile that cannot be read is dropped, and the previous opponent's name and score stay.
    if (!parsed) return;
    multiplayerFriendNickname = parsed->nickname;
    multiplayerOpponentMainScore = parsed->mainScore;
    MatchScreens::OpponentAvatarNMainScoreReceived(profile);
}

void GameManager::ResetMatchState() {
    _multiplayerQuestionIndex = 0;
    _lastQuestionAnsweredTime = 0;
    isMyGameOver = false;
    isOpponentGameOver = false;
    // Starts at the full match time so that the first answer is measured from the start of the
    // match. The scores are not touched here, and neither is the opponent's main score that the
    // reward needs.
    _timeSinceLastQuestionAnswered = toatlMPTimeMultiplayer;
    isGameStarted = false;
}

void GameManager::PlayMultiplayerGame() {
    // Must come before isGameStarted is set, because the reset clears it.
    ResetMatchState();
    multiplayerScore(0);
    multiplayerOpponentScore(0);
    timerMultiplayer = toatlMPTimeMultiplayer;
    isGameStarted = true;
    ShowNicknames();
    OpenGameplay();
    MatchScreens::HideSinglePlayerHud();
    PlayGame(true);
    auto* connection = Connection();
    if (connection) connection->mpGameSession = MPGameSessionType::InSession;
    // The room type can still say friends while the opponent is the computer, so both are checked;
    // a computer opponent must not enter the friends history.
    const bool friendRoom = connection && connection->roomType == RoomType::PlayWithFriends &&
                            currentMultiplayerGameplay == MultiplayerGameplayType::Person;
    if (auto* data = GameDataManager::Existing(); friendRoom && data && data->data)
        data->AddFriendToHistory(multiplayerFriendNickname);
    if (auto* analytics = Analytic::UAnalytics::Existing()) analytics->GameStart(GameMode::Multiplayer, MatchKind());
}

std::string GameManager::MatchKind() const {
    // Tested first because the room type keeps its value from the search even when the computer
    // has taken over.
    if (currentMultiplayerGameplay == MultiplayerGameplayType::AI) return "AI";
    const auto* connection = MultiplayerManager::Existing();
    return connection && connection->roomType == RoomType::PlayWithFriends ? "Play With Friends" : "Random";
}

void GameManager::ShowNicknames() {
    const auto* data = GameDataManager::Existing();
    MatchScreens::ShowNicknames(data && data->data ? data->playerNickname() : std::string(), multiplayerFriendNickname);
}

bool GameManager::PickMultiplayerQuestion() {
    const auto count = static_cast<int32_t>(MultiplayerQuestions.Questions.size());
    // Without a question to give, the caller gets false and the current question stays unchanged.
    if (count == 0 || _multiplayerQuestionIndex >= count) return false;
    if (_currentMultiplayerQuestion < 0 || _currentMultiplayerQuestion >= count) {
        // Only a faulty peer sends a set outside the list: play on from its place in the list instead.
        Log::w("GameManager::PlayGame => two-player question {0} is outside the list of {1}", _currentMultiplayerQuestion,
               count);
        // The remainder in C++ keeps the sign, so the count is added before taking it again: in a
        // list of 20, 23 becomes 3 and -3 becomes 17.
        _currentMultiplayerQuestion = ((_currentMultiplayerQuestion % count) + count) % count;
    }
    // Points into the list itself, so the list must not be changed while the question is in use.
    CurrentQuestion = &MultiplayerQuestions.Questions[static_cast<size_t>(_currentMultiplayerQuestion)];
    currentQuestionIndex = currentQuestion = _currentMultiplayerQuestion;
    return true;
}

// ---- Answers and scores --------------------------------------------------------------------------------

void GameManager::ShowMultiplayerAnswerResult() {
    // Answers that arrive outside a running match, or after the player's time is up, are ignored.
    if (!isGameStarted || isMyGameOver) return;
    const bool right = result == AnswerResult::Correct;
    // A question of several parts counts once, after its last part.
    if (right && SequentialQuestionRunning() && currentSequentialQuestionIndex < CurrentQuestion->RepeatValue - 1) {
        // Back to Wrong, so that the next part has to be earned by its own answer. With 3 parts,
        // the indexes 0 and 1 come through here, and 2 goes on to the scoring. A wrong answer to
        // any part ends the whole question.
        result = AnswerResult::Wrong;
        ++currentSequentialQuestionIndex;
        PlayGame(true);
        return;
    }
    DropSequentialQuestions();
    ++_multiplayerQuestionIndex;
    ++_currentMultiplayerQuestion;
    // In a round of 5, a right answer is timed from the first to the fifth question, a wrong one
    // from the first to the fourth; after a wrong fifth there is nothing left to measure.
    const bool timed = right ? _multiplayerQuestionIndex <= multiplayerQuestionsPerRound
                             : _multiplayerQuestionIndex < multiplayerQuestionsPerRound;
    if (timed) {
        // The clock runs down, so the result is zero or negative: from 60, an answer at 52 gives
        // -8, and the next at 45 gives -7. The difference must be taken before the mark is moved;
        // the scoring uses its absolute value.
        _lastQuestionAnsweredTime = timerMultiplayer - _timeSinceLastQuestionAnswered;
        _timeSinceLastQuestionAnswered = timerMultiplayer;
    }
    if (right && timed) ScoreMultiplayerQuestion(_multiplayerQuestionIndex);
    NextMultiplayerQuestion();
}

// The points shrink with each second used: with a base of 100 and a factor of 2, an answer after 8
// seconds brings 84. The last question of the round has its own base and factor. A slow answer can
// give negative points, and multiplayerScore keeps the total from falling below 0.
void GameManager::ScoreMultiplayerQuestion(int32_t questionNumber) {
    const bool last = questionNumber > multiplayerQuestionsPerRound - 1;
    const int32_t base = last ? scoreForLastMPQuestion : scorePerMPQuestion;
    const int32_t factor = last ? scoreMultiplayerLastMPQuestion : scoreMultiplayerMPQuestion;
    const int32_t points = base - factor * std::abs(_lastQuestionAnsweredTime);
    cMS = _multiplayerScore;
    // From the second-to-last question on, the score is set at once instead of being counted up.
    if (_multiplayerQuestionIndex >= multiplayerQuestionsPerRound - 1) {
        multiplayerScore(cMS + points);
        return;
    }
    CountScore(_myScoreEffect, kMyCountUp, cMS, cMS + points, &GameManager::multiplayerScore);
}

// A one-second count-up that sets the score on every frame, truncated towards zero.
void GameManager::CountScore(int32_t& effect, const char* id, int32_t from, int32_t to,
                             void (GameManager::*store)(int32_t)) {
    // The effect is 1 while a count runs and -1 once it has completed. A running count with the
    // same id is killed first, or both would write the same score. The effect is captured by
    // reference, so it must outlive the tween, as a member does.
    if (effect > 0) Engine::Tweens::Kill(id);
    effect = 1;
    Engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), 1.0f,
                          [this, store](float value) { (this->*store)(static_cast<int32_t>(value)); })
        .SetId(id)
        .SetTarget(*this)
        .OnComplete([&effect] { effect = -1; });
}

void GameManager::NextMultiplayerQuestion() {
    result = AnswerResult::Wrong;
    status(GameStatus::OutOfSession);
    // All questions are answered. The flag may already be set by the clock, and the check keeps
    // the match from being evaluated twice.
    if (_multiplayerQuestionIndex >= multiplayerQuestionsPerRound) {
        if (!isMyGameOver) {
            isMyGameOver = true;
            CheckAndEvaluateMultiplayer(false);
        }
        return;
    }
    // In a round of 5 this holds back after the fourth answer: the bonus message is shown before
    // the fifth question. Other questions follow at once.
    if (_multiplayerQuestionIndex + 1 != multiplayerQuestionsPerRound) {
        PlayGame(true);
        return;
    }
    MatchScreens::TimedPopup("2x score for next question!", "Bonus!", 1.5f);
    AfterRealSeconds(1.5f, [this] {
        // The clock keeps running during the message, and the match can end or be left in that
        // time, so both flags are tested again.
        if (isGameStarted && !isMyGameOver) PlayGame(true);
    });
}

void GameManager::multiplayerScore(int32_t value) {
    // Negative totals become 0, and the comparison is made with the corrected value, so repeated
    // zeros are not sent either.
    const int32_t score = std::max(0, value);
    // A count-up sets the score every frame; the other phone needs each new value once, and a window
    // drawing hundreds of frames a second must not flood the room service with repeats.
    const bool changed = score != _multiplayerScore;
    _multiplayerScore = score;
    // Against the computer nothing is sent. The screen is refreshed in both cases, even when the
    // value is the same.
    if (changed && currentMultiplayerGameplay == MultiplayerGameplayType::Person)
        if (auto* connection = Connection()) connection->UpdateScore(_multiplayerScore);
    MatchScreens::MultiplayerScoreChanged(_multiplayerScore);
}

void GameManager::multiplayerOpponentScore(int32_t value) {
    _multiplayerOpponentScore = std::max(0, value);
    MatchScreens::MultiplayerOpponentScoreChanged(_multiplayerOpponentScore);
}

// The number received is the opponent's new total, not a gain, so the display counts from the
// present value to it. Once this player has at most one question left, it is set directly.
void GameManager::MultiplayerOpponentScoreUpdate(int32_t score) {
    MatchScreens::PlayOpponentScored();
    if (_multiplayerQuestionIndex >= multiplayerQuestionsPerRound - 1) {
        multiplayerOpponentScore(score);
        return;
    }
    CountScore(opScoreEffect, kOpponentCountUp, _multiplayerOpponentScore, score, &GameManager::multiplayerOpponentScore);
}

void GameManager::SetOpponentScoreAtOnce(int32_t score) {
    // A count still running would overwrite the value on its next frame. A killed count does not
    // reach its completion step, so the effect is set to -1 by hand.
    if (opScoreEffect > 0) Engine::Tweens::Kill(kOpponentCountUp);
    opScoreEffect = -1;
    multiplayerOpponentScore(score);
}

// ---- The end of the match ------------------------------------------------------------------------------

void GameManager::CheckAndEvaluateMultiplayer(bool isOpponentGameOverArg) {
    // A match that has been left is back in single-player mode, and a late call ends here.
    if (!InMultiplayerMode()) return;
    // A count-up still running holds back part of the score: the final score is the whole of it.
    if (_myScoreEffect > 0) Engine::Tweens::Complete(kMyCountUp);
    if (currentMultiplayerGameplay == MultiplayerGameplayType::AI) {
        // Against the computer the result is settled locally, at once if it has finished and
        // otherwise after a wait that AIGameOver ends.
        if (isOpponentGameOver) EvaluateAndShowResult(false);
        else WaitForOpponent();
        return;
    }
    // Against a person the connection gets the final score, which is why the count-up has to be
    // completed before this line.
    if (auto* connection = Connection()) connection->MultiplayerGameOver(_multiplayerScore, isOpponentGameOverArg);
}

void GameManager::WaitForOpponent() {
    _isWaiting = true;
    // Given in the same seconds that AnnounceMultiplayerTime checks it against.
    waitTime = timerInt + _maxWaitTimeForMPResult;
    MatchScreens::WaitPopup("Your friend is still at work...", "Please wait....");
}

void GameManager::EvaluateAndShowResult(bool opponentLeft) {
    // The waiting state and its popup are cleared before the mode is tested, so they go away even
    // when the match no longer counts.
    _isWaiting = false;
    MatchScreens::HidePopup();
    ShowNicknames();
    if (!InMultiplayerMode()) return;
    // An opponent who leaves loses, whatever the scores are.
    if (opponentLeft) {
        IWin();
        return;
    }
    if (_multiplayerScore > _multiplayerOpponentScore) IWin();
    else if (_multiplayerScore == _multiplayerOpponentScore) MatchDrawn();
    else ILose();
    if (auto* connection = Connection()) connection->mpGameSession = MPGameSessionType::Result;
}

void GameManager::IWin() {
    status(GameStatus::OutOfSession);
    ResetMatchState();
    // Still correct after the reset, since it depends on the two main scores and not on the match
    // state. The reward is handed to the win screen and not added to the score here.
    const int32_t reward = GetScoreReward();
    if (auto* data = GameDataManager::Existing(); data && data->data) {
        data->winStreakMultiplayer(data->winStreakMultiplayer() + 1);
        data->loseStreakMultiplayer(0);
    }
    MatchScreens::MultiplayerWin(reward);
}

void GameManager::ILose() {
    status(GameStatus::OutOfSession);
    ResetMatchState();
    if (auto* data = GameDataManager::Existing(); data && data->data) {
        data->winStreakMultiplayer(0);
        data->loseStreakMultiplayer(data->loseStreakMultiplayer() + 1);
    }
    MatchScreens::MultiplayerLose();
}

// A draw leaves both streaks as they are, whereas a win or a loss extends one and clears the
// other.
void GameManager::MatchDrawn() {
    status(GameStatus::OutOfSession);
    ResetMatchState();
    MatchScreens::MultiplayerDraw();
}

int32_t GameManager::GetScoreReward() const {
    const auto* data = GameDataManager::Existing();
    const int64_t mine = data && data->data ? data->score() : 0;
    const int64_t theirs = multiplayerOpponentMainScore;
    // Beating a stronger player pays more: 300 against 500 gives 10 + 200 / 5 = 50, while an equal
    // or weaker opponent gives 10. The division drops fractions, so a lead of 4 adds nothing. The
    // sums are done in 64 bits so that the difference cannot overflow.
    const int64_t reward = mine >= theirs ? 10 : 10 + (theirs - mine) / 5;
    // A peer's main score is its word only: the reward never carries the main score past what it holds.
    return static_cast<int32_t>(std::min<int64_t>(reward, INT32_MAX - mine));
}

void GameManager::LeaveMatch() {
    // The computer's finish must not decide a match nobody is playing any more.
    ResetMatchState();
    if (auto* bot = Multiplayer::AIManager::Existing()) bot->GameOver();
    // If the computer's finish is reported through AIGameOver during the call above, it leaves
    // isOpponentGameOver set. The second reset clears that for the next match.
    ResetMatchState();
    _isWaiting = false;
    // Also stops a computer match that is still in its three-second countdown, as
    // ComputerMatchRoutine checks this afterwards.
    currentMultiplayerGameplay = MultiplayerGameplayType::Person;
    DropSequentialQuestions();
    ResetQuestionSpecificData();
    // With the mode back to single player, late calls to evaluate the match no longer decide
    // anything.
    if (auto* data = GameDataManager::Existing(); data && data->data) data->currentGameMode(GameMode::SinglePlayer);
}

}  // namespace Tavrix::Game
