#pragma once

#include "engine/ui/graphic.h"

class IntSO;

/// What a shot fired now would fly at.
struct ScopeTarget {
    Handle<Node> hitT;     // unset: nothing
    bool canBeHit = true;  // false for an enemy in cover
};

/// A hero whose aim the scope follows.
class IScopeHero {
public:
    virtual ~IScopeHero() = default;

    virtual bool IsAiming() const = 0;
    /// The node that carries the camera he aims through.
    virtual Handle<Node> AimCameraT() const = 0;
    virtual ScopeTarget GetAimTarget() const = 0;
};

/// The reticle. By the warning-symbol setting it is hidden (up to 1), rests in place (2), or glides to the hero's
/// target and shows by its colour whether that can be hit (from 3).
class UIScope final : public Component {
public:
    const IntSO* showSymbols = nullptr;
    Handle<IScopeHero> hero;  // found in the scene when unset
    Handle<UIRect> scopeT;
    float scopeMoveSpeed = 12;  // per unscaled second
    Handle<UIRect> scopeImage;  // holds the graphic that is tinted
    Color normalColor = colors::white;
    Color hitColor{0, 1, 0};
    Color coverColor{1, 0, 0};

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    bool FollowAim();
    bool MoveScopeToTarget(const Node& target);
    void ResetScope();
    void SetScopeColor(Color color) const;
    float GlideShare() const;

    Vec2 initialPos;
    Handle<Graphic> scopeGraphic;
};
