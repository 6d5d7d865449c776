#pragma once

#include <cstdint>

#include "engine/scene/node.h"

class DrawList;

/// A component that is seen while it is enabled.
class Renderer : public Component {
public:
    /// Hands over what it shows this frame, if it is in view. It must change nothing in the world.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    std::size_t listIndex = 0;
};
