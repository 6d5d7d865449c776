/*
 * Dresses the shared body as the hero and five enemies and keeps each outfit as a model with a
 * near and a far mesh. A form function picks its Looks, calls Body, and adds gear that is bound to
 * the head, the spine, the hips or the limbs. For Far it skips small gear, mostly by returning
 * early, and keeps the parts that shape the outline. OutfitOf runs that function for both details
 * on first use and keeps the skinned result, which the functions in the outfits namespace hand out
 * by reference.
 */
#include "content/people/outfits.h"

#include "content/kits/forms.h"
#include "content/people/body.h"
#include "content/people/humanoid.h"

namespace {

using namespace bones;
using forms::Loft;

constexpr Color leather = Rgb(0x6b4226);
constexpr Color brass = Rgb(0xf0c04a);
constexpr Color charcoal = Rgb(0x262a3d);
constexpr Color rocketRed = Rgb(0xea3329);  // what explodes

// Gear that several outfits share

int RoundSides(Detail detail) {
    return detail == Detail::Near ? 10 : 7;
}

/// A soft box that stands out from the body along +z.
Form Pouch(Vec3 size, Color color, Detail detail) {
    // The bevel is 30% of the smaller of width and depth, so it cannot eat up a thin pouch: for
    // 0.32 by 0.16 it is 0.048.
    const float bevel = detail == Detail::Near ? std::min(size.x, size.z) * 0.3f : 0;
    const Form back = forms::Rectangle(Vec2{size} / 2.0f).Turned(-90, 0, 0);
    // The block is made with its depth as its height, then tipped so that its top faces +z. Width
    // and height come out as given, and the rectangle closes the side toward the body at z 0.
    const Form pouch = forms::Block({size.x, size.z, size.y}, bevel).Turned(90, 0, 0) + back;
    return pouch.Painted(color.Shaded(0.85f), color.Shaded(1.1f));
}

Form OnBack(const Form& form, float height, float depth) {
    // The half turn makes the form's +z point away from the back, so packs are modelled as if worn
    // in front. Left and right swap with it.
    return form.At({0, height, -depth}, 180).BoundTo(Spine2);
}

/// In the head's space, pushed back to show the brows.
Form Helmet(Color shell, Color band, Detail detail) {
    // The rings at 0.025 and 0.075 are doubled to give the band sharp edges. The last ring has no
    // radius and closes the top.
    const Form dome = Loft({{{0, 0, 0.008f}, {0.228f, 0.24f}, shell.Shaded(0.8f)},
                            {{0, 0.025f, 0}, {0.205f, 0.205f}, shell},
                            {{0, 0.025f, 0}, {0.205f, 0.205f}, band},
                            {{0, 0.075f, 0}, {0.197f, 0.197f}, band},
                            {{0, 0.075f, 0}, {0.197f, 0.197f}, shell},
                            {{0, 0.165f, 0}, {0.135f, 0.135f}, shell.Shaded(1.1f)},
                            {{0, 0.2f, 0}, {}, shell.Shaded(1.2f)}},
                           RoundSides(detail));
    // Tilting before lifting turns the helmet about its own rim. The front edge, 0.248 ahead,
    // rises by about 0.06 to 0.265, clear of brows that end at 0.232.
    return dome.Turned(-14, 0, 0).At({0, 0.205f, 0});
}

/// In the head's space, pushed up onto a helmet.
Form Goggles(Detail detail) {
    constexpr Color glass = Rgb(0x8fd8ff);
    const auto glazed = [&](const Form::Face& face, Color) { return face.normal.y > 0.9f ? glass : charcoal; };
    const Form lens = forms::Cylinder(0.052f, 0.055f, detail == Detail::Near ? 6 : 4).WithoutUnderside();
    // The glass is found by its upward normal, so the lens has to be painted before it is turned
    // to its final slant.
    return lens.FacesPainted(glazed).Turned(58, 20, 0).At({0.062f, 0.315f, 0.135f}).Paired();
}

Form Vest(Color color, float bulk, Detail detail) {
    // The radii are a little larger than the trunk's and grow by the same bulk, and the side
    // counts match Trunk's, so the shirt does not poke through.
    const Form vest = Loft({{{0, 1.02f, 0}, Vec2{0.215f, 0.168f} * bulk, color.Shaded(0.85f)},
                            {{0, 1.25f, 0}, Vec2{0.235f, 0.185f} * bulk, color},
                            {{0, 1.39f, 0}, Vec2{0.17f, 0.15f} * bulk, color.Shaded(1.15f)}},
                           detail == Detail::Near ? 8 : 6);
    return WornOnTrunk(vest);
}

Form Buckle(float bulk) {
    // Height 0.975 is the middle of the belt, which runs from 0.94 to 1.01. The depth grows with
    // bulk, so the back of the buckle stays sunk in the belt.
    return WornOnTrunk(Pouch({0.08f, 0.06f, 0.02f}, brass, Detail::Far).At({0, 0.975f, 0.14f * bulk}));
}

Form KneePads(Color color, float bulk, Detail detail) {
    const Vec3 kneecap = HumanoidSkeleton().bones[RightLeg].position + axis::forward * 0.08f * bulk;
    // The upper half follows the shin by 0.3 and the lower half by 0.85, so the pad tilts as the
    // knee bends. Heights are compared in the model's space, which is why the pad is moved into
    // place before it is bound.
    const auto bind = [&](Vec3 point) { return BoneBlend{RightUpLeg, RightLeg, point.y > kneecap.y ? 0.3f : 0.85f}; };
    return Pouch({0.13f, 0.15f, 0.065f}, color, detail).At(kneecap).BoundTo(bind).Paired(LeftOf);
}

Form Moustache(Color hair) {
    // Half an outline that starts on the middle line, so it meets its mirror image without a gap.
    // Layer 2 puts it over the mouth.
    return OnFace({{0, 0.074f}, {0.05f, 0.07f}, {0.078f, 0.05f}, {0.066f, 0.092f}, {0, 0.102f}}, hair, 2).Paired();
}

/// Lies round the neck.
Form Scarf(Color color, float radius) {
    const Form roll = Loft({{{0, 1.34f, 0.01f}, Vec2{radius * 0.8f}},
                            {{0, 1.405f, 0}, Vec2{radius}},
                            {{0, 1.47f, -0.01f}, Vec2{radius * 0.7f}}});
    // Bound to the chest alone, so it stays still when the head turns.
    return roll.Painted(color).BoundTo(Spine2);
}

// The hero

/// A square of chequered cloth that hangs by one corner from the origin.
Form ChequeredCloth(float side) {
    constexpr int cells = 4;
    const float cell = side / cells;
    const auto chequer = [cell](const Form::Face& face, Color) {
        // Counts in how many directions the cell is odd. The squares 0, 1 and 4 over 4 give white,
        // a quarter of the way to charcoal, and full charcoal, as where woven stripes cross.
        const int darkness = FloorToInt(face.center.x / cell) % 2 + FloorToInt(face.center.z / cell) % 2;
        return Lerp(colors::white, charcoal, static_cast<float>(darkness * darkness) / 4);
    };
    const Form cloth = forms::Sheet(cells, cells, [cell](int column, int row) { return Vec3(column, 0, row) * cell; });
    // Cells are found from x and z, so the cloth is painted before the turn. The turn lays its
    // diagonal along +z with one corner at the origin; the caller tips it down.
    return cloth.FacesPainted(chequer).Turned(0, -45, 0);
}

Form HeroPack(Detail detail) {
    constexpr Color canvas = Rgb(0x8a5a30);
    constexpr Color blanket = Rgb(0xd9772e);
    // The rolled blanket lies below the pouch and is wider than it, so it shows on both sides even
    // from afar.
    Form pack = Pouch({0.32f, 0.3f, 0.16f}, canvas, detail) +
                forms::Limb({-0.22f, -0.2f, 0.09f}, {0.22f, -0.2f, 0.09f}, 0.07f, 0.07f).Painted(blanket);
    if (detail == Detail::Near) {
        // The straps are short pieces 8 mm thicker than the roll, so they look wrapped round it.
        const Form strap = forms::Limb({0.09f, -0.2f, 0.09f}, {0.13f, -0.2f, 0.09f}, 0.078f, 0.078f).Painted(leather);
        pack += strap.Paired() + Pouch({0.18f, 0.13f, 0.05f}, canvas.Shaded(1.25f), Detail::Far).At({0, -0.04f, 0.16f});
    }
    return OnBack(pack, 1.15f, 0.13f);
}

/// In the head's space, tucked into a helmet's band.
Form Sprig() {
    const Form leaf = forms::Loft({{{}, {}}, {{0, 0.11f, 0}, {0.04f, 0.012f}}, {{0, 0.24f, 0.03f}, {}}}, 4)
                          .Painted(Rgb(0x5da02e), Rgb(0xb4e05a));
    // Two smaller leaves lean 36 degrees to either side of the middle one.
    const Form fan = leaf + leaf.Scaled(0.8f).Turned(0, 0, 36).Paired();
    // The last turn comes after the move, so it swings the sprig round the head instead of
    // spinning it on the spot: from the front to the person's left, near x -0.19 and z -0.03.
    return fan.Turned(8, 0, 0).At({0, 0.24f, 0.195f}).Turned(0, -100, 0);
}

Form HeroForm(Detail detail) {
    constexpr Color skin = Rgb(0xe8b088);
    constexpr Looks looks{.skin = skin,
                          .hair = Rgb(0x2b1d18),
                          .shirt = Rgb(0x6aa342),
                          .trousers = Rgb(0x587f3a),
                          .belt = leather,
                          .boots = Rgb(0x66401f),
                          .hands = skin,
                          .bulk = 1.05f,
                          .hasRolledSleeves = true,
                          .frown = 0.3f};
    Form form = Body(looks, detail) + WornOn(Head, Helmet(Rgb(0x4c8a38), Rgb(0xd8c088), detail)) + HeroPack(detail);
    // From afar the body, helmet and pack are enough to tell the outfit.
    if (detail == Detail::Far) return form;

    const Form scarfTail = ChequeredCloth(0.24f).Turned(29, 180, 0).At({0, 1.475f, -0.04f}).BoundTo(Spine2);
    // Placed in front and then turned about the body's axis, which carries it to the right hip,
    // near x 0.17, and leaves it facing outward.
    const Form canteen = Pouch({0.13f, 0.15f, 0.08f}, Rgb(0xb9a574), detail).At({0, 0.92f, 0.19f}).Turned(0, 115, 0);
    return form + WornOn(Head, Moustache(looks.hair) + Sprig()) + Scarf(Rgb(0xf4f1ea), 0.185f) + scarfTail +
           canteen.BoundTo(Hips) + Buckle(looks.bulk);
}

// The enemies

Form PeakedCap(Color cloth, Detail detail) {
    const Form crown = Loft({{{0, 0, 0}, {0.195f, 0.19f}, cloth.Shaded(0.85f)},
                             {{0, 0.115f, 0.01f}, {0.18f, 0.18f}, cloth},
                             {{0, 0.14f, 0}, {0.12f, 0.12f}, cloth.Shaded(1.15f)}});
    // The outline is drawn upright, and the turn lays it flat so that its y, 0.1 to 0.3, becomes
    // the reach forward.
    const Form peak = forms::Extrusion({{-0.15f, 0.1f}, {0.15f, 0.1f}, {0.11f, 0.3f}, {-0.11f, 0.3f}}, 0.022f)
                          .Turned(90, 0, 0)
                          .Painted(charcoal);
    // The peak joins after the squaring so that its outline keeps its shape.
    Form cap = Squared(crown, 0.195f) + peak.At({0, 0.012f, 0});
    if (detail == Detail::Near) cap += forms::Cylinder(0.025f, 0.02f, 5).Painted(charcoal).At({0, 0.14f, 0});
    return cap.Turned(-10, 0, 0).At({0, 0.218f, 0});
}

Form WeakEnemyForm(Detail detail) {
    constexpr Looks looks{.skin = Rgb(0xf0bd96),
                          .hair = Rgb(0x5a3a22),
                          .shirt = Rgb(0x1fbde6),
                          .trousers = Rgb(0x1d5a80),
                          .belt = charcoal,
                          .boots = charcoal,
                          .hands = Rgb(0xf0bd96),
                          .bulk = 0.88f,
                          .hasRolledSleeves = true,
                          .frown = 0.6f};
    Form form = Body(looks, detail) + WornOn(Head, PeakedCap(Rgb(0x25c6ee), detail));
    if (detail == Detail::Far) return form;

    const Form pocket = Pouch({0.09f, 0.09f, 0.025f}, looks.shirt.Shaded(0.8f), detail).At({0.075f, 1.23f, 0.13f});
    // Turned the other way from the hero's canteen, this ends at the left hip.
    const Form satchel = Pouch({0.17f, 0.16f, 0.08f}, leather, detail).At({0, 0.9f, 0.17f}).Turned(0, -110, 0);
    // Both pockets are bound by height alone, so they can be paired first without mapping bones
    // from right to left.
    return form + WornOnTrunk(pocket.Paired()) + satchel.BoundTo(Hips) + Scarf(charcoal, 0.14f) + Buckle(looks.bulk);
}

Form NormalEnemyForm(Detail detail) {
    constexpr Looks looks{.skin = Rgb(0xd9a074),
                          .hair = Rgb(0x2b1d18),
                          .shirt = Rgb(0x3d6fe0),
                          .trousers = Rgb(0x2c4a9e),
                          .belt = charcoal,
                          .boots = charcoal,
                          .hands = Rgb(0x8a96b8),
                          .frown = 0.9f};
    constexpr Color webbing = Rgb(0x1d2a5c);

    Form form = Body(looks, detail) + WornOn(Head, Helmet(Rgb(0x2f5fd0), charcoal, detail) + Goggles(detail)) +
                Vest(webbing, looks.bulk, detail) +
                OnBack(Pouch({0.26f, 0.26f, 0.12f}, looks.trousers, detail), 1.2f, 0.17f);
    if (detail == Detail::Far) return form;

    const Form pouches =
        Pouch({0.085f, 0.12f, 0.05f}, Rgb(0x7f95c9), Detail::Far).At({0, 1.11f, 0.16f}).Row(3, {0.1f, 0, 0});
    return form + WornOnTrunk(pouches) + KneePads(webbing, looks.bulk, detail) + Buckle(looks.bulk);
}

/// In the head's space. It hides the whole head.
Form ClosedHelmet(Color shell, Color crest, Detail detail) {
    constexpr Color visorLight = Rgb(0x7ff6ff);
    const Form dome = Loft({{{0, -0.02f, 0.02f}, {0.17f, 0.185f}, shell.Shaded(0.8f)},
                            {{0, 0.08f, 0}, {0.215f, 0.21f}, shell},
                            {{0, 0.27f, 0}, {0.205f, 0.2f}, shell},
                            {{0, 0.38f, 0}, {0.125f, 0.125f}, shell.Shaded(1.35f)}});
    // The visor reaches z 0.222, 15 to 19 mm in front of the dome, while its sides and back lie
    // inside it, so it shows as a strip across the face.
    const Form visor =
        Loft({{{0, 0.14f, 0.09f}, {0.17f, 0.132f}}, {{0, 0.215f, 0.09f}, {0.19f, 0.132f}}}).Painted(visorLight);
    // Drawn in profile: the turn makes the outline's x the forward direction and its thickness the
    // width of the crest.
    const Form ridge = forms::Extrusion({{0.22f, 0.25f}, {0.15f, 0.42f}, {-0.1f, 0.45f}, {-0.23f, 0.25f}}, 0.09f)
                           .Turned(0, -90, 0)
                           .Painted(crest);
    // Dome and visor are squared together so that both shift alike; the ridge keeps its straight
    // sides.
    Form helmet = Squared(dome + visor, 0.21f) + ridge;
    if (detail == Detail::Near)
        helmet += Pouch({0.13f, 0.09f, 0.05f}, crest.Shaded(0.7f), detail).At({0, 0.06f, 0.195f});
    return helmet;
}

Form HardEnemyForm(Detail detail) {
    constexpr Color armour = Rgb(0x7a3fd0);
    // With no head and with long sleeves, skin colours just the neck here, and charcoal lets it
    // vanish under the helmet.
    constexpr Looks looks{.skin = charcoal,
                          .hair = charcoal,
                          .shirt = Rgb(0x3d3e5c),
                          .trousers = Rgb(0x35364f),
                          .belt = Rgb(0x8a8fa8),
                          .boots = Rgb(0x1c1d2c),
                          .hands = armour,
                          .bulk = 1.2f,
                          .hasHead = false};
    const Form pauldron = Loft({{{0.03f, -0.11f, 0}, {0.125f, 0.15f}, armour.Shaded(0.8f)},
                                {{0.02f, 0.04f, 0}, {0.145f, 0.16f}, armour},
                                {{0, 0.125f, 0}, {0.07f, 0.09f}, armour.Shaded(1.2f)}},
                               6);
    Form form = Body(looks, detail) + WornOn(Head, ClosedHelmet(Rgb(0x383a5a), armour, detail)) +
                Vest(armour.Shaded(0.8f), looks.bulk, detail) + WornOn(RightArm, pauldron).Paired(LeftOf) +
                KneePads(armour, looks.bulk, detail) +
                OnBack(Pouch({0.36f, 0.34f, 0.14f}, looks.shirt, detail), 1.22f, 0.2f);
    if (detail == Detail::Near)
        form += WornOnTrunk(Pouch({0.24f, 0.17f, 0.04f}, looks.shirt, detail).At({0, 1.2f, 0.205f}));
    return form;
}

// The tank's road

Form TankSoldierForm(Detail detail) {
    constexpr Looks looks{.skin = Rgb(0xdca27a),
                          .hair = Rgb(0x2b1d18),
                          .shirt = Rgb(0x2f9cb4),
                          .trousers = Rgb(0x235a78),
                          .belt = charcoal,
                          .boots = charcoal,
                          .hands = Rgb(0xdca27a),
                          .bulk = 0.95f,
                          .frown = 0.8f};
    Form form = Body(looks, detail) + WornOn(Head, Helmet(Rgb(0x1f7f98), Rgb(0x9ee6f2), detail)) +
                Vest(Rgb(0x1d3c5a), looks.bulk, detail);
    if (detail == Detail::Far) return form;

    const Form pouches =
        Pouch({0.085f, 0.11f, 0.05f}, Rgb(0x5fb8cc), Detail::Far).At({0, 1.1f, 0.16f}).Row(2, {0.12f, 0, 0});
    return form + WornOnTrunk(pouches) + OnBack(Pouch({0.24f, 0.22f, 0.1f}, looks.trousers, detail), 1.18f, 0.16f) +
           WornOn(Head, Moustache(looks.hair)) + Buckle(looks.bulk);
}

/// Two rockets stand in a quiver on the back, their red noses over the shoulder.
Form RocketQuiver(Detail detail) {
    // A profile of radius and height turned about the vertical axis. Once on the back, the tip
    // stands at 1.1 + 0.05 + 0.5 = 1.65 m.
    const Form rocket = forms::Lathe(
        {{0.055f, 0, charcoal}, {0.055f, 0.3f, Rgb(0x6a7050)}, {0.075f, 0.34f, rocketRed}, {0, 0.5f, rocketRed}},
        detail == Detail::Near ? 6 : 4);
    const Form quiver = Pouch({0.3f, 0.34f, 0.14f}, Rgb(0x4a3a8a), detail);
    return OnBack(quiver + rocket.At({0.07f, 0.05f, 0.07f}).Paired(), 1.1f, 0.15f);
}

Form TankBazookaForm(Detail detail) {
    constexpr Looks looks{.skin = Rgb(0xc98f66),
                          .hair = Rgb(0x1c1410),
                          .shirt = Rgb(0x6656c8),
                          .trousers = Rgb(0x3a347e),
                          .belt = charcoal,
                          .boots = Rgb(0x1c1d2c),
                          .hands = Rgb(0x3a347e),
                          .bulk = 1.1f,
                          .frown = 1};
    // The quiver is kept at both details, so the rockets mark this enemy from afar too.
    Form form = Body(looks, detail) + WornOn(Head, Helmet(Rgb(0x4a3fa8), charcoal, detail) + Goggles(detail)) +
                Vest(Rgb(0x2a2660), looks.bulk, detail) + RocketQuiver(detail);
    if (detail == Detail::Far) return form;
    return form + KneePads(Rgb(0x2a2660), looks.bulk, detail) + Scarf(Rgb(0xe8b040), 0.16f) + Buckle(looks.bulk);
}

template <Form (*make)(Detail)>
const Model& OutfitOf() {
    // Each form function gets its own instantiation and so its own static. It is built on the
    // first call, which does the costly modelling twice, once per detail; later calls return the
    // same model.
    static const Model outfit{HumanoidSkeleton().Skin(make(Detail::Near)), HumanoidSkeleton().Skin(make(Detail::Far))};
    return outfit;
}

}  // namespace

namespace outfits {

const Model& Hero() {
    return OutfitOf<HeroForm>();
}

const Model& WeakEnemy() {
    return OutfitOf<WeakEnemyForm>();
}

const Model& NormalEnemy() {
    return OutfitOf<NormalEnemyForm>();
}

const Model& HardEnemy() {
    return OutfitOf<HardEnemyForm>();
}

const Model& TankSoldier() {
    return OutfitOf<TankSoldierForm>();
}

const Model& TankBazooka() {
    return OutfitOf<TankBazookaForm>();
}

}  // namespace outfits
