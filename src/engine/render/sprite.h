#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/texture.h"

/// The margins of a sprite that keep their size when it is stretched, in the units of its natural size.
struct SpriteBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr SpriteBorders All(float width) { return {width, width, width, width}; }
    bool operator==(const SpriteBorders&) const = default;
};

/// A drawing that is turned into pixels as finely as the screen needs. Copies share it, and it needs no GL.
class Sprite {
public:
    Sprite() = default;
    /// From an asset such as "sprites/coin.svg", whose width and height are screen units. Throws `AssetError`.
    explicit Sprite(std::string assetName, SpriteBorders borders = {});
    /// From pixels that exist already; `size` is in screen units.
    Sprite(std::string name, Texture texture, Vec2 size, SpriteBorders borders = {});

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Sprite&) const = default;

    // An unset sprite has no name, size, borders or texture.
    const std::string& Name() const;
    /// The natural size, in screen units.
    Vec2 Size() const;
    SpriteBorders Borders() const;

    /// The picture with at least this many pixels to a unit of its natural size. It comes in steps of half an octave,
    /// each made once and kept, so ask for the size at rest and not for that of a passing animation.
    Texture TextureFor(float pixelsPerUnit) const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};
