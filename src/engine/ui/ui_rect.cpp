/*
 * Turns anchors, pivot and size delta into a node position and a size, and converts points between
 * the node's space and the screen. The position lives in the node's transform; the anchor point
 * and size are cached here. Readers first call FollowParentChange, which measures again under a
 * new parent. New anchors or sizes go through Place and LayOut, which measure, move the node and
 * then lay out the rectangles below it.
 */
#include "engine/ui/ui_rect.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

void UIRect::Place(const Placement& placement) {
    anchorMin = placement.anchorMin;
    anchorMax = placement.anchorMax;
    pivot = placement.pivot;
    sizeDelta = placement.size;
    LayOut(placement.position);
}

Vec2 UIRect::AnchoredPosition() const {
    FollowParentChange();
    const Vec2 local = GetNode().LocalPosition();
    // The sum is formed just as SetAnchoredPosition forms it, so an exact comparison can tell
    // whether the node was moved since.
    return local == anchorPoint + lastSetPosition ? lastSetPosition : local - anchorPoint;
}

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    // AnchoredPosition is read before Place overwrites the anchors, so the offset is the one from
    // the old anchor point.
    Place({min, max, pivot, AnchoredPosition(), sizeDelta});
}

void UIRect::SetSizeDelta(Vec2 delta) {
    Place({anchorMin, anchorMax, pivot, AnchoredPosition(), delta});
}

void UIRect::SetAnchoredPosition(Vec2 position) {
    FollowParentChange();
    lastSetPosition = position;
    GetNode().SetLocalPosition({anchorPoint + position, GetNode().LocalPosition().z});
}

Vec2 UIRect::Size() const {
    FollowParentChange();
    return size;
}

Rect UIRect::LocalRect() const {
    const Vec2 extent = Size();
    // A pivot of 0.25 on a width of 100 gives x from -25 to 75.
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Rect UIRect::ScreenRect() const {
    const Rect local = LocalRect();
    if (IsInWorld()) {
        const Handle<Camera> camera = Camera::Main();
        if (!camera) return {};
        // Starts inside out, so that the first corner sets both ends.
        Rect box{Vec2{infinity}, Vec2{-infinity}};
        for (const Vec2& corner :
             {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
            const Vec3 seen = camera->WorldToScreenPoint(GetNode().TransformPoint({corner, 0}));
            if (seen.z <= 0) return {};
            box = {glm::min(box.min, Vec2(seen)), glm::max(box.max, Vec2(seen))};
        }
        return box;
    }
    // A negative size is flattened to nothing here, so that the bounds are not handed over with
    // their ends reversed.
    const Bounds box = Bounds{{local.min, 0}, {glm::max(local.min, local.max), 0}}.Transformed(GetNode().WorldMatrix());
    return {box.min, box.max};
}

std::optional<UIRect::RayHit> UIRect::HitByRay(const Ray& ray) const {
    const Mat4& matrix = GetNode().WorldMatrix();
    const Vec3 across = matrix[0];
    const Vec3 up = matrix[1];
    const Vec3 normal = Cross(across, up);
    const float area = Dot(normal, normal);
    const float approach = Dot(normal, ray.direction);
    // Written as a negation so that NaN is turned away too, along with a node scaled flat.
    if (!(area > 0) || approach == 0) return std::nullopt;
    const float distance = Dot(normal, Vec3(matrix[3]) - ray.origin) / approach;
    if (!(distance >= 0)) return std::nullopt;
    const Vec3 offset = ray.At(distance) - Vec3(matrix[3]);
    // Solves offset = x * across + y * up. With across (2,0,0), up (0,2,0) and offset (3,1,0), the
    // normal is (0,0,4), the area 16 and the point (1.5, 0.5).
    return RayHit{{Dot(Cross(offset, up), normal) / area, Dot(Cross(across, offset), normal) / area}, distance};
}

std::optional<Vec2> UIRect::ScreenToLocal(Vec2 screenPoint) const {
    if (IsInWorld()) {
        const Handle<Camera> camera = Camera::Main();
        const auto hit = camera ? HitByRay(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
        return hit ? std::optional(hit->point) : std::nullopt;
    }
    const Mat4& matrix = GetNode().WorldMatrix();
    const Vec2 across = matrix[0];
    const Vec2 up = matrix[1];
    const Vec2 offset = screenPoint - Vec2(matrix[3]);
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };

    // Keeps its sign, so a mirrored node, whose area is negative, still gives the right point.
    const float area = cross(across, up);
    if (std::abs(area) < 1e-6f) return std::nullopt;
    return Vec2{cross(offset, up), cross(across, offset)} / area;
}

bool UIRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

bool UIRect::IsInWorld() const {
    FollowParentChange();
    return inWorld;
}

Handle<UIRect> UIRect::ParentRect() const {
    FollowParentChange();
    return parentRect;
}

void UIRect::LayOutBelow(const Node& node) {
    for (const Node* child : node.Children()) {
        if (const Handle<UIRect> rect = child->Find<UIRect>()) {
            // The offset is read against the old anchor point before LayOut measures the new one,
            // so it survives a change of the parent's size. LayOut then goes on to the children of
            // this rectangle.
            rect->LayOut(rect->AnchoredPosition());
        } else {
            LayOutBelow(*child);
        }
    }
}

/// Nodes do not announce a new parent. The node stays where that move left it, and its anchors are measured anew.
void UIRect::FollowParentChange() const {
    Node* parent = GetNode().Parent();
    // A first call on a node without a parent would look unchanged by the parent alone, hence the
    // flag.
    if (measured && parentNode.Get() == parent) return;
    measured = true;
    parentNode = parent;
    parentRect = parent ? parent->FindInParents<UIRect>() : nullptr;
    inWorld = false;
    for (const Node* node = &GetNode(); node && !inWorld; node = node->Parent()) {
        const Handle<Canvas> canvas = node->Find<Canvas>();
        inWorld = canvas && canvas->space == CanvasSpace::World;
    }
    MeasureIn(ParentArea());
}

Rect UIRect::ParentArea() const {
    // A canvas in the world is laid out about its own node.
    if (!parentRect) return inWorld ? Rect{} : Rect{{}, ScreenSize()};
    return parentRect->LocalRect();
}

void UIRect::MeasureIn(const Rect& area) const {
    // In a parent from 0 to 200, anchors 0.25 and 0.75, pivot 0.5 and a delta of -20 give a span
    // of 100, an anchor point at 100 and a size of 80.
    const Vec2 span = (anchorMax - anchorMin) * area.Size();
    anchorPoint = area.min + anchorMin * area.Size() + span * pivot;
    size = span + sizeDelta;
}

void UIRect::LayOut(Vec2 position) {
    FollowParentChange();
    // Measured even under the same parent, whose size may have changed, as may the anchors. The
    // children come last because they are laid out in the new size.
    MeasureIn(ParentArea());
    SetAnchoredPosition(position);
    LayOutBelow(GetNode());
}

UIRect& AddRect(Node& node, const Placement& placement) {
    return node.Add<UIRect>([&](UIRect& rect) { rect.Place(placement); });
}

Node& AddElement(Node& parent, std::string name, const Placement& placement) {
    return AddRect(parent.AddChild(std::move(name)), placement).GetNode();
}
