#pragma once

class GraphicManager;
class Node;
class UIGamePauseMenu;

/// The menu with its settings window, and in the top left corner of `controls` the button that opens it.
UIGamePauseMenu& AddPauseMenu(Node& scene, Node& controls, GraphicManager& graphics);
