/*
 * Builds a gazelle and a fox from tubes, skins them to a four-legged skeleton and hangs them in
 * the scene as animated models. A Quadruped constant gives the joints of an animal, and both its
 * form and its skeleton are made from that same constant, so the two agree. Species turns them
 * once into a mesh, clips and a graph, which the animals of that kind share. AddAnimal then gives
 * a node those shared parts and hands back the animator, which points into the Species, so a
 * Species must outlive its animals.
 */
#include "content/people/animals.h"

#include "content/kits/forms.h"
#include "content/people/quadruped.h"

namespace {

using forms::Tube;

constexpr Color cream = Rgb(0xfff6e6);
constexpr Color soot = Rgb(0x33221f);

/// What all the animals of one kind share.
struct Species {
    struct Manner {
        float scale = 1;
        float stoop = 0;  // degrees
        float boundSeconds = 0.5f;
    };

    // Members are built in the order of their declaration, and that order matters: the run clip
    // reads scale, and the mesh needs the finished skeleton. The gallop is made for the unscaled
    // skeleton, so its speed is divided by the scale: at 0.8 the clip covers 3 / 0.8 = 3.75 units
    // a second, which the scaled model shows as 3 m/s.
    Species(const Quadruped& frame, const Form& form, Manner manner)
        : scale(manner.scale),
          skeleton(frame.MakeSkeleton()),
          mesh(skeleton.Skin(form)),
          idle(frame.Idle(manner.stoop)),
          run(frame.Gallop(manner.boundSeconds, animalRunSpeed / scale)) {}

    float scale;
    Skeleton skeleton;
    Mesh mesh;
    AnimationClip idle;
    AnimationClip run;
    // The states hold the addresses of this object's own clips. A copied or moved Species would
    // keep pointing at the clips of the old one, so build it where it will stay.
    AnimationGraph graph{{{.name = "idle", .clip = &idle}, {.name = "run", .clip = &run}}};
};

/// A tube that runs along z, with its radii across and upward.
Form Lengthwise(const std::vector<forms::Ring>& rings, int sides = 6) {
    return Tube(rings, sides, axis::up);
}

// Repaints faces that look more than about 20 degrees below level. It judges by the current
// normals, so call it after the coat is painted and before the part is turned.
Form PaleBelow(const Form& form) {
    return form.FacesPainted(
        [](const Form::Face& face, Color color) { return face.normal.y < -0.35f ? cream : color; });
}

Form Eyes(Vec3 right) {
    return forms::Sphere(0.026f, 4, 2).Painted(soot).At(right).Paired();
}

// The tip is measured from the ear's root, not from the ground. The ear is broadest at 40% of the
// way and closes to a point; the mirrored twin goes to the left ear's bone.
Form Ears(const Quadruped& frame, Vec3 tip, float width, Color color, Color tipColor) {
    const Form ear =
        Tube({{{}, {width * 0.6f, 0.02f}, color}, {tip * 0.4f, {width, 0.022f}, color}, {tip, {}, tipColor}}, 4);
    return ear.At(frame.ear).BoundTo(Quadruped::RightEar).Paired(Quadruped::LeftOf);
}

// Sizes before scaling: the head joint at 1.5 stands 1.2 m high once the species' 0.8 is applied.
// The trunk and neck rings in GazelleForm have their own numbers and must follow changes made
// here.
constexpr Quadruped gazelle{.legLength = 0.9f,
                            .halfLength = 0.36f,
                            .halfWidth = 0.12f,
                            .neck = {0, 1, 0.4f},
                            .head = {0, 1.5f, 0.6f},
                            .ear = {0.08f, 1.58f, 0.56f},
                            .tail = {0, 1.06f, -0.54f}};

Form GazelleForm() {
    constexpr Color coat = Rgb(0xb8652c);
    // The rump is tested first and turns cream. Upright side faces within 0.3 of the middle turn
    // dark: one between the rings at z -0.05 and 0.33 does, one between 0.33 and 0.54 keeps the
    // coat.
    const auto striped = [](const Form::Face& face, Color color) {
        if (face.normal.z < -0.8f) return cream;
        return std::abs(face.normal.y) < 0.3f && std::abs(face.center.z) < 0.3f ? Rgb(0x5c3320) : color;
    };
    const Form trunk = Lengthwise({{{0, 0.98f, -0.57f}, {0.1f, 0.11f}},
                                   {{0, 0.96f, -0.36f}, {0.18f, 0.19f}},
                                   {{0, 0.95f, -0.05f}, {0.17f, 0.17f}},
                                   {{0, 0.93f, 0.33f}, {0.18f, 0.22f}},
                                   {{0, 0.97f, 0.54f}, {0.1f, 0.13f}}},
                                  8);
    // The base follows the neck bone by 0.6 and the chest by 0.4, so the skin stretches there
    // instead of tearing from the trunk.
    const Form neck = Tube({{{0, 0.98f, 0.38f}, {0.11f, 0.14f}, coat, {Quadruped::Chest, Quadruped::Neck, 0.6f}},
                            {{0, 1.25f, 0.53f}, {0.072f, 0.085f}, coat, {Quadruped::Neck}},
                            {gazelle.head, {0.065f, 0.075f}, coat, {Quadruped::Neck}}});
    const Form skull = Lengthwise({{{0, 0.02f, -0.1f}, {0.06f, 0.06f}, coat},
                                   {{0, 0.02f, 0.03f}, {0.1f, 0.105f}, coat},
                                   {{0, -0.04f, 0.24f}, {0.048f, 0.05f}, coat},
                                   {{0, -0.045f, 0.29f}, {0.03f, 0.03f}, soot}});
    const Form horn = Tube({{{0.045f, 0.09f, 0.03f}, Vec2{0.026f}},
                            {{0.075f, 0.27f, -0.03f}, Vec2{0.022f}},
                            {{0.11f, 0.39f, -0.13f}, Vec2{0.015f}},
                            {{0.09f, 0.5f, -0.13f}, {}}},
                           4);
    const Form head = PaleBelow(skull) + horn.Painted(soot).Paired() + Eyes({0.09f, 0.045f, 0.08f});
    const Form tail =
        Tube({{{}, Vec2{0.03f}, coat}, {{0, 0, -0.1f}, Vec2{0.04f}, soot}, {{0, -0.1f, -0.2f}, {}, soot}}, 4);
    return gazelle.BoundAsTrunk(PaleBelow(trunk.Painted(coat).FacesPainted(striped))) + PaleBelow(neck) +
           head.At(gazelle.head).BoundTo(Quadruped::Head) + Ears(gazelle, {0.19f, 0.1f, -0.03f}, 0.045f, coat, cream) +
           tail.At(gazelle.tail).BoundTo(Quadruped::Tail) + gazelle.Legs(0.075f, coat, coat.Shaded(1.15f), soot);
}

constexpr Quadruped fox{.legLength = 0.46f,
                        .halfLength = 0.26f,
                        .halfWidth = 0.095f,
                        .neck = {0, 0.53f, 0.28f},
                        .head = {0, 0.72f, 0.46f},
                        .ear = {0.085f, 0.82f, 0.45f},
                        .tail = {0, 0.54f, -0.37f}};

Form FoxForm() {
    constexpr Color coat = Rgb(0xe0601c);
    const Form trunk = Lengthwise({{{0, 0.52f, -0.41f}, {0.07f, 0.08f}},
                                   {{0, 0.5f, -0.25f}, {0.135f, 0.135f}},
                                   {{0, 0.5f, 0}, {0.125f, 0.125f}},
                                   {{0, 0.49f, 0.25f}, {0.145f, 0.16f}},
                                   {{0, 0.52f, 0.4f}, {0.09f, 0.1f}}});
    const Form neck = Tube({{{0, 0.5f, 0.28f}, {0.125f, 0.14f}, coat, {Quadruped::Chest, Quadruped::Neck, 0.6f}},
                            {fox.head, {0.095f, 0.1f}, coat, {Quadruped::Neck}}});
    const Form skull = Lengthwise({{{0, 0.01f, -0.11f}, {0.08f, 0.07f}, coat},
                                   {{0, 0.01f, 0.01f}, {0.155f, 0.12f}, coat},
                                   {{0, -0.02f, 0.14f}, {0.062f, 0.062f}, coat},
                                   {{0, -0.035f, 0.26f}, {0.032f, 0.03f}, coat}});
    const Form head = PaleBelow(skull) + Eyes({0.075f, 0.055f, 0.092f}) +
                      forms::Sphere(0.034f, 4, 2).Painted(soot).At({0, -0.022f, 0.268f});
    // Two rings share z -0.4 and differ in colour alone, which makes the cream tip start at a
    // sharp line.
    const Form tail = Lengthwise({{{}, Vec2{0.04f}, coat},
                                  {{0, -0.04f, -0.2f}, Vec2{0.105f}, coat},
                                  {{0, -0.06f, -0.4f}, Vec2{0.105f}, coat},
                                  {{0, -0.06f, -0.4f}, Vec2{0.105f}, cream},
                                  {{0, -0.03f, -0.64f}, {}, cream}});
    return fox.BoundAsTrunk(PaleBelow(trunk.Painted(coat))) + PaleBelow(neck) +
           head.At(fox.head).BoundTo(Quadruped::Head) + Ears(fox, {0.07f, 0.2f, 0}, 0.058f, coat, soot) +
           tail.At(fox.tail).BoundTo(Quadruped::Tail) + fox.Legs(0.065f, coat, soot, soot);
}

Animator& AddAnimal(Node& parent, const Species& species) {
    Node& model = parent.AddChild("Model");
    // The scale sits on the child, so the parent's own scale is left alone.
    model.SetLocalScale(species.scale);
    AddSkinnedMesh(model, species.skeleton, species.mesh);
    return model.Add<Animator>([&](Animator& animator) { animator.graph = &species.graph; });
}

}  // namespace

Animator& AddGazelleModel(Node& parent) {
    // Built on the first call and kept until the program ends.
    static const Species species(gazelle, GazelleForm(), {.scale = 0.8f, .stoop = 100, .boundSeconds = 0.52f});
    return AddAnimal(parent, species);
}

Animator& AddFoxModel(Node& parent) {
    static const Species species(fox, FoxForm(), {.scale = 0.9f, .stoop = 55, .boundSeconds = 0.39f});
    return AddAnimal(parent, species);
}
