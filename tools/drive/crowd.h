#pragma once

/// For measuring: replaces the fortress's waves by a crowd that is kept at that size, and lets the hero neither die nor
/// run dry.
void KeepCrowd(int enemies);

int CountLivingEnemies();
