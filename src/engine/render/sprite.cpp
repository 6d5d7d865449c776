/*
 * Reads the size of an SVG drawing out of its opening tag and turns the drawing into pixels only
 * when a texture is asked for. Copies of a sprite point at one block of state, so a texture made
 * through one copy serves the others. A sprite made from finished pixels keeps its single texture
 * and skips all scaling.
 */
#include "engine/render/sprite.h"

#include <cstdlib>
#include <map>

#include <fmt/core.h>

#include "engine/core/assets.h"

struct Sprite::Shared {
    std::string name;
    Vec2 size;
    SpriteBorders borders;
    std::string svg;
    Texture fixed;
    std::map<int, Texture> steps;
};

namespace {

constexpr float stepsPerOctave = 2;
constexpr float tolerableStretch = 1.04f;
constexpr float smallestSide = 16;  // pixels
constexpr float largestSide = 2048;

/// The `position`th number in an attribute of the opening tag; 0 when there is none.
float NumberIn(const std::string& tag, const std::string& attribute, int position = 0) {
    // The space in front keeps "width" from matching inside "stroke-width".
    const std::size_t at = tag.find(" " + attribute + "=");
    if (at == std::string::npos) return 0;
    char* cursor = const_cast<char*>(tag.c_str()) + std::min(at + attribute.size() + 3, tag.size());
    float number = 0;
    for (int i = 0; i <= position; ++i) number = std::strtof(cursor, &cursor);
    return number;
}

Vec2 SizeOfSvg(const std::string& svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos) return {};
    std::string tag = svg.substr(start, svg.find('>', start) - start);
    // Makes a line break before an attribute count as the space that NumberIn looks for, and lets
    // strtof pass the commas of viewBox="0,0,64,32".
    std::replace_if(tag.begin(), tag.end(), [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');
    const Vec2 stated{NumberIn(tag, "width"), NumberIn(tag, "height")};
    return stated.x > 0 && stated.y > 0 ? stated : Vec2{NumberIn(tag, "viewBox", 2), NumberIn(tag, "viewBox", 3)};
}

}  // namespace

Sprite::Sprite(std::string assetName, SpriteBorders borders) {
    std::string svg = ReadAsset(assetName);
    const Vec2 size = SizeOfSvg(svg);
    // Put as a negation so that a NaN is refused too.
    if (!(size.x > 0 && size.y > 0)) throw AssetError(fmt::format("{} is not a drawing with a size.", assetName));
    shared = std::make_shared<Shared>(std::move(assetName), size, borders, std::move(svg));
}

Sprite::Sprite(std::string name, Texture texture, Vec2 size, SpriteBorders borders)
    : shared(std::make_shared<Shared>(
          Shared{.name = std::move(name), .size = size, .borders = borders, .fixed = std::move(texture)})) {}

const std::string& Sprite::Name() const {
    static const std::string none;
    return shared ? shared->name : none;
}

Vec2 Sprite::Size() const {
    return shared ? shared->size : Vec2{};
}

SpriteBorders Sprite::Borders() const {
    return shared ? shared->borders : SpriteBorders{};
}

Texture Sprite::TextureFor(float pixelsPerUnit) const {
    if (!shared) return {};
    if (shared->svg.empty()) return shared->fixed;

    const float longSide = std::max(shared->size.x, shared->size.y);
    const float wanted = Clamp(pixelsPerUnit, smallestSide / longSide, largestSide / longSide);
    // Rounds up to a step, but lets a step be stretched by 4%: for a 64-unit drawing, 2.05 gives
    // log2(2.05 / 1.04) * 2 = 1.96, so step 2, with 2 pixels to a unit.
    const int step = CeilToInt(std::log2(wanted / tolerableStretch) * stepsPerOctave);
    // Stays empty if the rendering below throws, so the next call tries again.
    Texture& texture = shared->steps[step];
    if (texture) return texture;

    // Rounding up to a step can pass the largest side, hence the second limit.
    const Vec2 pixels = shared->size * std::min(std::exp2(step / stepsPerOctave), largestSide / longSide);
    try {
        texture = Texture(Bitmap::FromSvg(shared->svg, CeilToInt(pixels.x), CeilToInt(pixels.y)));
    } catch (const std::runtime_error& error) {
        throw AssetError(fmt::format("{}: {}", shared->name, error.what()));
    }
    return texture;
}
