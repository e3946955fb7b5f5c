#pragma once
// A games service whose answers the test gives: sign-in and score requests wait until the test
// answers them, so a test can play out "offline now, online later".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/GamesService.h"

namespace TestDoubles {

class ScriptedGamesService final : public Engine::IGamesService {
public:
    bool signedIn = false;
    bool activated = false;
    std::string ownId = "player-7f3a";
    int signInRequests = 0;
    std::vector<std::pair<int64_t, std::string>> reports;  // score, leaderboard
    std::vector<std::string> shown;                         // leaderboards whose screen was opened
    std::optional<Engine::LeaderboardShowing> screen;       // what the open screen shows; the test fills it

    void Activate(bool debugLog) override { activated = debugLog; }
    void Authenticate(std::function<void(bool)> done) override {
        ++signInRequests;
        _pendingSignIn = std::move(done);
    }
    bool IsAuthenticated() const override { return signedIn; }
    void ReportScore(int64_t score, std::string_view leaderboard, std::function<void(bool)> done) override {
        reports.emplace_back(score, std::string(leaderboard));
        _pendingReport = std::move(done);
    }
    void ShowLeaderboardUI(std::string_view leaderboard) override {
        shown.emplace_back(leaderboard);
        screen = Engine::LeaderboardShowing{.leaderboard = std::string(leaderboard)};
    }
    std::optional<Engine::LeaderboardShowing> showing() const override { return screen; }
    void CloseShowing() override { screen.reset(); }
    std::string OwnUserId(std::string_view) const override { return ownId; }

    // Answers the waiting sign-in request.
    void AnswerSignIn(bool success) {
        signedIn = success;
        if (auto done = std::exchange(_pendingSignIn, nullptr)) done(success);
    }
    // Answers the waiting score report.
    void AnswerReport(bool taken) {
        if (auto done = std::exchange(_pendingReport, nullptr)) done(taken);
    }

private:
    std::function<void(bool)> _pendingSignIn;
    std::function<void(bool)> _pendingReport;
};

}  // namespace TestDoubles
