#pragma once
// The games service over the room service's connections: its own connection to the service address,
// signed in with the player's identity from the data folder (GamesIdentity.h), carrying the
// leaderboard's messages. Answers are taken on the main thread inside Service(), which the frame loop
// calls, and handed on there; a request that cannot go out (signed out, no connection) is answered
// "no" in the next Service(), never inside the call.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/EmbeddedRoomServer.h"
#include "platform/net/RoomTransport.h"
#include "platform/services/GamesIdentity.h"
#include "platform/services/GamesService.h"

namespace Engine {

class IDataFolder;

class GamesServiceClient final : public IGamesService {
public:
    using Clock = std::chrono::steady_clock;
    using TransportFactory = std::function<std::unique_ptr<IRoomTransport>()>;
    // The nickname the leaderboard shows for the player, asked at every sign-in.
    using NicknameSource = std::function<std::string()>;

    // A leaderboard still loading after this long is shown as unreachable.
    static constexpr auto kAnswerWithin = std::chrono::seconds(5);

    GamesServiceClient(TransportFactory transports, std::shared_ptr<IDataFolder> folder, NicknameSource nickname,
                       std::function<Clock::time_point()> now = Clock::now);
    ~GamesServiceClient() override;

    void Activate(bool debugLog) override { _debugLog = debugLog; }
    void Authenticate(std::function<void(bool signedIn)> done) override;
    bool IsAuthenticated() const override { return _state == State::SignedIn; }
    void ReportScore(int64_t score, std::string_view leaderboard, std::function<void(bool taken)> done) override;
    void ShowLeaderboardUI(std::string_view leaderboard) override;
    std::optional<LeaderboardShowing> showing() const override { return _showing; }
    void CloseShowing() override;
    // The player's id at the service while signed in.
    std::string OwnUserId(std::string_view leaderboard) const override;
    void Service() override;
    bool busy() const override;

private:
    // Connected: the connection is open but signed out (the last sign-in was refused or had no identity).
    enum class State { Offline, Connecting, SigningIn, Connected, SignedIn };

    void Connect();
    void SignIn();
    void SendSignIn(const GamesIdentity& identity);
    void RenameIfChanged();
    void Send(Zonko::Rooms::Frame frame);
    void SendReport(int64_t score, std::string_view leaderboard, std::function<void(bool taken)> done);
    void SendHeldReport();
    void HandleFrame(Zonko::Rooms::Reader& in);
    void Refused(uint32_t request, uint8_t op);
    void Closed();
    void FetchShowing();
    void AnswerSignIns(bool signedIn);
    void Later(std::function<void()> call) { _later.push_back(std::move(call)); }
    void Note(std::string_view line) const;

    TransportFactory _transports;
    std::shared_ptr<IDataFolder> _folder;
    NicknameSource _nickname;
    std::function<Clock::time_point()> _now;
    std::unique_ptr<IRoomTransport> _transport;
    std::shared_ptr<Inbox> _inbox;
    State _state = State::Offline;
    bool _debugLog = false;
    std::string _playerId;
    std::string _sentNickname;  // the nickname of the last sign-in
    uint32_t _nextRequest = 1;
    uint32_t _standingRequest = 0;  // the fetch the open leaderboard waits for
    std::vector<std::function<void(bool)>> _signInsWaiting;
    std::map<uint32_t, std::function<void(bool)>> _reportsWaiting;
    // Scores reported while one is on its way wait for its answer and then go as one report of the best
    // of them: a count-up or a quick run of level clears is one message, not a flood the service drops.
    struct HeldReport {
        int64_t score = 0;
        std::string leaderboard;
        std::vector<std::function<void(bool)>> done;
    };
    std::optional<HeldReport> _heldReport;
    std::vector<std::function<void()>> _later;
    std::optional<LeaderboardShowing> _showing;
    Clock::time_point _showingSince{};
};

// The client of the service at `url` ("ws://HOST:PORT"; in a browser "wss://" too), over the platform's
// WebSocket (as MakeRoomServiceClient); with `embedded`, a connection that finds nothing at a loopback
// address starts the service there for `applicationId` and `gameVersion`, and port 0 names that
// service's own free port, started by the first connection.
std::unique_ptr<IGamesService> MakeGamesServiceClient(std::string_view url, std::shared_ptr<EmbeddedRoomServer> embedded,
                                                      std::string applicationId, std::string gameVersion,
                                                      std::shared_ptr<IDataFolder> folder,
                                                      GamesServiceClient::NicknameSource nickname);

}  // namespace Engine
