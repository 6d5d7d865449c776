#pragma once

#include "engine/render/gl_objects.h"
#include "engine/render/render_view.h"

/// The depth of the world as the sun sees it, over the ground that is in view. The ground is taken to lie near y = 0.
///
/// The map covers a circle whose size does not change as the camera turns, and moves by whole texels, so that the edges
/// of shadows stand still.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return size; }
    /// `distance` is counted from the nearest ground in view, `limit` from the eye.
    void Fit(const RenderView& view, Vec3 sunDirection, float distance, float limit);

    const Mat4& ViewProjection() const { return viewProjection; }
    /// The distance from the eye at which shadows have faded out.
    float Reach() const { return reach; }

    /// Makes the cleared map the target of what is drawn next.
    void BeginDrawing() const;
    void Bind(int unit) const;

private:
    Vec3 EncircleGround(const RenderView& view);

    int size;
    GlObject texture{GlKind::Texture};
    GlObject framebuffer{GlKind::Framebuffer};
    Mat4 viewProjection;
    float reach = 0;
    float radius = 0;
};
