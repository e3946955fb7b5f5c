/*
 * Turns a message into one timed line, prints it to standard error and appends it to the logs kept
 * by the current world. Write builds the line and hands it to LogOnScreenOrFile, which adds it to
 * each log that is switched on. Switches and text sit in a world system looked up anew on each
 * call; without a world, getters return the starting values and setters do nothing.
 */
#include "foundation/Log.h"

#include <cstdio>

#include "platform/World.h"

namespace Tavrix::Core::Utility {

namespace {

// The log's switches and accumulated text, one set per world.
class LogState final : public Engine::WorldSystem {
public:
    explicit LogState(Engine::World&) {}

    bool isLogDataOnScreen = true;
    bool isLogDataOnFile = false;
    bool isConsoleVerbose = true;
    std::string _logDataOnScreen;
    std::string _logDataOnFile;
};

// Null when no world is current, so callers test the result before using it.
LogState* CurrentState() {
    return Engine::World::HasCurrent() ? &Engine::World::Current().System<LogState>() : nullptr;
}

// The accessors return references, so the empty text needs static storage to outlive the call.
const std::string& NoText() {
    static const std::string empty;
    return empty;
}

// Appends and then drops the oldest whole lines until the log fits its bound again.
void AppendBounded(std::string& log, std::string_view text) {
    log += text;
    if (log.size() <= Log::kAccumulatedLogLimit) return;
    const size_t excess = log.size() - Log::kAccumulatedLogLimit;
    // With 4 characters too many and a line break at index 3, the search starts at 3 and exactly 4
    // are erased; starting at 4 would drop the next line too. Here `excess` is at least 1, so the
    // subtraction cannot wrap.
    const size_t lineEnd = log.find('\n', excess - 1);
    log.erase(0, lineEnd == std::string::npos ? excess : lineEnd + 1);
}

Engine::CivilTime LocalNow() {
    if (Engine::World::HasCurrent()) return Engine::World::Current().wallClock().LocalNow();
    return Engine::SystemWallClock().LocalNow();
}

}  // namespace

void Log::Write(char level, std::string_view message) {
    const Engine::CivilTime now = LocalNow();
    const std::string time = Format("{0}:{1}:{2}.{3}", now.hour, now.minute, now.second, now.millisecond);
    // The message goes in as an argument, not as part of the format, so braces in it are not read
    // as placeholders.
    const std::string line = Format(std::string(1, level) + ": @ {0}: {1}", time, message);
    const LogState* state = CurrentState();
    if (level == 'w' || level == 'e' || !state || state->isConsoleVerbose) std::fprintf(stderr, "%s\n", line.c_str());
    LogOnScreenOrFile(line, "#ffffffff");
}

void Log::LogOnScreenOrFile(std::string_view line, std::string_view hexColor) {
    LogState* state = CurrentState();
    if (!state) return;
    if (state->isLogDataOnScreen) AppendBounded(state->_logDataOnScreen, Format("<color={0}>{1}</color>\n", hexColor, line));
    if (state->isLogDataOnFile) AppendBounded(state->_logDataOnFile, std::string(line) + "\n");
}

bool Log::isLogDataOnScreen() {
    const LogState* state = CurrentState();
    return state ? state->isLogDataOnScreen : true;
}

void Log::isLogDataOnScreen(bool value) {
    if (LogState* state = CurrentState()) state->isLogDataOnScreen = value;
}

bool Log::isLogDataOnFile() {
    const LogState* state = CurrentState();
    return state ? state->isLogDataOnFile : false;
}

void Log::isLogDataOnFile(bool value) {
    if (LogState* state = CurrentState()) state->isLogDataOnFile = value;
}

bool Log::isConsoleVerbose() {
    const LogState* state = CurrentState();
    return state ? state->isConsoleVerbose : true;
}

void Log::isConsoleVerbose(bool value) {
    if (LogState* state = CurrentState()) state->isConsoleVerbose = value;
}

const std::string& Log::logDataOnScreen() {
    const LogState* state = CurrentState();
    return state ? state->_logDataOnScreen : NoText();
}

const std::string& Log::logDataOnFile() {
    const LogState* state = CurrentState();
    return state ? state->_logDataOnFile : NoText();
}

void Log::InstallAsDiagnosticSink(Engine::World& world) {
    // Made now rather than by the first report: a report may come from inside the world's walk over its
    // systems, which must not grow under it.
    world.System<LogState>();
    // Captures nothing: each report goes to the logs of whichever world is current at that moment.
    world.SetDiagnosticSink([](Engine::Severity severity, std::string_view message) {
        switch (severity) {
            case Engine::Severity::Info: Log::i(message); break;
            case Engine::Severity::Warning: Log::w(message); break;
            case Engine::Severity::Error: Log::e(message); break;
        }
    });
}

}  // namespace Tavrix::Core::Utility
