#pragma once

#include "engine/core/date_time.h"

struct PersianDate {
    int year = 1;
    int month = 1;
    int day = 1;

    bool operator==(const PersianDate&) const = default;
};

/// The solar Hijri date on which a moment falls. No time zone is applied: add the offset first.
PersianDate ToPersianDate(DateTime moment);
