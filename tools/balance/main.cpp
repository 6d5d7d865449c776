// Plays many rounds with the bot and prints how long they last, what they earn and how soon the daily tasks fall;
// with `tank`, `zombie` or `football`, that mode's rounds instead. Each mode's trials live in a file of their own.

#include <cstdlib>

#include "drive/driver.h"
#include "trials.h"

int main(int count, char** arguments) try {
    const std::string_view only = count > 1 ? arguments[1] : "";
    if (count > 2 || (!only.empty() && only != "rounds" && only != "tasks" && only != "tank" && only != "zombie" &&
                      only != "football")) {
        throw FatalError("Usage: tulvarin-balance [rounds | tasks | tank | zombie | football]");
    }
    if (only == "tank") {
        balance::ReportTank();
    } else if (only == "zombie") {
        balance::ReportZombie();
    } else if (only == "football") {
        balance::ReportFootball();
    } else {
        balance::ReportFortress(only);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
