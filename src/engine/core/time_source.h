#pragma once

#include "engine/core/date_time.h"

/// Where all of the game's clocks come from.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Seconds since some fixed moment; never runs backward.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Seconds that local time is ahead of UTC.
    virtual double LocalOffset() const = 0;
};

/// The machine's clocks and time zone.
class SystemTimeSource final : public TimeSource {
public:
    double Seconds() const override;
    DateTime UtcNow() const override;
    double LocalOffset() const override;
};

/// Clocks that move only when told to, for tests and scripted runs.
class ManualTimeSource final : public TimeSource {
public:
    DateTime calendarStart = *DateTime::FromCivil({2026, 12, 26, 12});  // the date when `Seconds` was 0
    double localOffset = 0;

    void Advance(double seconds) { elapsed += seconds; }
    /// Moves the date alone, as a player does who resets the phone's clock.
    void MoveCalendar(double seconds) { calendarStart = calendarStart.AddSeconds(seconds); }

    double Seconds() const override { return elapsed; }
    DateTime UtcNow() const override { return calendarStart.AddSeconds(elapsed); }
    double LocalOffset() const override { return localOffset; }

private:
    double elapsed = 0;
};
