#include "platform/services/AnalyticsSink.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cerrno>

#include <unistd.h>

#include <fmt/format.h>

#include "platform/Diagnostics.h"

namespace Engine {

std::string AnalyticsEvent::ToLine() const {
    nlohmann::json line{{"name", name}, {"parameters", parameters}, {"timestamp", timestamp}};
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string FormatUtcTimestamp(int64_t unixMillis) {
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds(unixMillis)};
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

namespace {

// Appends `batch` to `file`; on failure the file is cut back to its old end, so a full disk never leaves
// half a line that the next batch would run into. The reason, or empty when it was written.
std::string AppendWholeTo(const std::filesystem::path& file, const std::string& batch) {
    std::FILE* out = std::fopen(file.c_str(), "ab");
    if (!out) return std::strerror(errno);
    const long end = std::ftell(out);
    std::string failure;
    if (std::fwrite(batch.data(), 1, batch.size(), out) != batch.size() || std::fflush(out) != 0) {
        failure = std::strerror(errno);
        if (end >= 0 && ::ftruncate(::fileno(out), end) != 0) failure += "; the file could not be cut back";
    }
    if (std::fclose(out) != 0 && failure.empty()) failure = std::strerror(errno);
    return failure;
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file)
    : _file(std::move(file)), _writer([this] { WriterLoop(); }) {}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _writer.join();
}

void JsonLinesAnalyticsSink::Send(AnalyticsEvent event) {
    ReportDropsOnce();
    {
        std::lock_guard lock(_mutex);
        // A disk that stopped answering must not make the queue grow without end.
        if (_queue.size() >= kMostQueued) {
            ++_dropped;
            return;
        }
        _queue.push_back(event.ToLine() + "\n");
    }
    _wake.notify_one();
}

void JsonLinesAnalyticsSink::Flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && !_writing; });
    lock.unlock();
    ReportDropsOnce();
}

int64_t JsonLinesAnalyticsSink::dropped() const {
    std::lock_guard lock(_mutex);
    return _dropped;
}

// The writer thread may not log (the log belongs to the frame loop), so the frame loop reports for it.
void JsonLinesAnalyticsSink::ReportDropsOnce() {
    std::string failure;
    {
        std::lock_guard lock(_mutex);
        if (!_failing || _failureReported) return;
        _failureReported = true;
        failure = _failure;
    }
    Warn("analytics: cannot write {} ({}); events are dropped until it can be written", _file.string(), failure);
}

void JsonLinesAnalyticsSink::WriterLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) break;  // stopping, and everything is written
        std::string batch;
        size_t lines = 0;
        while (!_queue.empty()) {
            batch += _queue.front();
            _queue.pop_front();
            ++lines;
        }
        _writing = true;
        lock.unlock();
        const std::string failure = AppendWholeTo(_file, batch);
        lock.lock();
        _writing = false;
        if (failure.empty()) {
            _failing = _failureReported = false;
        } else {
            _dropped += static_cast<int64_t>(lines);
            if (!_failing) _failure = failure;
            _failing = true;
        }
        if (_queue.empty()) _idle.notify_all();
    }
    _idle.notify_all();
}

}  // namespace Engine
