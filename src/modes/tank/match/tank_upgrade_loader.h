#pragma once

#include "engine/scene/component.h"

namespace Tulvarin::TankMode {

struct TankProgressSO;
struct TankUpgradeSetSO;

/// Loads the tank's upgrade levels and records in a scene that shows them, each time it is enabled.
class TankUpgradeLoader final : public Component {
public:
    const TankUpgradeSetSO* upgrades = nullptr;
    const TankProgressSO* progress = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace Tulvarin::TankMode
