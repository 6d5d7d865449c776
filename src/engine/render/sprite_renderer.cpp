/*
 * Places a quad at the node by size and pivot, and hands it with its texture to the draw list if
 * the view sees its bounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/world.h"

void SpriteRenderer::Submit(DrawList& list) const {
    const Mat4 matrix = GetNode().WorldMatrix() * ComposeMatrix({(0.5f - pivot) * size, 0}, {}, {size, 1});
    const Bounds bounds = Mesh::Quad().GetBounds().Transformed(matrix);
    if (!list.GetView().Sees(bounds)) return;

    // Each step of the limit halves the resolution asked for: 2 gives 0.25 pixels to a unit.
    const float pixelsPerUnit = std::ldexp(1.0f, -Service<QualitySettings>().mipmapLimit);
    list.Add(Mesh::Quad(), 0,
             {.shading = additive ? Shading::Additive : Shading::Unlit,
              .texture = sprite.TextureFor(pixelsPerUnit),
              .alwaysOnTop = alwaysOnTop},
             {.matrix = matrix, .bounds = bounds, .tint = color});
}
