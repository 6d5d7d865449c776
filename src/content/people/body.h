#pragma once

#include "content/kits/models.h"

/// What sets one person's body apart from another's, before any gear.
struct Looks {
    Color skin;
    Color hair;
    Color shirt;
    Color trousers;
    Color belt;
    Color boots;
    Color hands;
    float bulk = 1;  // thickens the trunk and the limbs
    bool hasRolledSleeves = false;
    float frown = 0.5f;   // 0 to 1
    bool hasHead = true;  // off under gear that hides all of it
};

/// The humanoid's skin, with a head that is left flat on top for a hat, bound to `HumanoidSkeleton`.
Form Body(const Looks& looks, Detail detail);

// For gear

/// Takes a form that is modelled in a bone's own space to that bone, and binds it there.
Form WornOn(int bone, const Form& form);
/// Binds a form that lies on the trunk, in the model's space, so that it bends with the spine.
Form WornOnTrunk(const Form& form);
/// Fills out the corners of a round form, as those of the head are.
Form Squared(const Form& form, float radius);
/// A flat shape of (x, y) points in the head's space, lying on the face. Higher layers cover lower ones.
Form OnFace(const std::vector<Vec2>& outline, Color color, int layer = 1);
