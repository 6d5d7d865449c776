#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

// Components that vary the look of a model.

/// Swings the smoothness of its node's material between two bounds.
class GlowBehaviour : public Component {
public:
    float fadeSpeed = 1;  // a second
    bool useSecondMaterial = false;
    float minGlow = 0.3f;
    float maxGlow = 0.8f;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Handle<ModelRenderer> renderer;
    std::size_t slot = 0;
    float current = 0;
    float target = 0;
};

/// Gives all its renderers one texture and one colour, each picked at random.
class MaterialRandomChanger : public Component {
public:
    std::vector<Handle<MeshRenderer>> meshRenderers;
    std::string textureName = "_MainTex";
    std::vector<Texture> textures;
    std::string colorName = "_Color";
    std::vector<Color> colors;

protected:
    void OnFirstFrame() override;
};

/// Shows one variant of a texture that holds several.
class ChangeMaterialOffset : public Component {
public:
    Handle<SkinnedMeshRenderer> mesh;
    Vec2 offset;

    void Show();
    /// For authoring: takes the node's own renderer, and moves its shared material's offset into `offset`.
    void Set();

protected:
    void OnFirstFrame() override { Show(); }
};

/// Like `ChangeMaterialOffset`, with the variant picked at random.
class ChangeMaterialOffsetRandom : public Component {
public:
    Handle<SkinnedMeshRenderer> mesh;
    std::vector<Vec2> offsets;

    /// For authoring: takes the node's own renderer, and moves its shared material's offset to the end of `offsets`.
    void Set();

protected:
    void OnFirstFrame() override;
};

/// Lets parts that were made for one skeleton follow another.
class ChangeSkinMesh : public Component {
public:
    Handle<SkinnedMeshRenderer> sourceRenderer;
    std::vector<Handle<SkinnedMeshRenderer>> targetRenderer;

    void Set();
};

/// Notes the rendering layers meant for its node; it does nothing by itself.
class RenderingLayerSetter : public Component {
public:
    std::uint32_t renderingLayerMask = 1;
};
