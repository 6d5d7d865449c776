#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/node.h"

class PrefabsSO;
class SpriteRenderer;

/// Hands the object back to the template of that name. With no registry or no name it is destroyed instead.
void ReleaseOrDestroy(Node& object, PrefabsSO* prefab, std::string_view prefabName);

/// Hands an object back to the template that it was made from.
class SelfRelease : public Component {
public:
    Handle<Node> objectToDisable;
    PrefabsSO* prefab = nullptr;
    std::string prefabName;

protected:
    void Release();
};

/// Releases when the particle system on its node has stopped.
class ParticleDie : public SelfRelease {
protected:
    void OnWake() override;
};

/// Each time it is enabled: fades its sprite out over a second and releases, or with no sprite waits and releases.
class PrefabDie : public SelfRelease {
public:
    float dieTime = 1;  // seconds, scaled
    Handle<SpriteRenderer> spriteRenderer;

protected:
    void OnEnable() override;

private:
    Routine WaitAndRelease();
    Routine FadeAndRelease(Color color);
};
