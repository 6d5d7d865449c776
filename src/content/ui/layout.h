#pragma once

#include "engine/ui/ui_rect.h"

/// Which canvas lies over which.
namespace depths {
inline constexpr int page = 0;
inline constexpr int hint = 5;
inline constexpr int hud = 5;
inline constexpr int screen = 10;  // a briefing, the results, the pause menu
inline constexpr int window = 20;
inline constexpr int balance = 30;
inline constexpr int rewards = 50;
inline constexpr int notice = 90;  // over play, under the loading overlay
inline constexpr int loading = 100;
}  // namespace depths

/// As wide as the parent but for `margin` on both sides, `gap` below its top.
inline Placement TopBand(float gap, float height, float margin = 0) {
    return {anchors::topLeft, anchors::topRight, anchors::center, {0, -gap - height / 2}, {-2 * margin, height}};
}

inline Placement BottomBand(float gap, float height, float margin = 0) {
    return {anchors::bottomLeft, anchors::bottomRight, anchors::center, {0, gap + height / 2}, {-2 * margin, height}};
}

/// `gap` from the parent's right edge, where a row begins, and `rise` above its middle.
inline Placement FromRight(float gap, Vec2 size, float rise = 0) {
    return At(anchors::right, {-gap - size.x / 2, rise}, size);
}

inline Placement FromLeft(float gap, Vec2 size, float rise = 0) {
    return At(anchors::left, {gap + size.x / 2, rise}, size);
}

/// One of `count` equal columns, counted from the right, with `gap` between neighbours and half of it at the ends.
inline Placement Column(int index, int count, float gap = 0) {
    const float width = 1 / static_cast<float>(count);
    const float right = 1 - static_cast<float>(index) * width;
    return {{right - width, 0}, {right, 1}, anchors::center, {}, {-gap, 0}};
}

/// Hands out the rows of a list, from the top of the parent down.
class Rows {
public:
    static constexpr float usualGap = 14;

    explicit Rows(float gap = usualGap, float top = 0) : gap(gap), top(top) {}

    /// The room that so many equal rows take.
    float HeightOf(std::size_t count, float height) const { return static_cast<float>(count) * (height + gap) - gap; }

    Placement Next(float height, float margin = 0) {
        const Placement row = TopBand(top, height, margin);
        top += height + gap;
        return row;
    }

private:
    float gap;
    float top;
};
