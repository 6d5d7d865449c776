#pragma once

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

class PrefabsSO;

/// Maps points of the world onto an area of the screen, and keeps markers inside that area: a point out of view is
/// marked on its edge. Positions are in the area's own space, so markers are anchored at its pivot.
class UIIndicator final : public Component {
public:
    static inline Handle<UIIndicator> Instance;

    PrefabsSO* prefab = nullptr;
    Handle<Camera> cam;  // the main camera when unset
    Handle<UIRect> t;    // the area
    /// Where directions to the edge start, on screen or in the world. The area's centre when unset.
    Handle<Node> centerT;

    /// Makes a marker from a template, over the point and not yet held inside the area.
    Node& ShowItem(std::string_view prefabName, Vec3 positionIn3DWorld, Vec2 offset) const;
    void SetItemPosition(Handle<UIRect> item, Vec3 positionIn3DWorld, Vec2 offset) const;

    Vec2 GetUIPosition(Vec3 positionIn3DWorld) const;
    Vec2 ScreenToUIPosition(Vec2 screenPosition) const;
    /// Over a point in view, moved by `offset`; for any other, on the edge in its direction.
    Vec2 GetTrackedPosition(const UIRect& item, Vec3 positionIn3DWorld, Vec2 offset, float edgeOffset) const;
    Vec2 ClampTrackedPosition(const UIRect& item, Vec2 position, float edgeOffset) const;
    /// Where the item's pivot may stand for all of it to keep `edgeOffset` from the area's edges.
    Rect GetAllowedPositionRect(const UIRect& item, float edgeOffset) const;
    /// Where a ray leaves the allowed rectangle.
    Vec2 GetPositionOnEdge(const UIRect& item, Vec2 centerPosition, Vec2 direction, float edgeOffset) const;
    Vec2 GetCenterPosition() const;
    Vec2 GetCameraCenterPosition() const;

    /// Without a camera every point is.
    bool IsWorldPositionOnScreen(Vec3 worldPosition) const;
    static bool IsInsideCamera(Vec3 viewportPosition);
    Handle<Camera> GetTargetCamera() const { return cam ? cam : Camera::Main(); }

protected:
    void OnWake() override { Instance = this; }
};
