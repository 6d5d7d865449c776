#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "modes/round/ui_tutorial.h"

/// One card of a briefing: a moving picture, what to do, and how it is done on a desktop.
struct Lesson {
    Template picture;
    const char* headline = "";
    const char* detail = "";
    // How it is done on a desktop, if that differs. The keys run from right to left.
    const char* keysCaption = "";
    std::vector<Sprite> keys;
};

/// A panel of lessons under `title`, with a banner over them if it is given, and a "Continue" button under them.
UITutorial& AddBriefing(Node& scene, std::string title, const std::vector<Lesson>& lessons, const Sprite& banner = {});

// Each teaches its round in a few moving pictures, over a button named "Continue".
UITutorial& AddFortressBriefing(Node& scene);
UITutorial& AddBottleBriefing(Node& scene);
