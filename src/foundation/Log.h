#pragma once
// The game's one logging facade. Four levels — l (log), i (information), w (warning), e (error) — each
// with four overloads: (message), (message, args…), (printInEditor, message), (printInEditor, message,
// args…). With arguments the message is a composite format ("{0}", "{1}" …, see StringFormat.h).
// printInEditor is accepted for the callers' sake and changes nothing.
//
// A line reads "w: @ 14:5:9.87: message": the level letter, then the local time of the world's wall clock
// as hour:minute:second.millisecond without leading zeros.
//
// Where lines end up: every line goes to standard error at once (the developer's console), unless the
// current world's console is quiet: then only warnings and errors do, and a player starting the game in
// a terminal is not shown the game's chatter. Besides, the current world keeps the two accumulated logs — the on-screen log
// (on by default, lines wrapped in colour tags for a debug overlay) and the file log (off by default) —
// each bounded to its last `kAccumulatedLogLimit` characters, oldest whole lines dropped first. The state
// belongs to the world, so each test starts with empty logs; with no world, lines go to standard error only.

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/StringFormat.h"

namespace Engine {
class World;
}

namespace Tavrix::Core::Utility {

template <typename... Args>
concept LogArguments = sizeof...(Args) > 0 && (std::constructible_from<FormatArg, const Args&> && ...);

class Log {
public:
    // Plain log line, level letter "l".
    static void l(std::string_view message) { Write('l', message); }
    template <typename... Args> requires LogArguments<Args...>
    static void l(std::string_view format, const Args&... args) { Write('l', Format(format, args...)); }
    template <std::same_as<bool> B>
    static void l(B /*printInEditor*/, std::string_view message) { Write('l', message); }
    template <std::same_as<bool> B, typename... Args> requires LogArguments<Args...>
    static void l(B /*printInEditor*/, std::string_view format, const Args&... args) { Write('l', Format(format, args...)); }

    // Information, level letter "i".
    static void i(std::string_view message) { Write('i', message); }
    template <typename... Args> requires LogArguments<Args...>
    static void i(std::string_view format, const Args&... args) { Write('i', Format(format, args...)); }
    template <std::same_as<bool> B>
    static void i(B /*printInEditor*/, std::string_view message) { Write('i', message); }
    template <std::same_as<bool> B, typename... Args> requires LogArguments<Args...>
    static void i(B /*printInEditor*/, std::string_view format, const Args&... args) { Write('i', Format(format, args...)); }

    // Warning, level letter "w".
    static void w(std::string_view message) { Write('w', message); }
    template <typename... Args> requires LogArguments<Args...>
    static void w(std::string_view format, const Args&... args) { Write('w', Format(format, args...)); }
    template <std::same_as<bool> B>
    static void w(B /*printInEditor*/, std::string_view message) { Write('w', message); }
    template <std::same_as<bool> B, typename... Args> requires LogArguments<Args...>
    static void w(B /*printInEditor*/, std::string_view format, const Args&... args) { Write('w', Format(format, args...)); }

    // Error, level letter "e".
    static void e(std::string_view message) { Write('e', message); }
    template <typename... Args> requires LogArguments<Args...>
    static void e(std::string_view format, const Args&... args) { Write('e', Format(format, args...)); }
    template <std::same_as<bool> B>
    static void e(B /*printInEditor*/, std::string_view message) { Write('e', message); }
    template <std::same_as<bool> B, typename... Args> requires LogArguments<Args...>
    static void e(B /*printInEditor*/, std::string_view format, const Args&... args) { Write('e', Format(format, args...)); }

    // Appends a finished line to the accumulated logs that are switched on; every level passes "#ffffffff".
    static void LogOnScreenOrFile(std::string_view line, std::string_view hexColor);

    // Switches of the current world's accumulated logs (on screen: true, file: false at the start).
    static bool isLogDataOnScreen();
    static void isLogDataOnScreen(bool value);
    static bool isLogDataOnFile();
    static void isLogDataOnFile(bool value);
    // Whether l and i lines reach standard error too (true at the start; the app quiets it).
    static bool isConsoleVerbose();
    static void isConsoleVerbose(bool value);
    // The accumulated logs of the current world (empty without one); valid until the next log call.
    static const std::string& logDataOnScreen();
    static const std::string& logDataOnFile();

    // Routes the engine's soft-failure reports of `world` through this log (Info → i, Warning → w,
    // Error → e), so engine warnings read like the game's own lines.
    static void InstallAsDiagnosticSink(Engine::World& world);

    // The most characters each accumulated log keeps.
    static constexpr size_t kAccumulatedLogLimit = 64 * 1024;

private:
    static void Write(char level, std::string_view message);
};

}  // namespace Tavrix::Core::Utility
