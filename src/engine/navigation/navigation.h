#pragma once

#include <vector>

#include "engine/scene/system.h"

class NavAgent;

/// Moves the enabled agents once a frame, as soon as the scene has a scanned graph.
class Navigation final : public System {
public:
    void OnPhase(Phase phase) override;

private:
    friend class NavAgent;

    std::vector<NavAgent*> agents;
};
