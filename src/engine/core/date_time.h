#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A moment in the years 1 to 9999 of the Gregorian calendar, to 100 ns. Sums stop at the ends of that range.
class DateTime {
public:
    /// The earliest moment.
    DateTime() = default;

    /// None when there is no such date or time.
    static std::optional<DateTime> FromCivil(const CivilTime& civil);
    static DateTime FromUnixSeconds(double seconds);

    /// Reads "2026-12-26", optionally followed by "T12:00:00", a fraction, and "Z" or an offset. The result is UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    CivilTime ToCivil() const;
    double ToUnixSeconds() const;
    /// "2026-12-26T12:00:00.0000000Z"
    std::string ToRoundTripText() const;
    /// "2026-12-26"
    std::string ToDayText() const;

    DateTime StartOfDay() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks);

    std::int64_t ticks = 0;
};
