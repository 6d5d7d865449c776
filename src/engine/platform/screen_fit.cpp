/*
 * Fits a portrait picture into a window of any shape and maps window points to screen units.
 * `Parse` yields a size only if both sides are valid; the constructor works out the picture and
 * its bars, which `ToScreen` then takes off.
 */
#include "engine/platform/screen_fit.h"

#include <charconv>

#include "engine/scene/world.h"

namespace {

std::optional<int> ParseSide(std::string_view text) {
    constexpr int shortest = 64;
    constexpr int longest = 8192;
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number must fill the text, so "960x2", left over from "540x960x2", fails.
    const bool valid = error == std::errc{} && end == text.end() && side >= shortest && side <= longest;
    return valid ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(PixelSize{*width, *height}) : std::nullopt;
}

ScreenFit::ScreenFit(PixelSize window) : window(window) {
    constexpr double narrowest = 0.45;
    constexpr double widest = 0.75;
    // A 1920x1080 window gives a picture 810 wide (1080 * 0.75) and a left bar of 555.
    picture.width = std::max(1, std::min(window.width, RoundToInt(window.height * widest)));
    picture.height = std::max(1, std::min(window.height, RoundToInt(window.width / narrowest)));
    left = (window.width - picture.width) / 2;
    bottom = (window.height - picture.height) / 2;
    screenSize = {World::screenWidth, World::screenWidth * picture.height / picture.width};
}

Vec2 ScreenFit::ToScreen(Vec2 share) const {
    // Flips y to run upwards; points in the bars land outside the screen, below 0 or past its
    // size.
    const Vec2 pixel{share.x * window.width - left, (1 - share.y) * window.height - bottom};
    return pixel * (World::screenWidth / picture.width);
}
