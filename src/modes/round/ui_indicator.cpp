/*
 * Places UI items over points of the 3D world, by projecting them through the target camera into
 * the local space of t. ShowItem and SetItemPosition put an item wherever its point falls, while
 * GetTrackedPosition keeps it inside the area, moving it to the edge when the point is out of
 * view. Without a camera the world position is read as a screen position and counts as on screen,
 * so the off-screen path can use the camera unchecked.
 */
#include "modes/round/ui_indicator.h"

#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"

namespace {

constexpr float shortestSqrDirection = 0.0001f;

/// How many steps of `step` lead from `from` to the end of the range that lies that way.
float StepsToEdge(float from, float step, float min, float max) {
    // From 10 with a step of -2 and a minimum of 0, this gives (0 - 10) / -2 = 5. A step of 0
    // never arrives, and infinity leaves the choice to the other axis.
    return step == 0 ? infinity : ((step > 0 ? max : min) - from) / step;
}

}  // namespace

Node& UIIndicator::ShowItem(std::string_view prefabName, Vec3 positionIn3DWorld, Vec2 offset) const {
    Node& item = prefab->GetPrefab(prefabName).Create(t->GetNode());
    SetItemPosition(item.Find<UIRect>(), positionIn3DWorld, offset);
    return item;
}

void UIIndicator::SetItemPosition(Handle<UIRect> item, Vec3 positionIn3DWorld, Vec2 offset) const {
    if (item) item->SetAnchoredPosition(GetUIPosition(positionIn3DWorld) + offset);
}

Vec2 UIIndicator::GetUIPosition(Vec3 positionIn3DWorld) const {
    const Handle<Camera> camera = GetTargetCamera();
    return ScreenToUIPosition(camera ? camera->WorldToScreenPoint(positionIn3DWorld) : positionIn3DWorld);
}

Vec2 UIIndicator::ScreenToUIPosition(Vec2 screenPosition) const {
    return t ? t->ScreenToLocal(screenPosition).value_or(Vec2{}) : Vec2{};
}

Vec2 UIIndicator::GetTrackedPosition(const UIRect& item, Vec3 positionIn3DWorld, Vec2 offset, float edgeOffset) const {
    Vec2 position = GetUIPosition(positionIn3DWorld);
    if (IsWorldPositionOnScreen(positionIn3DWorld)) return ClampTrackedPosition(item, position + offset, edgeOffset);

    // What lies behind the camera is projected to the opposite side.
    const bool isBehind = GetTargetCamera()->WorldToViewportPoint(positionIn3DWorld).z < 0;
    // The position is mirrored through the middle of the screen: with the middle at 100, 130
    // becomes 70.
    if (isBehind) position = 2.0f * GetCameraCenterPosition() - position;

    const Vec2 center = GetCenterPosition();
    // A point almost at the centre gives no usable direction, so the item goes toward the lower y
    // edge. A zero direction would multiply 0 by infinity in GetPositionOnEdge.
    const Vec2 direction = SqrLength(position - center) < shortestSqrDirection ? Vec2{0, -1} : position - center;
    return ClampTrackedPosition(item, GetPositionOnEdge(item, center, direction, edgeOffset), edgeOffset);
}

Vec2 UIIndicator::ClampTrackedPosition(const UIRect& item, Vec2 position, float edgeOffset) const {
    const Rect allowed = GetAllowedPositionRect(item, edgeOffset);
    return glm::clamp(position, allowed.min, allowed.max);
}

Rect UIIndicator::GetAllowedPositionRect(const UIRect& item, float edgeOffset) const {
    const Rect area = t->LocalRect();
    const float margin = std::max(edgeOffset, 0.0f);
    const Vec2 size = item.Size() * glm::abs(Vec2(item.GetNode().LocalScale()));

    // The pivot decides how much room each side needs. In an area from 0 to 100 with a margin of
    // 10, an item 20 wide with its pivot at 0.5 may stand from 20 to 80.
    Rect allowed{area.min + margin + size * item.Pivot(), area.max - margin - size * (1.0f - item.Pivot())};
    for (const int i : {0, 1}) {
        // An item too large for an axis is centred on it, since clamping needs a minimum that is
        // not above the maximum.
        if (allowed.max[i] < allowed.min[i]) allowed.min[i] = allowed.max[i] = area.Center()[i];
    }
    return allowed;
}

Vec2 UIIndicator::GetPositionOnEdge(const UIRect& item, Vec2 centerPosition, Vec2 direction, float edgeOffset) const {
    const Rect allowed = GetAllowedPositionRect(item, edgeOffset);
    const Vec2 from = glm::clamp(centerPosition, allowed.min, allowed.max);
    // The smaller count is the edge met first. From (50, 50) along (60, 30), with 20 to 80 allowed
    // on both axes, x needs 0.5 and y needs 1, which gives (80, 65). Starting inside the range
    // keeps both counts from being negative.
    return from + direction * std::min(StepsToEdge(from.x, direction.x, allowed.min.x, allowed.max.x),
                                       StepsToEdge(from.y, direction.y, allowed.min.y, allowed.max.y));
}

Vec2 UIIndicator::GetCenterPosition() const {
    if (!centerT) return t->LocalRect().Center();
    // The position of a UI node is taken as a screen position already; that of any other node must
    // first go through the camera.
    return centerT->Find<UIRect>() ? ScreenToUIPosition(centerT->Position()) : GetUIPosition(centerT->Position());
}

Vec2 UIIndicator::GetCameraCenterPosition() const {
    return ScreenToUIPosition(ScreenSize() / 2.0f);
}

bool UIIndicator::IsWorldPositionOnScreen(Vec3 worldPosition) const {
    const Handle<Camera> camera = GetTargetCamera();
    return !camera || IsInsideCamera(camera->WorldToViewportPoint(worldPosition));
}

bool UIIndicator::IsInsideCamera(Vec3 viewportPosition) {
    // The depth is checked too, because a point behind the camera can still be projected into the
    // unit square.
    return viewportPosition.z > 0 && Rect{{0, 0}, {1, 1}}.Contains(viewportPosition);
}
