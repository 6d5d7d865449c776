/*
 * Lets ICU's Persian calendar, set to UTC, split a moment into year, month and day.
 */
#include "engine/text/persian_calendar.h"

#include <memory>
#include <stdexcept>

#include <unicode/ucal.h>

PersianDate ToPersianDate(DateTime moment) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCalendar, decltype(&ucal_close)> calendar(
        ucal_open(u"UTC", -1, "fa_IR@calendar=persian", UCAL_DEFAULT, &status), &ucal_close);
    ucal_setMillis(calendar.get(), moment.ToUnixSeconds() * 1000, &status);

    const auto field = [&](UCalendarDateFields name) { return ucal_get(calendar.get(), name, &status); };
    // ICU counts months from 0.
    const PersianDate date{field(UCAL_YEAR), field(UCAL_MONTH) + 1, field(UCAL_DATE)};
    // ICU calls do nothing once `status` holds a failure, so one check at the end covers them all.
    if (U_FAILURE(status)) throw std::runtime_error(std::string("No Persian calendar: ") + u_errorName(status));
    return date;
}
