#pragma once

#include "engine/scene/component.h"
#include "foundation/gyro/dead_flag.h"
#include "foundation/variables/variable.h"

/// The flags that all components of one character share.
class CharacterVariables final : public Component, public IDeadFlag {
public:
    Variable<bool> isInitialized;
    Variable<bool> isDead;

    bool IsDead() const override { return isDead.Value(); }
    void SetDead(bool value) { isDead.SetValue(value); }

    /// A character that has no flags counts as alive.
    static bool SayDead(const Handle<CharacterVariables>& variables) { return variables && variables->IsDead(); }
};
