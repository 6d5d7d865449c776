#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture_atlas.h"

class Graphics;
struct RenderView;

struct Vertex2D {
    Vec2 position;
    Vec2 uv;  // from the picture's top left, within [0, 1]
    Color color;
};

/// Draws flat pictures over the screen in the order they are added, in few draws: small textures share an atlas, so
/// only a large texture or a new clip starts another. An unset texture is white.
class Batch2D {
public:
    static constexpr Rect wholePicture{{0, 0}, {1, 1}};

    /// Needs a GL context.
    Batch2D();

    /// Draws on the screen, in the screen's units.
    void Begin(Graphics& target);
    /// Draws on `pixels` of the window instead, which are `units` large in the same scale.
    void Begin(Graphics& target, const PixelRect& pixels, Vec2 units);
    /// Into the world's picture, with depth and without clips: the spaces given to `SetSpace` then lead to the world.
    void BeginInWorld(Graphics& target, const RenderView& view, int pixelHeight);
    void End();

    /// From the space of what is added next to screen units, or to the world; over the screen depth is dropped. The
    /// identity draws on the screen itself.
    void SetSpace(const Mat4& toScreen) { space = toScreen; }
    void SetTint(Color color) { tint = color; }
    /// In screen units; not in the world.
    void SetClip(const Rect& area);

    /// Window pixels to a unit of the present space. The space's own scale counts only in coarse steps, so that an
    /// animation does not have a picture made at every size that it passes.
    float PixelsPerUnit() const;

    /// `part` is in shares of the picture, from its bottom left.
    void AddRect(const Texture& texture, const Rect& area, Color color, const Rect& part = wholePicture);
    /// Three vertices each. Additive ones brighten what lies behind them and hide none of it.
    void AddTriangles(const Texture& texture, std::span<const Vertex2D> corners, bool additive = false);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
    };

    /// Makes the texture the one drawn with, and answers where its picture lies.
    TextureAtlas::Copy Select(const Texture& texture);
    void Append(const Rect& coordinates, std::span<const Vertex2D> corners, bool additive);
    void ClipToScreen() const;
    void Flush();

    GlProgram program;
    std::optional<GlProgram> worldProgram;  // made when first drawing in the world
    GlVertexArray array;
    GlBuffer buffer;
    TextureAtlas atlas;
    Texture white;

    void Start(Graphics& target, const GlProgram& used, const Mat4& toClip);

    Graphics* graphics = nullptr;
    PixelRect area;  // of the window, drawn on
    Vec2 areaUnits;
    // In the world: the eye, and the picture's pixels to a metre at one metre from it. Over the screen none.
    std::optional<std::pair<Vec3, float>> worldView;
    Mat4 space;
    Color tint;
    Rect clip;
    Texture largeTexture;  // unset while drawing from the atlas
    std::vector<Vertex> vertices;
};
