#pragma once

#include "modes/shared/gun.h"

/// What a character carries.
class CharacterModel final : public Component {
public:
    Handle<Gun> gun;
};
