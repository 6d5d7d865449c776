#pragma once

#include "engine/scene/node.h"

/// For development: shows a node while any key or finger is down.
class InterfaceManager : public Component {
public:
    Handle<Node> InfoText;

protected:
    void OnFrame() override;
};

/// For development: the keys 1 and 2 load two scenes, without the overlay.
class SceneSwitchManager : public Component {
public:
    std::string Scene1;
    std::string Scene2;

protected:
    void OnFrame() override;
};
