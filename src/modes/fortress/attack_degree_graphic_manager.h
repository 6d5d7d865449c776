#pragma once

#include "engine/scene/node.h"
#include "foundation/save/game_level_settings_so.h"

/// Shows the markings of the sector from which this difficulty's enemies come.
class AttackDegreeGraphicManager : public Component {
public:
    static inline Handle<AttackDegreeGraphicManager> Instance;

    // Each is optional.
    Handle<Node> attackGraphics60Degree;
    Handle<Node> attackGraphics120Degree;
    Handle<Node> attackGraphics180Degree;
    Handle<Node> attackGraphics360Degree;

    void Initialize(GameDifficultyType difficulty) const;

protected:
    void OnWake() override { Instance = this; }
};
