/*
 * Maps enum values to names by position. A value outside the table gives its number as text, so 19
 * as a GameType gives "19".
 */
#include "foundation/save/game_level_settings_so.h"

#include <span>

namespace {

std::string NameAt(std::span<const char* const> names, int index) {
    return index >= 0 && index < std::ssize(names) ? names[index] : std::to_string(index);
}

}  // namespace

std::string NameOf(GameType type) {
    // The order must follow the enum. The size is fixed, so a name left out would compile as a
    // null pointer at the end, which cannot be made into a string.
    static constexpr std::array<const char*, gameTypeCount> names{
        "Sniper",  "Tank",     "Soldier",  "Missile",      "Police",  "AntiAircraft", "Football",
        "Hunter",  "Billiard", "Commando", "Archer",       "MiniGun", "Drone",        "Teacher",
        "Shotgun", "Jedi",     "Fishing",  "DailyMission", "Zombie"};
    return NameAt(names, static_cast<int>(type));
}

std::string NameOf(GameDifficultyType difficulty) {
    static constexpr std::array names{"Easy", "Normal", "Hard", "Expert"};
    return NameAt(names, static_cast<int>(difficulty));
}
