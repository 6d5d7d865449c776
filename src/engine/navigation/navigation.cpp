/*
 * Hands the agents to the scanned graph's crowd in the navigation phase, unless no time has passed
 * since the last frame.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_graph.h"
#include "engine/scene/world.h"

void Navigation::OnPhase(Phase phase) {
    if (phase != Phase::Navigation || Time().Delta() <= 0) return;
    const NavGraph* graph = NavGraph::Instance.Get();
    if (graph && graph->crowd) graph->crowd->Move(agents, Time().Delta());
}
