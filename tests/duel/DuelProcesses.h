#pragma once
// Real processes on loopback for the two-player end-to-end tests: one zonko-rooms on a free port, and
// headless zonko games that play scripts against it, each in a data folder of its own, over a copy of
// the test content whose waits a test may change. Every process is killed when its test ends, and a
// game that overruns its time is killed and reported.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "servers/LoopbackServers.h"

namespace DuelTests {

namespace fs = std::filesystem;
using nlohmann::json;

// A child process with its output in files; killed when it goes out of scope.
class Process {
public:
    Process(const std::vector<std::string>& command, const fs::path& out, const fs::path& err) {
        _pid = fork();
        if (_pid != 0) return;
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ~Process() {
        if (_pid <= 0 || _exited) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The exit code, or −1 when it was still running after `seconds` (it is killed then).
    int Wait(double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t _pid = -1;
    bool _exited = false;
};

class Duel : public ::testing::Test {
protected:
    Duel() {
        fs::create_directories(_work);
        fs::copy(ZONKO_FIXTURES_DIR "/content", Content(), fs::copy_options::recursive);
        // Two phones meet well before anyone gives up on them.
        SetMultiplayer({{"waitTimeForRandomMPRandom", 600}, {"waitTimtForMPFriend_x", 500}, {"waitTimtForMPFriend_y", 600}});
    }
    ~Duel() override {
        _games.clear();
        _rooms.reset();
        std::error_code ignored;
        fs::remove_all(_work, ignored);
    }

    fs::path Content() const { return _work / "content"; }

    // Changes fields of the content's "multiplayer" settings.
    void SetMultiplayer(const json& fields) {
        const fs::path file = Content() / "settings.json";
        json settings = json::parse(std::ifstream(file));
        settings["multiplayer"].update(fields);
        std::ofstream(file) << settings.dump(2);
    }
    // The computer opponent of every main score takes `seconds` a question and gets `right` of them right.
    void SetBot(int seconds, int right) {
        const json range{{"x", seconds}, {"y", seconds}};
        const json profile{{"type", "Easy"},           {"minScore", 0},           {"maxSocre", 2147483647},
                           {"questionToAnswer", {{"x", right}, {"y", right}}},
                           {"first3AnswerTime", range}, {"last2AnswerTime", range}};
        std::ofstream(Content() / "bots.json") << json{{"profiles", json::array({profile})}}.dump(2);
    }

    // Starts zonko-rooms on a free loopback port.
    void StartRooms() {
        _port = TestServers::FreeLoopbackPort();
        _rooms = std::make_unique<Process>(
            std::vector<std::string>{ZONKO_ROOMS_BINARY, "--listen", "127.0.0.1:" + std::to_string(_port), "--scores",
                                     (_work / "scores.sqlite").string()},
            _work / "rooms.out", _work / "rooms.err");
        for (int i = 0; i < 200 && !TestServers::Answers(_port); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(TestServers::Answers(_port)) << Read(_work / "rooms.err");
    }
    std::string ServiceUrl() const { return "ws://127.0.0.1:" + std::to_string(_port); }

    // Plays `script` as `name` against the service at `url` (empty: the game's own).
    void StartGame(const std::string& name, const std::string& script, const std::string& url) {
        std::ofstream(_work / (name + ".zs")) << script;
        std::vector<std::string> command{ZONKO_BINARY, "--headless", "--data-dir", (_work / (name + "-data")).string(),
                                         "--content-dir", Content().string(), "--script", (_work / (name + ".zs")).string()};
        if (!url.empty()) {
            command.push_back("--service");
            command.push_back(url);
        }
        _names.push_back(name);
        _games.push_back(std::make_unique<Process>(command, _work / (name + ".out"), _work / (name + ".err")));
    }
    // Waits until the game's output holds `text` (its script dumped at a marker), at most `seconds`.
    bool OutputHolds(const std::string& name, const std::string& text, double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (Read(_work / (name + ".out")).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Every game ran its script to the end: exit code 0 within `seconds` each.
    void ExpectEveryScriptPasses(double seconds = 40) {
        for (size_t i = 0; i < _games.size(); ++i) {
            const int code = _games[i]->Wait(seconds);
            EXPECT_EQ(code, 0) << _names[i] << (code == -1 ? " overran its time" : " failed") << ":\n"
                               << Read(_work / (_names[i] + ".err"));
        }
    }

    // Every dump the game's script printed, in order.
    std::vector<json> Dumps(const std::string& name) const {
        std::vector<json> dumps;
        std::istringstream out(Read(_work / (name + ".out")));
        for (std::string line; std::getline(out, line);)
            if (json dump = json::parse(line, nullptr, false); dump.is_object()) dumps.push_back(std::move(dump));
        return dumps;
    }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path _work = fs::temp_directory_path() / ("zonko-duel-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    int _port = 0;
    std::unique_ptr<Process> _rooms;
    std::vector<std::string> _names;
    std::vector<std::unique_ptr<Process>> _games;
};

}  // namespace DuelTests
