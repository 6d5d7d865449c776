/*
 * Keeps a moment as a count of 100 ns ticks since the start of year 1, and converts it to and from
 * calendar fields, Unix seconds and text. The private constructor clamps each count it is given to
 * the supported range, so sums need no check of their own. Parse reads through a Scanner that
 * remembers its first failure, then lets FromCivil judge the date and time.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t ticksPerDay = ticksPerSecond * 86'400;
constexpr std::int64_t unixEpochDay = 719'162;
// The last tick of the year 9999, one before the day that would follow.
constexpr std::int64_t lastTick = 3'652'059 * ticksPerDay - 1;

/// Reads fixed-width fields from the front of a text, and remembers whether any was malformed.
struct Scanner {
    std::string_view rest;
    bool valid = true;

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // After a failure this and all later calls return 0 and consume nothing, so callers need to
    // look at `valid` only once, at the end.
    int Digits(int count) {
        int number = 0;
        for (int i = 0; i < count; ++i) {
            valid = valid && AtDigit();
            if (!valid) return 0;
            number = number * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        return number;
    }

    int TwoDigitsAfter(char separator) {
        valid = valid && Skip(separator);
        return Digits(2);
    }

    std::int64_t FractionTicks() {
        std::int64_t ticks = 0;
        if (!Skip('.')) return ticks;
        // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. After seven digits `place` is
        // 0, so further ones are consumed but add nothing.
        for (std::int64_t place = ticksPerSecond / 10; valid && AtDigit(); place /= 10) ticks += Digits(1) * place;
        return ticks;
    }

    int ZoneOffsetSeconds() {
        if (Skip('Z')) return 0;
        const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
        if (sign == 0) return 0;
        // Read in a statement of its own, because C++ does not fix which operand of a sum is
        // evaluated first.
        const int hours = Digits(2);
        return sign * (hours * 3600 + TwoDigitsAfter(':') * 60);
    }
};

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks(std::clamp<std::int64_t>(ticks, 0, lastTick)) {}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& civil) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Checked before the chrono types are built, since those store a month or day in a single byte
    // and cannot hold just any int.
    if (!within(civil.year, 1, 9999) || !within(civil.month, 1, 12) || !within(civil.day, 1, 31) ||
        !within(civil.hour, 0, 23) || !within(civil.minute, 0, 59) || !within(civil.second, 0, 59)) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(civil.year) / civil.month / civil.day;
    // Catches days that their month lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    const std::int64_t day = std::chrono::sys_days(date).time_since_epoch().count() + unixEpochDay;
    return DateTime(day * ticksPerDay + (civil.hour * 3600 + civil.minute * 60 + civil.second) * ticksPerSecond);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(unixEpochDay * ticksPerDay).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{text};
    // Braces evaluate their initialisers from left to right, which the scanner relies on.
    CivilTime civil{.year = in.Digits(4), .month = in.TwoDigitsAfter('-'), .day = in.TwoDigitsAfter('-')};
    std::int64_t adjustment = 0;
    if (in.Skip('T')) {
        civil.hour = in.Digits(2);
        civil.minute = in.TwoDigitsAfter(':');
        civil.second = in.TwoDigitsAfter(':');
        adjustment = in.FractionTicks();
        // An offset is ahead of UTC and so is taken away: 12:00:00+02:00 becomes 10:00:00.
        adjustment -= in.ZoneOffsetSeconds() * ticksPerSecond;
    }
    const auto whole = FromCivil(civil);
    if (!whole || !in.valid || !in.rest.empty()) return std::nullopt;
    // An offset can carry the moment past either end of the range, where the constructor stops it.
    return DateTime(whole->ticks + adjustment);
}

CivilTime DateTime::ToCivil() const {
    const std::chrono::year_month_day date{
        std::chrono::sys_days(std::chrono::days(ticks / ticksPerDay - unixEpochDay))};
    // The second within the day, without its fraction: 3725 becomes 01:02:05 below.
    const auto second = static_cast<int>(ticks % ticksPerDay / ticksPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = second / 3600,
            .minute = second / 60 % 60,
            .second = second % 60};
}

double DateTime::ToUnixSeconds() const {
    return SecondsSince(FromUnixSeconds(0));
}

std::string DateTime::ToRoundTripText() const {
    const CivilTime civil = ToCivil();
    // Seven digits hold a single tick, so Parse gives back exactly the same moment.
    return fmt::format("{}T{:02}:{:02}:{:02}.{:07}Z", ToDayText(), civil.hour, civil.minute, civil.second,
                       ticks % ticksPerSecond);
}

std::string DateTime::ToDayText() const {
    const CivilTime civil = ToCivil();
    return fmt::format("{:04}-{:02}-{:02}", civil.year, civil.month, civil.day);
}

DateTime DateTime::StartOfDay() const {
    // Ticks count from a midnight, so the remainder is the time of day, in UTC.
    return DateTime(ticks - ticks % ticksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    constexpr auto wholeRange = static_cast<double>(lastTick);
    // Clamped before rounding, as a huge or infinite number has no integer to round to. The sum is
    // at most twice the range, which still fits in 64 bits.
    return DateTime(ticks + std::llround(std::clamp(seconds * ticksPerSecond, -wholeRange, wholeRange)));
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Negative when `earlier` is in fact the later one.
    return static_cast<double>(ticks - earlier.ticks) / ticksPerSecond;
}
