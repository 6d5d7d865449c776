/*
 * Builds the low-polygon bodies, clothes and held things of a zombie run out of simple solids, and
 * hands them out as models. Each builder takes a `Detail`, or just a colour or sizes, and returns
 * a painted `Form`; parts are bound to bones while they are being assembled, and the finished
 * bodies are skinned on `HumanoidSkeleton`. The survivor is one fixed recipe, while the zombies
 * come from the rows of `kinds`, which `ZombieForm` dresses and then ages with `Decayed`.
 * Randomness comes from `Noise`, a pure function of place and seed, so the same inputs give the
 * same shapes. The functions in `zombie_looks` are the way in, and they return references.
 */
#include "content/zombie/models/zombie_looks.h"

#include <algorithm>
#include <cmath>

#include "content/kits/forms.h"
#include "content/kits/skeleton.h"
#include "content/people/body.h"
#include "content/people/humanoid.h"

namespace {

using namespace bones;
using forms::Loft;

constexpr Color gunmetal = Rgb(0x2d3140);
constexpr Color steel = Rgb(0xc9d2de);
constexpr Color rust = Rgb(0x8a4a2a);
constexpr Color leather = Rgb(0x5a3822);

// Only the hand bone and the two index finger bones count; the forearm does not, so a cut made
// with this ends at the wrist.
bool OnRightHand(int bone) {
    return bone == RightHand || bone == RightHandIndex1 || bone == RightHandIndex2;
}

/// The triangles that `keep` keeps, with their vertices and nothing else.
Form Only(const Form& form, const std::function<bool(const Form::Triangle&)>& keep) {
    Form part;
    // Maps an old vertex index to its new one, with -1 for a vertex not copied yet. Corners that
    // shared a vertex still share it afterwards: if (5, 6, 7) and (7, 6, 9) are kept first, they
    // become (0, 1, 2) and (2, 1, 3), with four vertices instead of six.
    std::vector<int> moved(form.vertices.size(), -1);
    for (const Form::Triangle& triangle : form.triangles) {
        if (!keep(triangle)) continue;
        // The reference stays valid through the corner loop because only `part.vertices` grows
        // there, not `part.triangles`.
        Form::Triangle& kept = part.triangles.emplace_back();
        for (int corner = 0; corner < 3; ++corner) {
            int& index = moved[triangle[corner]];
            if (index < 0) {
                index = static_cast<int>(part.vertices.size());
                part.vertices.push_back(form.vertices[triangle[corner]]);
            }
            kept[corner] = index;
        }
    }
    return part;
}

// Drops a triangle as soon as one of its corners belongs to the hand, so no stretched triangle is
// left reaching from the wrist to a missing finger. `form` must already be bound to its bones,
// since the test reads them from the vertices.
Form WithoutRightHand(const Form& form) {
    return Only(form, [&](const Form::Triangle& triangle) {
        return std::ranges::none_of(triangle,
                                    [&](int corner) { return OnRightHand(form.vertices[corner].bones.bone); });
    });
}

/// Between 0 and 1, the same all over each patch of about `patch` metres.
float Noise(Vec3 point, int seed, float patch = 0.016f) {
    // Rounding down, not towards zero, keeps the patches on both sides of 0 the same size: at 0.05
    // a patch, 0.02 falls in cell 0 and -0.02 in cell -1. The unsigned type lets negative cells
    // and the products below wrap round without undefined overflow.
    const auto cell = [patch](float value) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(value / patch)));
    };
    std::uint32_t hash = cell(point.x) * 73856093u ^ cell(point.y) * 19349663u ^ cell(point.z) * 83492791u ^
                         static_cast<std::uint32_t>(seed) * 2654435761u;
    // The shifts and the multiplication mix high bits into low ones, because only the lowest 16
    // bits make the result. Both ends can occur: 0 gives 0 and 0xffff gives exactly 1.
    hash ^= hash >> 13;
    hash *= 0x5bd1e995u;
    hash ^= hash >> 15;
    return static_cast<float>(hash & 0xffffu) / 65535.0f;
}

// Colours are compared by the sum of their channel differences, with some slack, so that a shade
// worked out in floating point still matches the same shade worked out elsewhere.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.02f;
}

/// In the head's space: hair over the crown, which the bare head leaves flat for a hat. `thinning` bares patches.
Form Hair(Color color, float thinning, int seed, Detail detail) {
    // The rings climb from the temples to a last one without radii, which closes the crown in a
    // point. The faces that look forward below 0.25 are taken away to leave the forehead and face
    // free.
    Form cap = Loft({{{0, 0.17f, -0.01f}, {0.172f, 0.166f}, color.Shaded(0.85f)},
                     {{0, 0.262f, 0}, {0.176f, 0.168f}, color},
                     {{0, 0.3f, 0}, {0.14f, 0.13f}, color.Shaded(1.1f)},
                     {{0, 0.318f, 0}, {}, color.Shaded(1.2f)}},
                    detail == Detail::Near ? 8 : 6)
                   .Without([](const Form::Face& face) { return face.normal.z > 0.6f && face.center.y < 0.25f; });
    // Squaring and roughening come after the cut for the face, so that the cut is judged on the
    // smooth normals of the loft.
    cap = Squared(cap, 0.176f);
    if (detail == Detail::Near) cap = cap.Roughened(0.008f, seed);
    // Each face asks the noise at its centre, in patches of 5 cm, so neighbouring faces tend to go
    // together. A `thinning` of 0.35 bares about a third of the patches; 0 keeps the whole cap.
    if (thinning > 0)
        cap = cap.Without([&](const Form::Face& face) { return Noise(face.center, seed, 0.05f) < thinning; });
    return WornOn(Head, cap);
}

// The survivor

Form SurvivorPack(Detail detail) {
    // The pack is modelled round its own origin and only at the end moved behind the back, at z
    // -0.2, and bound to `Spine2` as a rigid piece.
    constexpr Color canvas = Rgb(0x3e5a6e);
    const Form bag = forms::BevelledBox({0.3f, 0.34f, 0.14f}, detail == Detail::Near ? 0.03f : 0).Painted(canvas);
    Form pack = bag + forms::Limb({-0.17f, 0.2f, 0}, {0.17f, 0.2f, 0}, 0.055f, 0.055f).Painted(Rgb(0x6f7f58));
    if (detail == Detail::Near)
        pack += forms::BevelledBox({0.2f, 0.14f, 0.05f}, 0.015f).Painted(canvas.Shaded(1.2f)).At({0, -0.06f, -0.09f});
    return pack.At({0, 1.17f, -0.2f}).BoundTo(Spine2);
}

// The loft's flat ends face straight up or down, and taking them away leaves an open ring for the
// neck to pass through.
Form Collar(Color jacket) {
    return Loft({{{0, 1.36f, 0.0f}, {0.15f, 0.12f}, jacket.Shaded(0.9f)},
                 {{0, 1.45f, -0.02f}, {0.12f, 0.1f}, jacket.Shaded(1.1f)}},
                8)
        .Without([](const Form::Face& face) { return std::abs(face.normal.y) > 0.99f; })
        .BoundTo(Spine2);
}

/// A jacket's hem, a hand below the belt, open at the front.
Form JacketHem(Color jacket, Detail detail) {
    const Form hem =
        Loft({{{0, 0.84f, 0}, {0.23f, 0.165f}, jacket.Shaded(0.85f)}, {{0, 1.02f, 0}, {0.215f, 0.158f}, jacket}},
             detail == Detail::Near ? 8 : 6)
            .Without([](const Form::Face& face) { return std::abs(face.normal.y) > 0.99f; });
    return WornOnTrunk(hem);
}

// The hair, the stubble and the hands take their colours from `looks`, so a change there carries
// through. The stubble and the collar exist only near.
Form SurvivorForm(Detail detail) {
    constexpr Color skin = Rgb(0xd9a47c);
    constexpr Color jacket = Rgb(0xb8752e);
    constexpr Looks looks{.skin = skin,
                          .hair = Rgb(0x2a1c14),
                          .shirt = jacket,
                          .trousers = Rgb(0x34486e),
                          .belt = leather,
                          .boots = Rgb(0x4a3020),
                          .hands = skin,
                          .bulk = 1.03f,
                          .frown = 0.45f};
    Form form = Body(looks, detail) + SurvivorPack(detail) + JacketHem(jacket, detail) + Hair(looks.hair, 0, 3, detail);
    if (detail == Detail::Near) {
        const Form stubble =
            OnFace({{-0.1f, 0.03f}, {0.1f, 0.03f}, {0.13f, 0.09f}, {0.06f, 0.085f}, {-0.06f, 0.085f}, {-0.13f, 0.09f}},
                   looks.hair.Shaded(1.6f), 1);
        form += Collar(jacket) + WornOn(Head, stubble);
    }
    // The cut comes last, on the assembled body. The right hand is available apart, as
    // `SurvivorFist` and `SurvivorSaluteHand`, so that the hand can change its shape without a
    // second body.
    return WithoutRightHand(form);
}

// The wrist is at the origin and the knuckles point along -x, as in `FlatHand`. Nothing here is
// bound to a bone, since the hand becomes a plain mesh.
Form Fist(Color hand) {
    Form fist = forms::Tube({{{0.015f, 0, 0}, {0.036f, 0.04f}},
                             {{-0.055f, 0.008f, 0}, {0.06f, 0.072f}},
                             {{-0.125f, 0.02f, 0}, {0.05f, 0.06f}}},
                            6);
    fist += forms::Limb({-0.03f, 0.025f, 0.04f}, {-0.08f, 0.06f, 0.07f}, 0.025f, 0.018f, 4);  // the thumb
    return fist.Painted(hand);
}

Form FlatHand(Color hand) {
    Form palm = forms::Tube({{{0.015f, 0, 0}, {0.036f, 0.03f}},
                             {{-0.07f, 0.004f, 0}, {0.06f, 0.022f}},
                             {{-0.19f, 0.006f, 0}, {0.045f, 0.012f}}},
                            6, axis::up);
    palm += forms::Limb({-0.03f, 0.01f, 0.05f}, {-0.09f, 0.01f, 0.075f}, 0.02f, 0.015f, 4);
    return palm.Painted(hand);
}

// The zombies

struct Decay {
    Looks looks;
    // Picks the pattern of tears, stains and wounds; two zombies with the same seed are marked in
    // the same places.
    int seed = 0;
    float tears = 0.1f;  // of the cloth's patches, through which the skin shows
    // The share of patches that are stained, counted on top of `tears`: with the defaults, cloth
    // rolls below 0.1 are torn and those from 0.1 to 0.26 are stained.
    float grime = 0.16f;
    float patch = 0.09f;  // metres across a tear or a stain
};

/// Torn and soiled cloth, blotched skin: the same body, long dead.
Form Decayed(const Form& form, const Decay& decay) {
    const Color skin = decay.looks.skin;
    return form.FacesPainted([&](const Form::Face& face, Color color) {
        // The roll depends on where the face is and not on its number, so a spot on the near and
        // on the far body rolls the same.
        const float roll = Noise(face.center, decay.seed, decay.patch);
        // Skin is known by its paint alone: the skin colour, that colour shaded by 0.8, or the
        // hands' colour. Any other paint counts as cloth, so a new skin tone on the body has to be
        // added here or it will be torn like a shirt.
        const bool cloth = !Near(color, skin) && !Near(color, skin.Shaded(0.8f)) && !Near(color, decay.looks.hands);
        if (cloth && roll < decay.tears) return skin.Shaded(0.7f);
        // Takes in both cloth and skin. Skin skips the tear test above, so its stains cover all
        // rolls below 0.26, and the wounds below start only above 0.9.
        if (roll < decay.tears + decay.grime) return color.Shaded(0.72f) * Color{1, 0.93f, 0.86f};
        if (!cloth && roll > 0.9f) return Rgb(0x5e2a2a);  // a wound
        return color;
    });
}

/// Strips of cloth that hang below a hem at `height`, all round.
Form Rags(Color cloth, float height, Vec2 radii, int count, int seed) {
    Form rags;
    for (int index = 0; index < count; ++index) {
        // The jitter is at most 0.4 of a step, so strips never swap places. With 9 strips a step
        // is 40 degrees and the jitter up to 16, which leaves at least 24 between neighbours.
        // Angle, length and shade put the index on different axes of the noise to draw separate
        // values for the later strips.
        const float angle = 2 * pi * (static_cast<float>(index) + 0.4f * Noise({float(index), 0, 0}, seed)) / count;
        // Angle 0 is at the front, on +z, and the angle grows towards +x; the turn below uses the
        // same angle in degrees, so each strip faces outwards.
        const Vec3 at{radii.x * std::sin(angle), height, radii.y * std::cos(angle)};
        const float length = 0.06f + 0.1f * Noise({0, float(index), 0}, seed);
        // A triangle with its wide side at the hem and its tip hanging between 6 and 16 cm below.
        const Form strip = forms::Extrusion({{-0.03f, 0}, {0.03f, 0}, {0.008f, -length}}, 0.008f)
                               .Painted(cloth.Shaded(0.8f + 0.3f * Noise({0, 0, float(index)}, seed)));
        rags += strip.Turned(Euler(8, angle * 180 / pi, 0)).At(at);
    }
    return rags;
}

/// The dark of sunken eyes and a slack mouth, over the face.
Form DeadFace() {
    // One side is drawn and `Paired` supplies the other. The small bright glints lie inside the
    // outline of the dark sockets.
    const Form sockets =
        OnFace({{0.02f, 0.12f}, {0.09f, 0.118f}, {0.1f, 0.2f}, {0.025f, 0.205f}}, Rgb(0x2a2a26), 4).Paired();
    const Form glints =
        OnFace({{0.045f, 0.15f}, {0.068f, 0.15f}, {0.068f, 0.172f}, {0.045f, 0.172f}}, Rgb(0xd8e4a0), 5).Paired();
    const Form mouth = OnFace({{-0.045f, 0.045f}, {0.045f, 0.045f}, {0.03f, 0.08f}, {-0.03f, 0.08f}}, Rgb(0x301818), 4);
    return sockets + glints + mouth;
}

// One row of the table below: all that sets one zombie look apart from another.
struct Kind {
    const char* name;
    ZombieKind kind;
    Looks looks;
    int seed;
    // Clothes beyond the plain body, already bound to their bones. It is called without a check,
    // so a look with nothing to add names `NoExtras` and not null.
    Form (*extras)(const Looks&, Detail);
    float hair = 0.35f;  // the share of the crown left bare; 1 for a bald head
};

Form NoExtras(const Looks&, Detail) {
    return {};
}

/// A butcher's apron, stiff with old stains.
Form Apron(const Looks&, Detail detail) {
    constexpr Color apron = Rgb(0x9a9378);
    // Only faces that look clearly forward stay, which turns a closed tube into a sheet over the
    // chest and thighs. The small shift along z then lifts it off the shirt.
    const Form sheet = Loft({{{0, 0.62f, 0.02f}, {0.2f, 0.16f}, apron.Shaded(0.8f)},
                             {{0, 1.0f, 0.01f}, {0.21f, 0.16f}, apron},
                             {{0, 1.3f, 0}, {0.17f, 0.17f}, apron.Shaded(1.05f)}},
                            detail == Detail::Near ? 8 : 6)
                           .Without([](const Form::Face& face) { return face.normal.z < 0.3f; });
    return WornOnTrunk(sheet.At({0, 0, 0.012f}));
}

/// A hood fallen back on the shoulders and a rag round the neck.
Form Hood(const Looks& looks, Detail detail) {
    const Form hood = Loft({{{0, 1.36f, -0.06f}, {0.16f, 0.12f}, looks.shirt.Shaded(0.8f)},
                            {{0, 1.44f, -0.13f}, {0.15f, 0.09f}, looks.shirt.Shaded(0.95f)},
                            {{0, 1.5f, -0.16f}, {0.08f, 0.05f}, looks.shirt}},
                           detail == Detail::Near ? 7 : 5);
    // Both pieces hang on `Spine2` alone, so they follow the shoulders and stay put when the head
    // turns.
    return hood.BoundTo(Spine2) + Loft({{{0, 1.37f, 0.01f}, {0.12f, 0.1f}}, {{0, 1.42f, 0.0f}, {0.105f, 0.09f}}}, 6)
                                      .Painted(Rgb(0x7a5a3a))
                                      .BoundTo(Spine2);
}

/// A long coat's skirts, split at the back, and a cap pulled low.
Form Coat(const Looks& looks, Detail detail) {
    const Form skirt =
        Loft({{{0, 0.55f, -0.01f}, {0.25f, 0.19f}, looks.shirt.Shaded(0.8f)},
              {{0, 1.0f, 0}, {0.215f, 0.16f}, looks.shirt}},
             detail == Detail::Near ? 8 : 6)
            .Without([](const Form::Face& face) { return std::abs(face.normal.y) > 0.99f || (face.normal.z > 0.9f); });
    // The cap is shaped round its own origin, squared, then tilted and lifted onto the crown. Its
    // lowest ring, 0.185 wide, clears the 0.176 of `Hair`. The peak is drawn upright and turned by
    // 90 degrees to lie flat.
    const Form cap = Loft({{{0, 0, 0}, {0.185f, 0.175f}, Rgb(0x3a3c36)},
                           {{0, 0.09f, 0.0f}, {0.175f, 0.17f}, Rgb(0x45473f)},
                           {{0, 0.12f, 0}, {0.1f, 0.1f}, Rgb(0x50524a)}},
                          7) +
                     forms::Extrusion({{-0.13f, 0.1f}, {0.13f, 0.1f}, {0.1f, 0.26f}, {-0.1f, 0.26f}}, 0.015f)
                         .Turned(90, 0, 0)
                         .Painted(Rgb(0x2e302a));
    return WornOnTrunk(skirt) + WornOn(Head, Squared(cap, 0.185f).Turned(-8, 0, 0).At({0, 0.215f, 0}));
}

// `ZombieLooks` keeps this order. Each row has its hands in the colour of its skin, and a row that
// leaves out the last value gets the thinning hair of 0.35. Seeds should stay more than 1 apart,
// because `ZombieForm` also uses `seed + 1` for the trouser rags.
const Kind kinds[] = {
    {"Biter",
     ZombieKind::Biter,
     {.skin = Rgb(0x8fa07e),
      .hair = Rgb(0x3a3a30),
      .shirt = Rgb(0x8c8a84),
      .trousers = Rgb(0x5c4a3a),
      .belt = Rgb(0x3a2e24),
      .boots = Rgb(0x33302a),
      .hands = Rgb(0x8fa07e),
      .bulk = 0.95f,
      .hasRolledSleeves = true,
      .frown = 1},
     11,
     NoExtras,
     1},
    {"Machete",
     ZombieKind::Machete,
     {.skin = Rgb(0x7f9472),
      .hair = Rgb(0x222018),
      .shirt = Rgb(0x6a5a7a),
      .trousers = Rgb(0x3e4250),
      .belt = Rgb(0x2a2420),
      .boots = Rgb(0x2a2622),
      .hands = Rgb(0x7f9472),
      .bulk = 1.15f,
      .hasRolledSleeves = true,
      .frown = 1},
     23,
     Apron},
    {"Thrower",
     ZombieKind::Thrower,
     {.skin = Rgb(0x98a486),
      .hair = Rgb(0x4a3a2a),
      .shirt = Rgb(0x8a4038),
      .trousers = Rgb(0x4a5a48),
      .belt = Rgb(0x2a2420),
      .boots = Rgb(0x3a3428),
      .hands = Rgb(0x98a486),
      .bulk = 0.9f,
      .frown = 0.8f},
     37,
     Hood},
    {"Shooter",
     ZombieKind::Shooter,
     {.skin = Rgb(0x869a80),
      .hair = Rgb(0x2a2822),
      .shirt = Rgb(0x4a5260),
      .trousers = Rgb(0x2e3038),
      .belt = Rgb(0x1e1c1a),
      .boots = Rgb(0x1e1c1a),
      .hands = Rgb(0x869a80),
      .bulk = 1.05f,
      .frown = 1},
     53,
     Coat,
     1},
    // Second looks: the same trades, other clothes
    {"Biter B",
     ZombieKind::Biter,
     {.skin = Rgb(0x9aa888),
      .hair = Rgb(0x6a5a40),
      .shirt = Rgb(0x5a7088),
      .trousers = Rgb(0x3a3e48),
      .belt = Rgb(0x2a2622),
      .boots = Rgb(0x4a4238),
      .hands = Rgb(0x9aa888),
      .bulk = 1.05f,
      .frown = 1},
     61,
     NoExtras},
    {"Machete B",
     ZombieKind::Machete,
     {.skin = Rgb(0x84986e),
      .hair = Rgb(0x1c1a16),
      .shirt = Rgb(0x7a6a50),
      .trousers = Rgb(0x4a3a30),
      .belt = Rgb(0x2a2420),
      .boots = Rgb(0x221e1a),
      .hands = Rgb(0x84986e),
      .bulk = 1.2f,
      .frown = 1},
     71,
     Apron,
     1},
    {"Thrower B",
     ZombieKind::Thrower,
     {.skin = Rgb(0x8e9e84),
      .hair = Rgb(0x2e2a22),
      .shirt = Rgb(0x3e6a5a),
      .trousers = Rgb(0x5a5048),
      .belt = Rgb(0x2a2420),
      .boots = Rgb(0x3a3428),
      .hands = Rgb(0x8e9e84),
      .bulk = 0.92f,
      .hasRolledSleeves = true,
      .frown = 0.9f},
     83,
     Hood},
    {"Shooter B",
     ZombieKind::Shooter,
     {.skin = Rgb(0x7e9478),
      .hair = Rgb(0x3a3026),
      .shirt = Rgb(0x5a4a3e),
      .trousers = Rgb(0x34363e),
      .belt = Rgb(0x1e1c1a),
      .boots = Rgb(0x1e1c1a),
      .hands = Rgb(0x7e9478),
      .bulk = 1.0f,
      .frown = 1},
     97,
     Coat},
};

Form ZombieForm(const Kind& kind, Detail detail) {
    const Looks& looks = kind.looks;
    Form form = Body(looks, detail) + kind.extras(looks, detail);
    // At 1 the hair is not built at all, which is how a bald head is asked for.
    if (kind.hair < 1) form += Hair(looks.hair, kind.hair, kind.seed, detail);
    // The ring of rags grows with the body: a bulk of 0.95 makes its 0.2 into 0.19, so the strips
    // stay close to the shirt of thin and stout zombies alike.
    form += WornOnTrunk(
        Rags(looks.shirt, 0.99f, Vec2{0.2f, 0.15f} * looks.bulk, detail == Detail::Near ? 9 : 5, kind.seed));
    // Only the knee's x is used, to centre the rags on the right leg. They are bound to `RightLeg`
    // before `Paired(LeftOf)`, which needs that bone to find the one for the other side.
    const Vec3 knee = HumanoidSkeleton().bones[RightLeg].position;
    form += Rags(looks.trousers, 0.26f, {0.1f, 0.1f}, detail == Detail::Near ? 4 : 2, kind.seed + 1)
                .At({knee.x, 0, 0})
                .BoundTo(RightLeg)
                .Paired(LeftOf);
    if (detail == Detail::Near) form += WornOn(Head, DeadFace());
    // Ageing comes after all parts are joined, so extras, hair and rags are torn and stained along
    // with the body.
    return Decayed(form, {.looks = looks, .seed = kind.seed});
}

zombie_looks::ZombieLook MakeLook(const Kind& kind) {
    // Head, clothes and limbs share the painted colours of one material, so a zombie is drawn at once.
    return {.name = kind.name,
            .kind = kind.kind,
            .whole = {HumanoidSkeleton().Skin(ZombieForm(kind, Detail::Near)),
                      HumanoidSkeleton().Skin(ZombieForm(kind, Detail::Far))},
            .headCenter = {0, 0.135f, 0.01f}};
}

// What they hold

Form PistolForm(Detail detail) {
    // The barrel runs along -x, the way the fingers of `Fist` point, and the origin lies near the
    // top of the grip.
    Form pistol = forms::BevelledBox({0.19f, 0.034f, 0.03f}, detail == Detail::Near ? 0.006f : 0)
                      .Painted(gunmetal.Shaded(1.3f))
                      .At({-0.08f, 0.045f, 0});
    pistol += forms::Box({0.15f, 0.022f, 0.026f}).Painted(gunmetal).At({-0.07f, 0.018f, 0});
    pistol += forms::BevelledBox({0.036f, 0.11f, 0.03f}, detail == Detail::Near ? 0.006f : 0)
                  .Painted(Rgb(0x4a3a30))
                  .Turned(0, 0, -14)
                  .At({0.012f, -0.03f, 0});
    if (detail == Detail::Near) {
        // Two thin bars that meet at (-0.03, -0.03) make the trigger guard; it and the two sights
        // are too small to be worth drawing far away.
        pistol += forms::Beam({-0.045f, 0.008f, 0}, {-0.03f, -0.03f, 0}, 0.006f).Painted(gunmetal);
        pistol += forms::Beam({-0.03f, -0.03f, 0}, {0.0f, -0.025f, 0}, 0.006f).Painted(gunmetal);
        pistol += forms::Box({0.012f, 0.008f, 0.008f}).Painted(Rgb(0xd8dde6)).At({-0.165f, 0.066f, 0});
        pistol += forms::Box({0.012f, 0.006f, 0.012f}).Painted(Rgb(0xd8dde6)).At({0.005f, 0.066f, 0});
    }
    return pistol;
}

// The blade hangs down from the origin, with its point in the middle and shoulders of unequal
// height. At a length of 0.46 the point is at -0.46 and the shoulders are at -0.368 and -0.322.
Form Blade(float length, float width, Color metal, Detail detail) {
    Form blade =
        forms::Extrusion(
            {{-width / 2, 0}, {width / 2, 0}, {width / 2, -length * 0.8f}, {0, -length}, {-width / 2, -length * 0.7f}},
            0.006f)
            .Painted(metal.Shaded(0.85f), metal.Shaded(1.1f));
    if (detail == Detail::Near) blade += forms::Box({width * 1.8f, 0.012f, 0.022f}).Painted(gunmetal);
    return blade;
}

Form KnifeForm(Detail detail) {
    const Form grip = forms::Cylinder(0.015f, 0.11f, detail == Detail::Near ? 6 : 4).Painted(Rgb(0x2e2a26));
    // The blade is made 0.03 shorter than the tip's depth and then lowered by 0.03, so its point
    // lands exactly on `knifeTip.y`. For a tip at -0.25 the length would be 0.22. The tip has to
    // lie below -0.03 for the length to be positive.
    return Blade(-zombie_looks::knifeTip.y - 0.03f, 0.034f, steel, detail).At({0, -0.03f, 0}) + grip.At({0, -0.03f, 0});
}

Form MacheteForm(Detail detail) {
    const Form grip = forms::Cylinder(0.017f, 0.13f, detail == Detail::Near ? 6 : 4).Painted(Rgb(0x3a2a1c));
    // The steel is blended a little past halfway to rust, then mottled. With the shift of 0.04
    // below, the point ends at y -0.5.
    const Form blade = Blade(0.46f, 0.055f, Lerp(steel, rust, 0.55f), detail).Mottled(0.12f, 5);
    return blade.At({0, -0.04f, 0}) + grip.At({0, -0.04f, 0});
}

Form BottleForm(Detail detail) {
    const int sides = detail == Detail::Near ? 8 : 5;
    constexpr Color glass = Rgb(0x5c8a3a);
    // The profile runs from the base up to the lip, as radius, height and colour. The rag below
    // starts at 0.14, inside the neck that ends at 0.15, so no gap shows between them.
    const Form bottle = forms::Lathe({{0.036f, -0.09f, glass.Shaded(0.7f)},
                                      {0.04f, -0.07f, glass},
                                      {0.04f, 0.05f, glass.Shaded(1.2f)},
                                      {0.016f, 0.09f, glass},
                                      {0.014f, 0.15f, glass.Shaded(1.3f)}},
                                     sides);
    const Form rag = forms::Limb({0, 0.14f, 0}, {0.01f, 0.18f, 0.005f}, 0.018f, 0.01f, 4).Painted(Rgb(0xd8c8a0));
    return bottle + rag;
}

}  // namespace

namespace zombie_looks {

// Both details are built on the first call and kept until the program ends, so that call is the
// slow one and callers may hold on to the reference.
const Model& Survivor() {
    static const Model model{HumanoidSkeleton().Skin(SurvivorForm(Detail::Near)),
                             HumanoidSkeleton().Skin(SurvivorForm(Detail::Far))};
    return model;
}

// The colour repeats `skin` of `SurvivorForm`, here and in `SurvivorSaluteHand`; change all three
// together or the hand will not match the arm.
const Mesh& SurvivorFist() {
    static const Mesh mesh = ToMesh(Fist(Rgb(0xd9a47c)));
    return mesh;
}

const Mesh& SurvivorSaluteHand() {
    static const Mesh mesh = ToMesh(FlatHand(Rgb(0xd9a47c)));
    return mesh;
}

const std::vector<ZombieLook>& ZombieLooks() {
    // The first call builds and skins all the looks, near and far. The vector is constant
    // afterwards, so references to its elements stay valid as well.
    static const std::vector<ZombieLook> looks = [] {
        std::vector<ZombieLook> made;
        for (const Kind& kind : kinds) made.push_back(MakeLook(kind));
        return made;
    }();
    return looks;
}

// The builder is a template argument, so each held thing has its own instance of `ModelOf`; a new
// one needs a function that takes a `Detail` and returns a `Form`.
const Model& Pistol() {
    return ModelOf<PistolForm>();
}

const Model& Knife() {
    return ModelOf<KnifeForm>();
}

const Model& Machete() {
    return ModelOf<MacheteForm>();
}

const Model& Bottle() {
    return ModelOf<BottleForm>();
}

}  // namespace zombie_looks
