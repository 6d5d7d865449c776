#include "engine/render/render_view.h"

RenderView::RenderView(const Camera& camera, int width, int height)
    : eye(camera.GetNode().Position()), rotation(camera.GetNode().Rotation()), layers(camera.cullingMask) {
    const Mat4 projection = camera.ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height));
    viewProjection = projection * camera.WorldToCameraMatrix();
    frustum = Frustum::Of(viewProjection);
    halfExtent = {1 / projection[0][0], 1 / projection[1][1]};
}
