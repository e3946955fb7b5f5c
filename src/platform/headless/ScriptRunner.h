#pragma once
// The scripted test driver: plays a script of commands, one per line, against the running scene.
//
//   wait SECONDS     advance real time at the fixed step          frames N    run N frames
//   tap PATH         press and release at the centre of the active object at the hierarchy path
//   tapat X Y        press and release at a canvas point (canvas units, origin lower-left)
//   key NAME         back (the phone's back key), backspace, enter
//   type TEXT        type into the focused input field (the rest of the line; "…" for JSON-quoted text)
//   pause / resume   the app goes to the background / comes back
//   dump             print the state as one JSON object on one line (see DumpProviders.h)
//   expect PATH VALUE   compare one value of that state (see JsonPath.h for PATH and VALUE)
//   quit             quit the app and stop
// and the commands the game registers with ScriptCommands (each runs one frame after it, like `tap`).
// `tap`, `tapat`, `key` and `type` run one frame so the next command sees their effect. Lines starting
// with '#' and blank lines are skipped. Commands stop when the world quits (`quit`, or the game itself).
//
// Exit codes: 0 the script ran to its end (or to `quit`, or the game quit by itself); 1 an expect failed
// (both values are printed) or the game threw; 2 the script is wrong: an unknown command, a bad
// argument (a wait or a frame count past a day, text that is not UTF-8, a value nested too deep), a
// path that names no object or no value, a `type` with no input field focused. Every error names the
// script and the line.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "platform/headless/HeadlessBackend.h"

namespace Engine {

// Commands a game adds to the driver, by name (names of the driver's own commands are never looked up).
class ScriptCommands final : public WorldSystem {
public:
    // Runs the command with the rest of its line; returns an error message, or empty when it worked.
    using Handler = std::function<std::string(std::string_view argument, HeadlessBackend& backend)>;

    explicit ScriptCommands(World&) {}

    // Adds (or replaces) the command `name`.
    void Register(std::string name, Handler handler) { _commands[std::move(name)] = std::move(handler); }
    // The handler of `name`, or nullptr. Valid until the next Register.
    const Handler* Find(std::string_view name) const {
        const auto found = _commands.find(name);
        return found == _commands.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Handler, std::less<>> _commands;
};

class ScriptRunner {
public:
    static constexpr int kOk = 0;
    static constexpr int kExpectFailed = 1;
    static constexpr int kScriptError = 2;
    // The longest a `wait` or `frames` may run: a simulated day (at 60 frames a second).
    static constexpr double kLongestWait = 24 * 60 * 60;
    static constexpr int64_t kMostFrames = 24 * 60 * 60 * 60;

    // `out` gets the dumps, `err` the errors and warnings.
    ScriptRunner(HeadlessBackend& backend, std::ostream& out, std::ostream& err);

    // Plays the script read from `script`; `scriptName` is used in messages. Returns an exit code.
    int Run(std::istream& script, std::string_view scriptName);
    // Plays the script in the file at `path` ("-": standard input).
    int RunFile(const std::string& path);

private:
    struct Line;

    int Execute(const Line& line);
    int Tap(const Line& line);
    int TapAt(const Line& line);
    int Key(const Line& line);
    int Type(const Line& line);
    int Expect(const Line& line);
    int GameCommand(const Line& line, const ScriptCommands::Handler& handler);
    int NoArguments(const Line& line);
    int Error(const Line& line, std::string_view message);
    // Runs the frame in which the game sees what the command put into the input.
    void DeliverInput();

    HeadlessBackend& _backend;
    World& _world;
    std::ostream& _out;
    std::ostream& _err;
    std::string _scriptName;
};

}  // namespace Engine
