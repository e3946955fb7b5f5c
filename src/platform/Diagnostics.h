#pragma once
// Where the engine layer reports misuse and bad data (a soft failure, never a crash). The game points
// the sink at its log facade; until then lines go to standard error.

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

enum class Severity { Info, Warning, Error };

using DiagnosticSink = std::function<void(Severity, std::string_view)>;

// Reports through the current world's sink (standard error when there is no world or no sink).
void Report(Severity severity, std::string_view message);

template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Report(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Fail(fmt::format_string<Args...> format, Args&&... args) {
    Report(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Inform(fmt::format_string<Args...> format, Args&&... args) {
    Report(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine
