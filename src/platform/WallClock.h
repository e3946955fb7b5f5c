#pragma once
// The calendar clock (for log stamps, save stamps and "welcome back" intervals). The frame loop never
// reads it; tests replace it with a fixed clock.

#include <cstdint>

namespace Engine {

struct CivilTime {
    int year = 1970, month = 1, day = 1;  // month 1..12
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t UnixMillis() const = 0;
    // Offset of local time from UTC, minutes, at `unixMillis`.
    virtual int UtcOffsetMinutes(int64_t unixMillis) const = 0;

    CivilTime UtcNow() const { return ToCivil(UnixMillis()); }
    CivilTime LocalNow() const {
        const int64_t now = UnixMillis();
        return ToCivil(now + int64_t{UtcOffsetMinutes(now)} * 60000);
    }
    // Civil date and time of a millisecond count (proleptic Gregorian calendar).
    static CivilTime ToCivil(int64_t unixMillis);
    static int64_t FromCivil(const CivilTime& civil);
};

// The machine's clock and time zone.
class SystemWallClock final : public WallClock {
public:
    int64_t UnixMillis() const override;
    int UtcOffsetMinutes(int64_t unixMillis) const override;
};

// A clock that says what a test tells it.
class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(int64_t unixMillis = 0, int utcOffsetMinutes = 0)
        : _millis(unixMillis), _offset(utcOffsetMinutes) {}
    int64_t UnixMillis() const override { return _millis; }
    int UtcOffsetMinutes(int64_t) const override { return _offset; }
    void Set(int64_t unixMillis) { _millis = unixMillis; }
    void AdvanceMillis(int64_t millis) { _millis += millis; }

private:
    int64_t _millis;
    int _offset;
};

}  // namespace Engine
