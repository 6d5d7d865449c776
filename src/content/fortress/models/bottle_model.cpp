/*
 * Builds a bottle that can be shown whole or in pieces. The shards are cut from the whole's own
 * faces, so they fit its shape and colours, and each is placed where it was cut. They start
 * inactive; swapping them for the whole is left to the caller, who gets handles to all parts.
 */
#include "content/fortress/models/bottle_model.h"

#include "content/kits/models.h"
#include "content/models/paints.h"

using namespace forms;

namespace {

constexpr Color darkGlass = Rgb(0x07683c);
constexpr Color glass = Rgb(0x12a055);

constexpr float shoulderHeight = 0.85f;
constexpr int shardsAround = 3;
constexpr int shardCount = 2 * shardsAround + 1;

struct Shard {
    Mesh mesh;
    Vec3 middle;
};

Form Whole() {
    constexpr float wall = bottleRadius;
    return Lathe({{wall - 0.04f, 0, darkGlass},
                  {wall, 0.06f, darkGlass},
                  {wall, 0.28f, glass},
                  {wall, 0.28f, paints::dangerYellow},
                  {wall, 0.48f, colors::white},
                  {wall, 0.68f, paints::dangerYellow},
                  {wall, 0.68f, glass},
                  {wall, shoulderHeight, glass},
                  {0.11f, 1.1f, bottleGlass},
                  {0.09f, bottleHeight - 0.08f, glass}},
                 9);
}

Form Cap() {
    return Lathe({{0.13f, -0.05f}, {0.11f, 0.05f}}, 8).Painted(paints::dangerRed);
}

/// The neck comes off in one piece, and the body breaks in two tiers along a slanting crack.
int ShardOf(const Form::Face& face) {
    if (face.center.y > shoulderHeight) return shardCount - 1;
    // At yaw 90 and height 0.5 the turn is (0.25 + 0.1) * 3 = 1.05. The crack is then at 0.2 + 0.5
    // * 0.05 = 0.225, so the face is in the upper tier: shard 1 + 3 = 4.
    const float turn = Repeat(YawOf(face.center) / 360 + face.center.y * 0.2f, 1) * shardsAround;
    const bool isUpper = face.center.y > 0.2f + 0.5f * Repeat(turn, 1);
    return FloorToInt(turn) % shardsAround + (isUpper ? shardsAround : 0);
}

std::vector<Shard> MakeShards() {
    const Form whole = Whole().WithoutUnderside();
    std::vector<Shard> shards;
    for (int i = 0; i < shardCount; ++i) {
        const Form piece = whole.Without([i](const Form::Face& face) { return ShardOf(face) != i; });
        const Vec3 middle = piece.GetBounds().Center();
        // Moved to its own middle, a shard can spin about itself. Its inside shows once the bottle
        // breaks, hence the second side.
        shards.push_back({ToMesh(piece.At(-middle).TwoSided()), middle});
    }
    return shards;
}

Node& AddGlass(Node& model, const char* name, const Mesh& mesh, Vec3 position) {
    static const auto shine = std::make_shared<Material>(Material{.emission = Rgb(0x0c2014), .smoothness = 0.8f});
    Node& part = model.AddChild(name, position);
    AddMesh(part, mesh).sharedMaterials = {shine};
    return part;
}

}  // namespace

BottleParts BuildBottleModel(Node& model) {
    // Cut once, at the first bottle, and used again for later ones.
    static const std::vector<Shard> shards = MakeShards();
    BottleParts parts{AddGlass(model, "Whole", MeshOf<Whole>(), {}),
                      AddGlass(model, "Cap", MeshOf<Cap>(), {0, bottleHeight - 0.05f, 0})};
    for (const Shard& shard : shards) {
        parts.shards.emplace_back(AddGlass(model, "Shard", shard.mesh, shard.middle))->SetActive(false);
    }
    return parts;
}
