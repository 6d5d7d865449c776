#include "content/football/models/footballer_body.h"

#include "content/kits/forms.h"
#include "content/people/body.h"
#include "content/people/humanoid.h"

namespace footballer_body {
namespace {

using namespace bones;

// The body is modelled in these keys, which tell the kit's parts apart; each part's own shading is kept in the key's
// brightness against `keyBrightness`.
constexpr float keyBrightness = 0.5f;
constexpr Color shirtKey{keyBrightness, 0, 0};
constexpr Color shortsKey{0, keyBrightness, 0};
constexpr Color hemKey{0, 0, keyBrightness};

constexpr Color skin = Rgb(0xc08462);
constexpr Color hair = Rgb(0x231a14);
constexpr Color boots = Rgb(0x202228);

// Heights at rest down the legs: below the knee the socks, and above it the shorts.
constexpr float kneeHeight = 0.48f;
constexpr float shortsHem = 0.57f;
constexpr float waistHeight = 0.94f;
constexpr float ankleHeight = 0.25f;
constexpr float legX = 0.115f;
constexpr float headRadius = 0.17f;  // of the people's heads, whose corners are filled out

constexpr float texels = 256;            // across the kit's texture, for the margin below
constexpr float margin = 1.5f / texels;  // kept from each band's edges, so that filtering stays within it

enum class Dress { Bare, Torso, Sleeve, Shorts, Socks };

struct Corner {
    Vec3 position;
    Color color;
    BoneBlend bones;
};

bool IsKey(Color color, Color key) {
    return (color.r > 0) == (key.r > 0) && (color.g > 0) == (key.g > 0) && (color.b > 0) == (key.b > 0) &&
           color.r + color.g + color.b > 0;
}

float Brightness(Color key) {
    return (key.r + key.g + key.b) / keyBrightness;
}

bool IsArm(int bone) {
    const int right = bone >= LeftShoulder && bone <= LeftHand ? bone - LeftShoulder + RightShoulder : bone;
    return (right >= RightShoulder && right <= RightHand) || bone == RightHandIndex1 || bone == RightHandIndex2;
}

bool IsLeg(int bone) {
    return (bone >= RightUpLeg && bone <= RightToeBase) || (bone >= LeftUpLeg && bone <= LeftToeBase);
}

float Side(int bone) {
    return bone >= LeftShoulder && bone <= LeftToeBase ? -1.0f : 1.0f;
}

Dress DressOf(const std::array<Corner, 3>& corners) {
    bool shirt = false;
    bool trousers = false;
    for (const Corner& corner : corners) {
        shirt = shirt || IsKey(corner.color, shirtKey) || IsKey(corner.color, hemKey);
        trousers = trousers || IsKey(corner.color, shortsKey);
    }
    const int bone = corners[0].bones.bone;
    if (shirt) return IsArm(bone) ? Dress::Sleeve : Dress::Torso;
    if (!trousers) return Dress::Bare;
    if (!IsLeg(bone)) return Dress::Shorts;
    const float middle = (corners[0].position.y + corners[1].position.y + corners[2].position.y) / 3;
    if (middle < kneeHeight) return Dress::Socks;
    return middle < shortsHem ? Dress::Bare : Dress::Shorts;
}

float InBand(Band band, float share) {
    return Clamp(Lerp(band.bottom, band.top, share), band.bottom + margin, band.top - margin);
}

/// The turn round the part, as a share of a whole turn, and the place in its band, for one corner.
struct Wrapped {
    float u = 0;
    float v = 0;
    bool onAxis = false;  // where the turn says nothing, as at the middle of a shut end
};

Wrapped Wrap(Dress dress, const Corner& corner) {
    const Vec3 p = corner.position;
    const auto around = [](float x, float z) { return std::abs(x) + std::abs(z) < 1e-4f; };
    switch (dress) {
        case Dress::Torso: {
            const Vec2 point = TorsoPoint(YawOf(p), p.y);
            return {point.x, point.y, around(p.x, p.z)};
        }
        case Dress::Sleeve: {
            const int arm = Side(corner.bones.bone) > 0 ? RightArm : LeftArm;
            const Vec3 local = TransformPoint(glm::inverse(HumanoidSkeleton().BindMatrix(arm)), p);
            const float down = InverseLerp(-0.075f, 0.21f, -local.y);
            return {0.5f + YawOf({local.x, 0, local.z}) / 360, InBand(sleeves, 1 - down), around(local.x, local.z)};
        }
        case Dress::Shorts:
        case Dress::Socks: {
            const int bone = corner.bones.bone;
            const float x = IsLeg(bone) ? (p.x - legX * Side(bone)) * Side(bone) : std::abs(p.x);
            const float share = dress == Dress::Shorts ? InverseLerp(shortsHem, waistHeight, p.y)
                                                       : InverseLerp(ankleHeight, kneeHeight, p.y);
            return {0.5f + YawOf({x, 0, p.z}) / 360, InBand(dress == Dress::Shorts ? shorts : socks, share),
                    around(x, p.z)};
        }
        case Dress::Bare: break;
    }
    return {0.5f, (bare.bottom + bare.top) / 2};
}

Color Painted(Dress dress, Color color) {
    const bool keyed = IsKey(color, shirtKey) || IsKey(color, shortsKey) || IsKey(color, hemKey);
    if (dress == Dress::Bare) return keyed ? skin.Shaded(Brightness(color)) : color;  // the knees
    return keyed ? colors::white.Shaded(Brightness(color)) : colors::white;
}

/// Each triangle has corners of its own, so that every one takes the colours and the place on the texture of its part
/// alone.
Mesh Dressed(const Form& form) {
    const Skeleton& skeleton = HumanoidSkeleton();
    MeshData data;
    for (const Form::Triangle& triangle : form.triangles) {
        std::array<Corner, 3> corners;
        for (int i = 0; i < 3; ++i) {
            const Form::Vertex& vertex = form.vertices[triangle[i]];
            corners[i] = {vertex.position, vertex.color, vertex.bones};
        }
        const Dress dress = DressOf(corners);
        std::array<Wrapped, 3> wrapped;
        for (int i = 0; i < 3; ++i) wrapped[i] = Wrap(dress, corners[i]);
        // Unwrapped across the seam, so that no triangle spans the whole texture; it repeats across u.
        const Wrapped* anchor = &wrapped[0];
        for (const Wrapped& corner : wrapped) {
            if (!corner.onAxis) anchor = &corner;
        }
        float sum = 0;
        int count = 0;
        for (Wrapped& corner : wrapped) {
            if (corner.onAxis) continue;
            corner.u += std::round(anchor->u - corner.u);
            sum += corner.u;
            ++count;
        }
        for (Wrapped& corner : wrapped) {
            if (corner.onAxis && count > 0) corner.u = sum / static_cast<float>(count);
        }
        for (int i = 0; i < 3; ++i) {
            data.indices.push_back(static_cast<std::uint32_t>(data.positions.size()));
            data.positions.push_back(corners[i].position);
            data.colors.push_back(Painted(dress, corners[i].color));
            data.uvs.emplace_back(wrapped[i].u, wrapped[i].v);
            const BoneBlend& blend = corners[i].bones;
            data.weights.emplace_back(blend.bone, blend.other, blend.otherShare);
        }
    }
    for (int bone = 0; bone < std::ssize(skeleton.bones); ++bone) {
        data.bindPoses.push_back(glm::inverse(skeleton.BindMatrix(bone)));
    }
    return Mesh(std::move(data));
}

Form Footballer(Detail detail) {
    const Looks looks{.skin = skin,
                      .hair = hair,
                      .shirt = shirtKey,
                      .trousers = shortsKey,
                      .belt = hemKey,
                      .boots = boots,
                      .hands = skin,
                      .bulk = 0.94f,
                      .hasRolledSleeves = true,
                      .frown = 0.25f};
    // Cropped short on top, which the people's heads leave bare for a hat, and seen first from the stand.
    Form hairCut = forms::Loft({{{0, 0.245f, -0.005f}, {0.171f, 0.167f}},
                                {{0, 0.29f, -0.01f}, {0.165f, 0.158f}},
                                {{0, 0.315f, -0.025f}, {0.1f, 0.09f}}});
    if (detail == Detail::Far) {
        hairCut += forms::Loft({{{0, 0.085f, -0.07f}, {0.168f, 0.1f}}, {{0, 0.25f, -0.015f}, {0.182f, 0.16f}}}, 6);
    }
    return Body(looks, detail) + WornOn(Head, Squared(hairCut, headRadius).Painted(hair));
}

}  // namespace

Vec2 TorsoPoint(float degrees, float height) {
    return {Repeat(0.25f - degrees / 360, 1), InBand(torso, InverseLerp(hemHeight, collarHeight, height))};
}

const Model& Skin() {
    static const Model skin{Dressed(Footballer(Detail::Near)), Dressed(Footballer(Detail::Far))};
    return skin;
}

const Mesh& TeamMarker() {
    static const Mesh ring = [] {
        constexpr int segments = 28;
        constexpr float outer = 0.46f;
        constexpr float inner = 0.37f;
        constexpr float lift = 0.025f;  // over the grass
        MeshData data;
        for (int i = 0; i < segments; ++i) {
            const Vec3 out = DirectionOfYaw(360.0f * static_cast<float>(i) / segments);
            data.positions.push_back(out * outer + axis::up * lift);
            data.positions.push_back(out * inner + axis::up * lift);
        }
        for (std::uint32_t i = 0; i < segments; ++i) {
            const std::uint32_t next = (i + 1) % segments;
            data.indices.insert(data.indices.end(), {2 * i, 2 * next, 2 * i + 1, 2 * i + 1, 2 * next, 2 * next + 1});
        }
        return Mesh(std::move(data));
    }();
    return ring;
}

}  // namespace footballer_body
