#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "modes/football/body/football_team_kit.h"

/// One opponent team: its name, the way it plays, its flag, its two kits and its shirts.
class FootballOpponentSO {
public:
    std::string teamName;
    std::string playingStyle;
    Sprite flag;
    std::shared_ptr<Material> outfieldKit;
    std::shared_ptr<Material> goalkeeperKit;
    std::vector<FootballTeamKit::Shirt> players;
};
