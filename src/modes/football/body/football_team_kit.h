#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"

class FootballOpponentSO;
class FootballPlayer;

/// Dresses each footballer at kick-off: its side's material, a shirt chosen by index with its printed lettering,
/// and a name made of the shirt's number and the player's.
struct FootballTeamKit {
    struct Shirt {
        std::string player;
        int number = 0;
        Texture lettering;  // laid over the shirt as "_PrintMap"
    };

    static constexpr const char* Print = "_PrintMap";

    std::shared_ptr<Material> iran;
    std::shared_ptr<Material> iranKeeper;
    std::shared_ptr<Material> usa;
    std::shared_ptr<Material> usaKeeper;
    std::vector<Shirt> iranPlayers;
    std::vector<Shirt> usaPlayers;

    /// Index 0 is a goalkeeper's; the outfield players of each side count from 1. With no opponent, the default one's.
    void Apply(FootballPlayer& player, int index, const FootballOpponentSO* opponent) const;
};
