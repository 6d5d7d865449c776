/*
 * Draws names from word lists that are split on first use, and draws a birth year that fits the
 * current Persian year. The two are linked by `lastAge`, which the years set and the name reads to
 * decide whether a title is allowed.
 */
#include "modes/shared/iranian_person_generator.h"

#include "engine/scene/world.h"
#include "engine/text/persian_calendar.h"

namespace {

constexpr float titleChance = 0.25f;
constexpr float doubleNameChance = 0.2f;
constexpr double iranHoursAheadOfUtc = 3.5;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

DateTime GetCurrentIranDateTime() {
    // The Persian date turns at midnight in Iran: 20:30 UTC is already 00:00 of the next day
    // there, which can also be the next year.
    return Time().UtcNow().AddHours(iranHoursAheadOfUtc);
}

}  // namespace

std::string IranianPersonGenerator::GetRandomName(bool male, bool allowTitle, bool allowDoubleName) {
    EnsureLoaded();
    const Words& givenNames = male ? maleNames : femaleNames;
    if (givenNames.empty() || lastNames.empty()) return {};

    std::string name;
    // Until the years have been drawn `lastAge` is 0, so with the default minimum of 20 no title
    // is given.
    const bool mayHaveTitle = allowTitle && lastAge >= minimumTitleAge && !titles.empty();
    if (mayHaveTitle && Rng().Chance(titleChance)) name += Rng().Pick(titles) + ' ';
    name += Rng().Pick(givenNames) + ' ';
    if (allowDoubleName && Rng().Chance(doubleNameChance)) name += Rng().Pick(givenNames) + ' ';
    return name + Rng().Pick(lastNames);
}

std::string IranianPersonGenerator::GetBirthDeathYears() {
    const int currentYear = GetCurrentPersianYear();
    // The `+ 1` lets the latest allowed year itself be drawn.
    const int birthYear = Rng().Range(minYear, GetMaxBirthYear(currentYear) + 1);
    lastAge = static_cast<float>(currentYear - birthYear);
    return fmt::format("{} - {}", currentYear, birthYear);
}

void IranianPersonGenerator::EnsureLoaded() {
    // The flag is set on the first call, so texts that are assigned later are not read.
    if (std::exchange(loaded, true)) return;
    titles = ReadLines(titlesFile);
    maleNames = ReadLines(maleNamesFile);
    femaleNames = ReadLines(femaleNamesFile);
    lastNames = ReadLines(lastNamesFile);
}

IranianPersonGenerator::Words IranianPersonGenerator::ReadLines(std::string_view text) {
    Words words;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        if (const std::string_view word = Trimmed(line); !word.empty()) words.emplace_back(word);
        // The extra 1 drops the line break, and `min` covers a last line that has none. A "\r\n"
        // pair yields an empty line in between, which is skipped above.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
    }
    return words;
}

int IranianPersonGenerator::GetCurrentPersianYear() {
    return ToPersianDate(GetCurrentIranDateTime()).year;
}

int IranianPersonGenerator::GetMaxBirthYear(int currentYear) const {
    // In 1404 with a minimum age of 13 the latest year is 1391. The outer `max` keeps the range
    // from turning upside down when `minYear` is later than that.
    return std::max(minYear, std::min(maxYear, currentYear - CeilToInt(minimumAge)));
}
