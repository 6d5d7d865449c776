#pragma once

#include "engine/ui/button.h"
#include "modes/round/ui_hit_pulse.h"
#include "modes/round/ui_set_left_hand.h"
#include "modes/round/ui_tutorial.h"

class PrefabsSO;

namespace hud {
/// The template of the marker over an enemy who is about to fire.
inline constexpr const char* enemyWarning = "Enemy Warning";
}  // namespace hud

/// What a round's scene has to wire. The widgets themselves are reached through their `Instance`.
struct PlayHud {
    Node& controls;  // the control canvas, for further buttons
    PointerArea& shootArea;
    Button& recenter;  // the compass
    UITutorial& briefing;
    UISetLeftHand& handedness;    // lists the widgets that change sides
    Handle<UIHitPulse> hitPulse;  // none where nothing shoots back
};

// Call these while the scene is being built. The widgets run their first frame ahead of components of order 0.
/// The controls with scope and compass, the score, the magazine, enemy warnings, the hit pulse and the briefing.
PlayHud AddFortressHud(Node& scene);
/// The layer on which enemies about to fire are marked, over the widgets.
void AddWarningArea(Node& scene);
/// The red glow at the screen's rim that a hit leaves, under every widget.
UIHitPulse& AddHitPulse(Node& scene);
/// The same for the bottle stage, with the timer in place of the warnings.
PlayHud AddBottleHud(Node& scene);

void RegisterHudTemplates(PrefabsSO& prefabs);
