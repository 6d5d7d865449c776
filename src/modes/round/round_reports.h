#pragma once

#include <string>

/// The sentence in which the results screen tells of a round. Each is empty when there is nothing to tell.
namespace reports {

// Like a news bulletin, these two make up how many of the wounded are in a grave state.
std::string Soldiers(int kills);
std::string Bottles(int hits);

std::string ZombieRun(int kills, int streets);

}  // namespace reports
