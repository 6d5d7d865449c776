#pragma once

class ZombieStreet;

/// Gives the city every template it builds its streets from, its floor layer and a skyline of its own: a ring of
/// far towers over waste ground, which follows the viewer.
void FillZombieCityKit(ZombieStreet& city);
