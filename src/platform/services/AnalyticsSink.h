#pragma once
// Where analytics events go: one JSON object per event (name, parameters, UTC timestamp).
//
// The desktop's sink appends JSON lines to a file in the data folder from a writer thread, so a slow or
// full disk never holds up a frame; events it cannot write are dropped, and the first drop after a good
// write is reported once (on the frame loop's thread, at the next event). Tests use the memory sink.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

struct AnalyticsEvent {
    std::string name;
    nlohmann::json parameters = nlohmann::json::object();
    std::string timestamp;  // UTC, "2026-12-24T20:40:05.123Z"

    // The event as one line of the file (no newline).
    std::string ToLine() const;
};

// "YYYY-MM-DDTHH:MM:SS.mmmZ" for milliseconds since 1970 (UTC).
std::string FormatUtcTimestamp(int64_t unixMillis);

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    // Never blocks on the disk and never fails towards the caller.
    virtual void Send(AnalyticsEvent event) = 0;
};

class MemoryAnalyticsSink final : public IAnalyticsSink {
public:
    void Send(AnalyticsEvent event) override { events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> events;
};

class JsonLinesAnalyticsSink final : public IAnalyticsSink {
public:
    explicit JsonLinesAnalyticsSink(std::filesystem::path file);
    // Writes what is queued, then stops the writer.
    ~JsonLinesAnalyticsSink() override;

    void Send(AnalyticsEvent event) override;
    // Waits until every event sent so far is written or dropped (tests, shutdown).
    void Flush();
    // Events dropped because the file could not be written (or the writer fell this far behind).
    int64_t dropped() const;
    static constexpr size_t kMostQueued = 10000;

private:
    void WriterLoop();
    void ReportDropsOnce();

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::string> _queue;
    bool _writing = false;
    bool _stopping = false;
    int64_t _dropped = 0;
    bool _failing = false;            // the last write failed
    bool _failureReported = false;    // …and the frame loop has said so
    std::string _failure;
    std::thread _writer;
};

}  // namespace Engine
