#pragma once

#include "engine/scene/node.h"
#include "modes/football/body/football_player.h"

/// The footballer template of a role: one skinned body about 1.8 m tall with the twenty named bones, its clips and
/// their states, a `visualRoot`, a "Team marker" at its feet, and a `FootballPlayer` set for the role.
void BuildFootballer(Node& root, FootballPlayer::Role role);

/// The six templates, one by role.
Template FootballerTemplate(FootballPlayer::Role role);
