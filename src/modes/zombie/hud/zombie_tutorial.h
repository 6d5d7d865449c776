#pragma once

#include "engine/scene/node.h"

class Canvas;
class ZombieGameplayManager;

/// The briefing panel, whose continue button starts the run.
class ZombieTutorial final : public Component {
public:
    Handle<Canvas> canvas;
    Handle<ZombieGameplayManager> game;

    void Continue();
    void Show(bool on);
};
