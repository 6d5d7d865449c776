/*
 * Takes elapsed time from the steady clock, which setting the date does not disturb, and the
 * calendar from the system clock and time zone.
 */
#include "engine/core/time_source.h"

#include <chrono>
#include <ctime>

namespace {

template <class Clock>
double SecondsOn() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

double SystemTimeSource::Seconds() const {
    return SecondsOn<std::chrono::steady_clock>();
}

DateTime SystemTimeSource::UtcNow() const {
    return DateTime::FromUnixSeconds(SecondsOn<std::chrono::system_clock>());
}

double SystemTimeSource::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // A zone one hour ahead gives 3600; a failed conversion gives 0, as for UTC.
    return localtime_r(&now, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}
