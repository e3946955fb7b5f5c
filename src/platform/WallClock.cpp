/*
 * Converts between milliseconds since 1970 and civil dates with integer arithmetic, and reads the
 * system clock and its zone offset. ToCivil and FromCivil apply no time zone, so a caller adds the
 * offset first, as LocalNow does.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {
// Days from 1970-01-01 to a civil date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years run from March here, which puts the leap day last; January and February therefore
    // count towards the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 March gives 0, 1 January gives 1532 / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Rounds down where C++ division truncates: -1 ms falls in day -1 with a rest of 86399999, which
// ToCivil turns into 23:59:59.999 instead of negative fields.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

CivilTime WallClock::ToCivil(int64_t unixMillis) {
    CivilTime t;
    const int64_t days = FloorDiv(unixMillis, 86400000);
    int64_t rest = unixMillis - days * 86400000;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600000);
    rest %= 3600000;
    t.minute = static_cast<int>(rest / 60000);
    rest %= 60000;
    t.second = static_cast<int>(rest / 1000);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

int64_t WallClock::FromCivil(const CivilTime& c) {
    return ((DaysFromCivil(c.year, c.month, c.day) * 24 + c.hour) * 60 + c.minute) * 60000 + c.second * 1000 +
           c.millisecond;
}

int64_t SystemWallClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::UtcOffsetMinutes(int64_t unixMillis) const {
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMillis, 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds and includes daylight saving, so the offset depends on the instant
    // asked about.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace Engine
