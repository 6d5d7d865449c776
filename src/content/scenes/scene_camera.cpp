/*
 * Puts a camera on a child of the holder. The camera manager goes on the holder and the graphic
 * manager on the camera's own node, and both are pointed at that camera.
 */
#include "content/scenes/scene_camera.h"

#include "content/data/game_data.h"
#include "engine/render/camera.h"
#include "foundation/graphics/camera_manager.h"
#include "foundation/graphics/graphic_manager.h"

SceneCamera AddSceneCamera(Node& holder, float fieldOfView) {
    auto& view = holder.AddChild("Camera").Add<Camera>();
    view.fieldOfView = fieldOfView;
    holder.Add<CameraManager>().cam = view;
    auto& graphics = view.GetNode().Add<GraphicManager>();
    graphics.graphicSO = &Data().settings.graphics;
    graphics.cam = view;
    return {view, graphics};
}
