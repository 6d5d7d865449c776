/*
 * Keeps the first instance across scenes with both counters at zero; a later one destroys its own
 * node.
 */
#include "foundation/save/start_public_variable.h"

#include "engine/scene/node.h"

void StartPublicVariable::OnWake() {
    if (Instance) return GetNode().Destroy();
    Instance = this;
    playGameNumber = 0;
    adPlayGameNumber = 0;
    GetNode().KeepAcrossScenes();
}
