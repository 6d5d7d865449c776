#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Invents the person whom a results screen remembers: a full name and two years of the Persian calendar.
class IranianPersonGenerator {
public:
    // The texts of the word lists, one word a line. They are read when the first name is asked for.
    std::string titlesFile;
    std::string maleNamesFile;
    std::string femaleNamesFile;
    std::string lastNamesFile;
    int minYear = 1330;  // of birth
    int maxYear = 1405;
    float minimumAge = 13;
    float minimumTitleAge = 20;

    /// Empty when there are no given names or no surnames. A title goes by the age in the last `GetBirthDeathYears`,
    /// so ask for the years first.
    std::string GetRandomName(bool male, bool allowTitle, bool allowDoubleName);
    /// "1405 - 1370": this year, then the year of birth.
    std::string GetBirthDeathYears();

private:
    using Words = std::vector<std::string>;

    void EnsureLoaded();
    static Words ReadLines(std::string_view text);
    static int GetCurrentPersianYear();
    int GetMaxBirthYear(int currentYear) const;

    Words titles;
    Words maleNames;
    Words femaleNames;
    Words lastNames;
    bool loaded = false;
    float lastAge = 0;
};
