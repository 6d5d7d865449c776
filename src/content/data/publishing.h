#pragma once

#include <array>

/// What the publisher fills in for a release.
namespace publishing {

// With no key the game shows no ads.
inline constexpr const char* adAppKey = "";
inline constexpr const char* interstitialZoneId = "";
inline constexpr const char* rewardedZoneId = "";

// A button with an empty link opens nothing.
inline constexpr const char* instaURL = "";
inline constexpr const char* telegramURL = "";
inline constexpr const char* rubicaURL = "";
inline constexpr const char* baleURL = "";
inline constexpr const char* eitaURL = "";
inline constexpr const char* firstStoreURL = "";
inline constexpr const char* secondStoreURL = "";

/// The taps in each group of the shop's hidden gesture. Change it for a release, and keep it out of the log.
inline constexpr std::array secretGestureTaps{4, 2, 5};

}  // namespace publishing
