#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/node.h"

/// Points of a rectangle, as shares of its width and height from the bottom left.
namespace anchors {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchors

/// Where a rectangle lies in its parent's.
struct Placement {
    Vec2 anchorMin = anchors::center;
    Vec2 anchorMax = anchors::center;
    Vec2 pivot = anchors::center;  // the point of itself that its node stands on, and scales and turns about
    Vec2 position;                 // of the pivot, from the anchors
    Vec2 size;                     // beyond the span of the anchors
};

/// A fixed size, with the pivot at `position` from one point of the parent.
inline Placement At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = anchors::center) {
    return {anchor, anchor, pivot, position, size};
}

inline Placement Centered(Vec2 size, Vec2 position = {}) {
    return At(anchors::center, position, size);
}

/// Fills the parent but for a margin on each side.
inline Placement Stretched(float left, float bottom, float right, float top) {
    return {
        {0, 0}, {1, 1}, anchors::center, Vec2{left - right, bottom - top} / 2.0f, -Vec2{left + right, bottom + top}};
}

inline Placement Stretched(float margin = 0) {
    return Stretched(margin, margin, margin, margin);
}

/// The rectangle of an interface node, laid out in that of the nearest ancestor that has one, or else in the screen.
///
/// The node's own transform stays in charge: its world position is the pivot's place on the screen, in screen units,
/// and moving, scaling, turning or shaking the node does the same to the rectangle. Every change shows at once.
class UIRect final : public Component {
public:
    void Place(const Placement& placement);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const;
    /// The size beyond the span of the anchors: the whole size when they are one point.
    Vec2 SizeDelta() const { return sizeDelta; }

    // Each of these keeps the other values, so the rectangle may move.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);

    /// Before the node's scale.
    Vec2 Size() const;
    /// In the node's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The upright box around it on the screen; on a canvas in the world, as the main camera shows it, and empty when
    /// part of it is behind the camera or there is no camera.
    Rect ScreenRect() const;

    struct RayHit {
        Vec2 point;      // in the node's own space
        float distance;  // along the ray
    };
    /// Where a ray ahead meets the node's own plane; none when it runs along the plane.
    std::optional<RayHit> HitByRay(const Ray& ray) const;

    /// The point of the node's own plane that shows at a screen point; none when the plane is seen edge on. On a
    /// canvas in the world, the point on the ray through it from the main camera.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// On a canvas that stands in the world.
    bool IsInWorld() const;

    /// The rectangle that this one is laid out in; unset when that is the screen.
    Handle<UIRect> ParentRect() const;

    /// Lays out afresh all rectangles below a node whose space has changed.
    static void LayOutBelow(const Node& node);

private:
    void FollowParentChange() const;
    Rect ParentArea() const;
    void MeasureIn(const Rect& area) const;
    void LayOut(Vec2 position);

    Vec2 anchorMin = anchors::center;
    Vec2 anchorMax = anchors::center;
    Vec2 pivot = anchors::center;
    Vec2 sizeDelta;
    Vec2 lastSetPosition;  // answered for as long as the node stays there, so that it reads back without rounding

    mutable bool measured = false;
    mutable bool inWorld = false;
    mutable Handle<Node> parentNode;
    mutable Handle<UIRect> parentRect;
    mutable Vec2 anchorPoint;  // in the parent's space
    mutable Vec2 size;
};

/// Gives the node itself a rectangle: for the top node of a template.
UIRect& AddRect(Node& node, const Placement& placement);
/// A new child with a rectangle. Later children are drawn over earlier ones.
Node& AddElement(Node& parent, std::string name, const Placement& placement = Stretched());

inline UIRect& RectOf(const Node& node) {
    return node.Get<UIRect>();
}
