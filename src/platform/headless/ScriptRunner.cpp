/*
 * Plays a script against the world line by line until a command fails, the world quits or the text
 * ends. Run splits a line into command and argument, Execute picks the method for it, and the exit
 * code that method returns decides whether the loop goes on. Commands that feed input end with
 * DeliverInput, whose single frame lets the next line see the effect. Expect reads the state back
 * through DumpProviders and the JSON path functions. Messages go to the error stream with the
 * script name and line number.
 */
#include "platform/headless/ScriptRunner.h"

#include <cctype>
#include <cerrno>
#include <concepts>
#include <cstdlib>
#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/headless/DumpProviders.h"
#include "platform/headless/JsonPath.h"
#include "platform/services/JsonText.h"
#include "platform/ui/UiSystem.h"

namespace Engine {

using nlohmann::json;

struct ScriptRunner::Line {
    // Counts from 1 and includes blank and comment lines, so messages point at the line an editor
    // shows.
    int number = 0;
    std::string command;
    std::string argument;  // the rest of the line, trimmed
};

namespace {

// The casts matter because std::isspace is undefined for negative values, which UTF-8 bytes become
// where char is signed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

size_t FirstSpace(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (std::isspace(static_cast<unsigned char>(s[i]))) return i;
    return std::string_view::npos;
}

// Where an expect path ends: the first space outside brackets and quotes.
size_t PathEnd(std::string_view s) {
    // Quotes hide brackets and spaces, and brackets hide spaces: in `objects["Odd Name"].active
    // true` the space inside the name is passed over and the path ends at index 26.
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quoted) {
            // Steps over the escaped character, so that \" does not close the quoted key.
            if (c == '\\') ++i;
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            // A stray ']' takes this below zero, hence the `<= 0` test: the next space still ends
            // the path.
            --depth;
        } else if (depth <= 0 && std::isspace(static_cast<unsigned char>(c))) {
            return i;
        }
    }
    // Also reached with a quote or bracket left open, which Expect then reports as lacking a path
    // and a value.
    return std::string_view::npos;
}

// The whole text must be the number: "12x", "1.5" and an empty text give nothing for an integer
// type, as does a value too large for T.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Decimal numbers as from_chars reads them (no sign other than '-', no spaces); strtod, because not
// every standard library the game is built with has from_chars for floating point.
template <std::floating_point T>
std::optional<T> ParseNumber(std::string_view text) {
    // strtod alone would also take leading spaces, a '+' and words such as "inf" or "nan".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' || text.front() == '.'))
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // reject a good number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    // "-inf" passes the first-character test and parses fully; only the finiteness check turns it
    // away.
    if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return static_cast<T>(value);
}

// A JSON-quoted string as its text, anything else as it stands; nothing when it is not UTF-8 text.
std::optional<std::string> Unquote(std::string_view text) {
    if (!IsUtf8(text)) return std::nullopt;
    if (text.empty() || text.front() != '"') return std::string(text);
    // With exceptions off, bad JSON comes back as a discarded value, which is not a string, so
    // `"a" b` yields nothing.
    const json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_string()) return std::nullopt;
    return parsed.get<std::string>();
}

// A tap counts as landing on its target when it hits the object's own child or parent, such as a
// label inside a button.
bool Related(const GameObject& a, const GameObject& b) { return &a == &b || a.IsChildOf(b) || b.IsChildOf(a); }

}  // namespace

ScriptRunner::ScriptRunner(HeadlessBackend& backend, std::ostream& out, std::ostream& err)
    : _backend(backend), _world(backend.world()), _out(out), _err(err) {}

int ScriptRunner::RunFile(const std::string& path) {
    if (path == "-") return Run(std::cin, "<stdin>");
    std::ifstream file(path);
    if (!file) {
        _err << fmt::format("{}: cannot open the script\n", path);
        return kScriptError;
    }
    return Run(file, path);
}

int ScriptRunner::Run(std::istream& script, std::string_view scriptName) {
    _scriptName = scriptName;
    std::string text;
    Line line;
    int result = kOk;
    // The quit test precedes the read, so nothing after a quitting command is executed.
    while (result == kOk && !_world.quitRequested() && std::getline(script, text)) {
        ++line.number;
        const std::string_view content = Trim(text);
        if (content.empty() || content.front() == '#') continue;
        const size_t space = FirstSpace(content);
        line.command = std::string(content.substr(0, space));
        line.argument = space == std::string_view::npos ? "" : std::string(Trim(content.substr(space)));
        try {
            result = Execute(line);
        } catch (const std::exception& error) {
            _err << fmt::format("{}:{}: the game failed during \"{}\": {}\n", _scriptName, line.number, content,
                                error.what());
            result = kExpectFailed;
        }
    }
    _out.flush();
    return result;
}

int ScriptRunner::Execute(const Line& line) {
    const std::string& c = line.command;
    if (c == "wait") {
        const auto seconds = ParseNumber<double>(line.argument);
        // The upper limit is inclusive: 86400 waits, 86401 is a script error.
        if (!seconds || !(*seconds >= 0 && *seconds <= kLongestWait))
            return Error(line, fmt::format("wait needs a number of seconds from 0 to {} (a day)", kLongestWait));
        _backend.Wait(*seconds);
        return kOk;
    }
    if (c == "frames") {
        const auto count = ParseNumber<int64_t>(line.argument);
        if (!count || *count < 0 || *count > kMostFrames)
            return Error(line, fmt::format("frames needs a whole number of frames from 0 to {} (a day)", kMostFrames));
        _backend.RunFrames(*count);
        return kOk;
    }
    if (c == "tap") return Tap(line);
    if (c == "tapat") return TapAt(line);
    if (c == "key") return Key(line);
    if (c == "type") return Type(line);
    if (c == "expect") return Expect(line);
    if (c == "pause" || c == "resume" || c == "dump" || c == "quit") return NoArguments(line);
    // Looked up last, so a registered command cannot replace a built-in one. The system is
    // optional: a world without it falls through to the unknown-command error.
    if (const auto* commands = _world.FindSystem<ScriptCommands>())
        if (const auto* handler = commands->Find(c)) return GameCommand(line, *handler);
    return Error(line, fmt::format("unknown command \"{}\"", c));
}

int ScriptRunner::GameCommand(const Line& line, const ScriptCommands::Handler& handler) {
    if (const std::string problem = handler(line.argument, _backend); !problem.empty()) return Error(line, problem);
    DeliverInput();
    return kOk;
}

// Execute sends four names here, so the final else is `quit`. No frame is run, as these act on the
// world directly.
int ScriptRunner::NoArguments(const Line& line) {
    if (!line.argument.empty()) return Error(line, fmt::format("{} takes no arguments", line.command));
    if (line.command == "pause") _world.SetApplicationPaused(true);
    else if (line.command == "resume") _world.SetApplicationPaused(false);
    else if (line.command == "dump") _out << _world.System<DumpProviders>().Dump().dump() << '\n';
    else _world.Quit();
    return kOk;
}

int ScriptRunner::Tap(const Line& line) {
    const auto path = Unquote(line.argument);
    if (!path || path->empty()) return Error(line, "tap needs the hierarchy path of an object");
    GameObject* object = _world.Find(*path);
    if (!object) return Error(line, fmt::format("no active object at \"{}\"", *path));
    const HeadlessBackend::Aim aim = _backend.AimAt(*object);
    // A covered object still gets tapped at its centre (the player would hit what covers it); say so.
    if (!aim.hit || !Related(*aim.hit, *object)) {
        _err << fmt::format("{}:{}: warning: the tap on \"{}\" lands on {}\n", _scriptName, line.number, *path,
                            aim.hit ? "\"" + aim.hit->path() + "\"" : std::string("nothing that takes taps"));
    }
    _backend.TapAt(aim.centre);
    DeliverInput();
    return kOk;
}

int ScriptRunner::TapAt(const Line& line) {
    const std::string_view argument = line.argument;
    const size_t space = FirstSpace(argument);
    const auto x = ParseNumber<float>(argument.substr(0, space));
    // Everything after the first space must be one number, so `tapat 3 4 5` fails on "4 5".
    const auto y = space == std::string_view::npos ? std::nullopt : ParseNumber<float>(Trim(argument.substr(space)));
    // The finite test is repeated because ParseNumber made it on a double: 1e39 passes there but
    // exceeds the range of float.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
        return Error(line, "tapat needs two numbers: X Y in canvas units");
    _world.System<UiSystem>().RunLayout();
    _backend.TapAt({*x, *y});
    DeliverInput();
    return kOk;
}

int ScriptRunner::Key(const Line& line) {
    const std::string& name = line.argument;
    if (name == "back") _backend.PressBack();
    else if (name == "backspace") _backend.PressBackspace();
    else if (name == "enter") _backend.PressSubmit();
    else return Error(line, fmt::format("unknown key \"{}\" (back, backspace or enter)", name));
    DeliverInput();
    return kOk;
}

int ScriptRunner::Type(const Line& line) {
    const auto text = Unquote(line.argument);
    if (!text || text->empty()) return Error(line, "type needs the text to type (UTF-8)");
    if (!_world.System<UiSystem>().focusedInputField()) return Error(line, "type: no input field has the keyboard");
    _backend.Type(*text);
    DeliverInput();
    return kOk;
}

int ScriptRunner::Expect(const Line& line) {
    const std::string_view argument = line.argument;
    const size_t end = PathEnd(argument);
    if (end == std::string_view::npos) return Error(line, "expect needs a path and a value");
    const std::string_view path = argument.substr(0, end);
    const std::string_view expected = Trim(argument.substr(end));
    // Tested before the state is read, so a malformed value gives kScriptError even where the path
    // is wrong too, and is not mistaken for a mismatch.
    if (const auto value = ParseScriptValue(expected); !value.error.empty())
        return Error(line, fmt::format("expect {}: {}", path, value.error));
    // The path's first key names the one member of the state it reads.
    const json state = _world.System<DumpProviders>().Dump(path.substr(0, path.find_first_of(".[")));
    // `found.value` points into `state`, so the dump must stay alive until the message is built.
    // For `player.totalLives 3` only "player" is requested, yet the full path is resolved,
    // starting at that key.
    const JsonPathResult found = ResolveJsonPath(state, path);
    if (!found.value) return Error(line, fmt::format("expect {}: {}", path, found.error));
    if (MatchesExpected(*found.value, expected)) return kOk;
    _err << fmt::format("{}:{}: expect {}: expected {}, got {}\n", _scriptName, line.number, path, expected,
                        found.value->dump());
    return kExpectFailed;
}

// Returns the exit code so that a command can report and stop in one `return`.
int ScriptRunner::Error(const Line& line, std::string_view message) {
    _err << fmt::format("{}:{}: {}\n", _scriptName, line.number, message);
    return kScriptError;
}

void ScriptRunner::DeliverInput() { _backend.RunFrames(1); }

}  // namespace Engine
