#pragma once

class Camera;
class GraphicManager;
class Node;

/// A mode's camera: a node named "Camera" below `holder`, which the mode moves. The camera service's shake acts on
/// that node, and so lies over whatever moves the holder; the graphics service sets its quality.
struct SceneCamera {
    Camera& view;
    GraphicManager& graphics;
};

SceneCamera AddSceneCamera(Node& holder, float fieldOfView);
