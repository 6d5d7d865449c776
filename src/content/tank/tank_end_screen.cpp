/*
 * Adds the tank's end component to a new results canvas, then furnishes it from the mode.
 */
#include "content/tank/tank_end_screen.h"

#include "content/screens/results_screen.h"

TankUIEnd& AddTankEndScreen(Node& scene, ModeData& mode) {
    auto& results = AddResultsCanvas(scene).GetNode().Add<TankUIEnd>();
    FurnishResultsScreen(results, mode, ResultsFor::Tank);
    return results;
}
