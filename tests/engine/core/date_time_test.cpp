/*
 * Checks that stored dates are read into UTC or refused, and that sums stop at the calendar's ends
 * instead of overflowing.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

TEST(DateTimeTest, ReadsStoredDatesAsUtc) {
    // Subtracting +03:30 may cross into the previous year, as in the third case; before year 1
    // there is nothing, so the fourth stays at the start.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-26", "2026-12-26T00:00:00.0000000Z"},
        {"2024-02-29T23:59:59.1234567Z", "2024-02-29T23:59:59.1234567Z"},
        {"2027-01-01T01:00:00.5+03:30", "2026-12-31T21:30:00.5000000Z"},
        {"0001-01-01T00:00:00+03:30", "0001-01-01T00:00:00.0000000Z"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [text, utc] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToRoundTripText(), utc);

    for (const char* broken :
         {"", "soon", "2026-02-29", "0000-01-01", "2026-12-26T24:00:00Z", "2026-12-26T12:00", "2026-12-26 "}) {
        EXPECT_FALSE(DateTime::Parse(broken)) << broken;
    }
}

TEST(DateTimeTest, SumsStopAtTheEndsOfTheCalendar) {
    const DateTime epoch = DateTime::FromUnixSeconds(0);
    EXPECT_EQ(epoch.AddDays(365).ToDayText(), "1971-01-01");
    EXPECT_EQ(epoch.AddSeconds(1e30).ToDayText(), "9999-12-31");
    // A default DateTime is the first moment of the calendar.
    EXPECT_EQ(epoch.AddSeconds(-1e30), DateTime{});
}
