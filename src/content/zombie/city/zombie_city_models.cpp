/*
 * Builds the pieces of the dead city as coloured geometry: road surfaces, street furniture, cars,
 * buildings and the far skyline. Small helpers return a Form, and larger ones add these up after
 * painting, turning and moving them. Buildings stand on y = 0 with their fronts toward +z. Random
 * details come from fixed seeds, so a rebuild gives the same result. Near detail adds small parts
 * without changing the random choices it shares with the far model, which keeps the two alike.
 */
#include "content/zombie/city/zombie_city_models.h"

#include <cmath>
#include <vector>

#include "content/models/paints.h"
#include "content/models/supplies.h"
#include "engine/math/random.h"

using namespace forms;

namespace city_models {
namespace {

// The city's own colours: dusty pastels gone grey, with rust and soot where it has been left to rot.
namespace tones {
constexpr Color asphalt = Rgb(0x4a4d5c);
constexpr Color asphaltPale = Rgb(0x5b5e6b);
constexpr Color tar = Rgb(0x34363f);
constexpr Color paint = Rgb(0xe8e4d6);
constexpr Color paving = Rgb(0xb8b0a2);
constexpr Color pavingDark = Rgb(0x9d9588);
constexpr Color kerb = Rgb(0x8c8a86);
constexpr Color pole = Rgb(0x3c4356);
constexpr Color glass = Rgb(0x273349);
constexpr Color glassLit = Rgb(0xffd58a);
constexpr Color frame = Rgb(0xece3cf);
constexpr Color shutter = Rgb(0x8d8f96);
constexpr Color plywood = Rgb(0xc99b5f);
constexpr Color soot = Rgb(0x2b2a2e);
constexpr Color signal = Rgb(0x23262e);
constexpr Color roof = Rgb(0x77767f);
constexpr Color smashed = Rgb(0x11141c);  // a pane knocked in, and the dark room behind
}  // namespace tones

constexpr float floorHeight = 3.2f;
constexpr float litShare = 0.1f;  // of the windows, where someone still holds out
constexpr float depth = 12;
constexpr float front = depth / 2;
// Where the wall stands back from the lot's front, so that what juts out still ends within the 12 m.
constexpr float shopFace = front - 1.75f;
// A balcony 1.1 m deep on this face ends at 4.8 + 1.1 = 5.9, just short of `front` at 6; a deeper
// one would need the wall set further back.
constexpr float flatFace = front - 1.2f;
constexpr float boardedFace = front - 1.1f;

// Placed by its centre: a slab 2.9 m high goes at y 1.45 to stand on the ground. Block is placed
// by its base instead, so one can't replace the other without being moved.
Form Slab(Vec3 size, Vec3 at, Color color) {
    return Box(size).Painted(color).At(at);
}

/// A flat face toward +z, centred on `at`: what lies on a wall needs no sides.
Form Panel(Vec2 size, Vec3 at, Color color) {
    Form panel;
    const Vec2 half = size / 2.0f;
    const int a = panel.AddVertex(at + Vec3{-half.x, -half.y, 0}, color);
    const int b = panel.AddVertex(at + Vec3{-half.x, half.y, 0}, color);
    const int c = panel.AddVertex(at + Vec3{half.x, half.y, 0}, color);
    const int d = panel.AddVertex(at + Vec3{half.x, -half.y, 0}, color);
    // This order of corners makes the face look toward +z; the other way round it would face into
    // the wall.
    panel.AddQuad(a, d, c, b);
    return panel;
}

/// A flat sheet a metre square, mottled in patches.
Form Surface(int cells, Color a, Color b, int seed) {
    Random random(seed);
    const Form sheet = Sheet(cells, cells, [&](int column, int row) {
        // Column 0 lands on -0.5 and column `cells` on 0.5, so the sheet is centred on the origin
        // and callers can scale it straight to the size they need.
        return Vec3{static_cast<float>(column) / cells - 0.5f, 0, static_cast<float>(row) / cells - 0.5f};
    });
    return sheet.FacesPainted([&](const Form::Face&, Color) { return Lerp(a, b, random.Value()); });
}

// Windows and their trims, on a front at z = `face`, standing on `sill`.

Form Window(float x, float sill, float face, bool lit, Detail detail) {
    // The frame is 20 cm larger than the pane and lies 2 cm behind it, so a 10 cm border shows all
    // round. The different depths also keep overlapping sheets from flickering.
    Form window = Panel({1.3f, 1.6f}, {x, sill + 0.8f, face + 0.04f}, lit ? tones::glassLit : tones::glass) +
                  Panel({1.5f, 1.8f}, {x, sill + 0.8f, face + 0.02f}, tones::frame);
    if (detail == Detail::Near) {
        window += Block({1.6f, 0.1f, 0.25f}).Painted(tones::frame.Shaded(0.9f)).At({x, sill - 0.1f, face + 0.1f}) +
                  Panel({0.06f, 1.6f}, {x, sill + 0.8f, face + 0.06f}, tones::frame);
    }
    return window;
}

Form Boards(float x, float sill, float face, int seed) {
    Random random(seed);
    Form boards = Panel({1.4f, 1.7f}, {x, sill + 0.8f, face + 0.03f}, tones::soot);
    for (int i = 0; i < 3; ++i) {
        const float tilt = random.Range(-14.0f, 14.0f);
        // The plank is made at the origin, tilted about its middle and then moved. The three sit
        // 0.3, 0.8 and 1.3 m above the sill, each 1 cm further out than the last, so that tilted
        // planks can cross without flickering.
        boards +=
            Panel({1.6f, 0.28f}, {}, Lerp(tones::plywood, paints::darkWood, random.Value() * 0.5f))
                .Turned(0, 0, tilt)
                .At({x, sill + 0.3f + 0.5f * static_cast<float>(i), face + 0.06f + 0.01f * static_cast<float>(i)});
    }
    return boards;
}

/// A jagged hole in a pane.
Form Shards(float x, float sill, float face, int seed) {
    Random random(seed);
    Form hole;
    // With the outline halved below, the hole reaches at most 0.3 m sideways and 0.36 m up or down
    // from a middle that is off centre by up to 0.2 m. That makes 0.5 and 0.56 m, inside the
    // pane's half size of 0.65 by 0.8 m.
    const Vec3 middle{x + random.Range(-0.2f, 0.2f), sill + 0.8f + random.Range(-0.2f, 0.2f), face};
    constexpr int points = 7;
    std::vector<Vec2> outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / points;
        const float reach = random.Range(0.25f, 0.55f);
        outline.push_back({std::cos(angle) * reach * 1.1f, std::sin(angle) * reach * 1.3f});
    }
    for (int i = 0; i < points; ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % points];
        const int centre = hole.AddVertex(middle, tones::smashed);
        const int first = hole.AddVertex(middle + Vec3{a.x, a.y, 0} * 0.5f, tones::smashed);
        const int second = hole.AddVertex(middle + Vec3{b.x, b.y, 0} * 0.5f, tones::smashed);
        hole.triangles.push_back({centre, first, second});
    }
    return hole;
}

Form Balcony(float x, float floor, float face, Color rail, Detail detail) {
    Form balcony =
        Block({2.6f, 0.14f, 1.1f}).Painted(tones::frame.Shaded(0.85f)).At({x, floor, face + 0.55f}) +
        Beam({x - 1.3f, floor + 1.0f, face + 1.1f}, {x + 1.3f, floor + 1.0f, face + 1.1f}, 0.08f).Painted(rail);
    // The railing's bars as one see-through face each way, with posts at the corners.
    Form bars;
    for (int i = 0; i < 9; ++i) {
        // The bars run from x - 1.12 to x + 1.12. At 0.86 m high and centred on 0.57 they fill the
        // gap from the slab's top at 0.14 to the rail at 1.0.
        bars += Panel({0.05f, 0.86f}, {x - 1.12f + 0.28f * static_cast<float>(i), floor + 0.57f, face + 1.1f}, rail);
    }
    // A panel shows from its front alone, so without this the bars would vanish when seen from
    // behind.
    balcony += bars.TwoSided();
    if (detail == Detail::Near) {
        for (const float side : {-1.0f, 1.0f}) {
            balcony += Beam({x + side * 1.27f, floor + 0.07f, face + 1.08f},
                            {x + side * 1.27f, floor + 1.0f, face + 1.08f}, 0.07f)
                           .Painted(rail);
        }
    }
    return balcony;
}

Form Body(float width, int floors, Color wall, Color trim, int seed, Detail detail, float face) {
    const float height = floorHeight * static_cast<float>(floors);
    // The back wall stays at z = -6 whatever the face: for a shop, 4.25 + 6 gives 10.25 m of
    // depth, centred on -0.875.
    const float deep = face + depth / 2;
    const Vec3 middle{0, 0, (face - depth / 2) / 2};
    Form body = Block({width, height, deep}).Painted(wall.Shaded(0.92f), wall).Grounded(2.5f, 0.25f).At(middle);
    body += Block({width + 0.16f, 0.55f, deep + 0.16f}).Painted(trim.Shaded(0.7f)).At(middle);
    body += Block({width + 0.5f, 0.4f, deep + 0.5f}, 0.1f).Painted(trim).At(middle + Vec3{0, height, 0});
    // Tarred felt inside the parapet, seen from above.
    body += Block({width - 0.1f, 0.05f, deep - 0.1f}).Painted(tones::roof).At(middle + Vec3{0, height + 0.4f, 0});
    for (int floor = 1; floor < floors; ++floor) {
        body += Panel({width + 0.08f, 0.16f}, {0, floorHeight * floor, face + 0.05f}, trim);
    }
    // What stands on the roof, seen from above.
    if (detail == Detail::Far) return body;
    // The far model has returned by now, so these draws concern the near one alone. Both pieces
    // stand at `height` + 0.4: the slab is centred 0.45 higher because it is 0.9 m tall.
    Random random(seed);
    body += Slab({1.6f, 0.9f, 1.1f}, {random.Range(-width / 3, width / 3), height + 0.85f, random.Range(-3.0f, 2.0f)},
                 tones::shutter);
    body += Cylinder(0.7f, 1.3f, 8)
                .Painted(paints::steel)
                .At({random.Range(-width / 3, width / 3), height + 0.4f, random.Range(-4.0f, -1.0f)});
    return body;
}

/// Windows on each upper floor, and a couple along each side near the front.
Form UpperWindows(float width, int floors, int columns, int seed, float boardedShare, Detail detail, float face) {
    Random random(seed);
    Form windows;
    // Four columns on 13.2 m are 3.3 m apart, which puts windows at -4.95, -1.65, 1.65 and 4.95.
    // FlatBuilding repeats this sum to line up its balconies, so keep the two in step.
    const float step = width / static_cast<float>(columns);
    for (int floor = 1; floor < floors; ++floor) {
        const float sill = floorHeight * floor + 0.8f;
        for (int column = 0; column < columns; ++column) {
            const float x = step * (static_cast<float>(column) + 0.5f) - width / 2;
            // One draw settles the kind of window. With a boarded share of 0.15, below 0.06 is
            // boarded with soot, below 0.15 boarded, below 0.27 smashed, and the rest whole.
            // `detail` plays no part in the draws, so near and far models agree.
            const float look = random.Value();
            if (look < boardedShare) {
                windows += Boards(x, sill, face, seed + floor * 31 + column);
                // Soot above it, where something burnt behind the boards.
                if (look < boardedShare * 0.4f)
                    windows += Panel({1.2f, 1.1f}, {x, sill + 2.1f, face + 0.015f}, tones::soot);
            } else if (look < boardedShare + 0.12f) {
                windows += Window(x, sill, face, false, detail) + Shards(x, sill, face + 0.05f, seed + column);
            } else {
                // litShare applies to the windows that come this far: for a shop about 0.1 of
                // 0.73, or 7 in 100 of all on the front.
                windows += Window(x, sill, face, random.Value() < litShare, detail);
            }
        }
        if (detail == Detail::Near) {
            for (const float z : {face - 2.0f, face - 5.5f}) {
                // Built at the origin facing +z, turned to face +x and moved onto that wall, with
                // a mirror image for the other side. It takes Far detail even in a near model, so
                // it has no ledge or middle bar.
                const Form side = Window(0, sill, 0, false, Detail::Far).Turned(0, 90, 0).At({width / 2, 0, z});
                windows += side + side.Mirrored();
            }
        }
    }
    return windows;
}

Form ShopFront(float width, Color awning, Color board, Detail detail) {
    constexpr float face = shopFace;
    // For 13.2 m the glass is 4.9 m wide on each side and runs from 1.1 to 6.0 m off the centre.
    // That clears the door, which ends at 0.65, and stops level with the awning.
    const float glassWidth = (width - 2.4f) / 2 - 0.5f;
    Form shop = Slab({width - 0.8f, 2.9f, 0.1f}, {0, 1.45f, face + 0.02f}, tones::frame.Shaded(0.8f));
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (glassWidth / 2 + 1.1f);
        shop += Slab({glassWidth, 2.0f, 0.1f}, {x, 1.4f, face + 0.05f}, tones::glass);
        shop += Slab({glassWidth + 0.2f, 0.5f, 0.14f}, {x, 0.25f, face + 0.05f}, tones::frame.Shaded(0.7f));
    }
    shop += Slab({1.3f, 2.3f, 0.1f}, {0, 1.15f, face + 0.06f}, paints::gloom);
    // The same function places the lettering in the city kit, so board and name move together. The
    // board's front ends 1 cm behind the sign's centre, where the letters hang, and the frame's
    // front 9 cm behind it.
    const SignPlace sign = ShopSign(width);
    shop += Slab({sign.size.x, sign.size.y, 0.14f}, sign.center - Vec3{0, 0, 0.08f}, board) +
            Slab({sign.size.x + 0.2f, sign.size.y + 0.2f, 0.08f}, sign.center - Vec3{0, 0, 0.13f}, tones::frame);
    shop += pieces::Awning({width - 1.2f, 1.6f}, awning).Turned(0, 180, 0).At({0, 3.0f, face + 0.1f});
    if (detail == Detail::Near) {
        // Crates of goods left out by the door, knocked over.
        shop += pieces::Crate({0.6f, 0.45f, 0.5f}, detail).At({width / 2 - 1.4f, 0, face + 0.5f}, 12);
        shop += pieces::Crate({0.55f, 0.4f, 0.5f}, detail).Turned(0, 0, 80).At({width / 2 - 2.2f, 0.28f, face + 0.6f});
    }
    return shop;
}

Form FlatEntrance(float width, Detail detail) {
    constexpr float face = flatFace;
    Form entrance = Slab({1.6f, 2.5f, 0.1f}, {0, 1.25f, face + 0.04f}, paints::darkWood) +
                    Slab({2.4f, 0.16f, 1.1f}, {0, 2.75f, face + 0.55f}, tones::frame) +
                    Block({2.2f, 0.16f, 0.6f}).Painted(tones::kerb).At({0, 0, face + 0.3f});
    for (const float side : {-1.0f, 1.0f}) {
        // On a 13 m front the windows stand 2.6 and 4.9 m from the centre. The second follows the
        // width and the first does not, so below about 11.4 m their frames would overlap.
        for (const float x : {2.6f, width / 2 - 1.6f}) {
            entrance += Window(side * x, 0.9f, face, false, detail);
            if (detail == Detail::Near) {
                entrance +=
                    Slab({0.05f, 1.6f, 0.05f}, {side * x, 1.7f, face + 0.15f}, tones::pole).Row(5, {0.3f, 0, 0});
            }
        }
    }
    return entrance;
}

// What sets one shop apart. `width` must be the number the city kit gives for the same shop, and
// `seed` decides the roof clutter and the state of the windows.
struct Shop {
    float width;
    int floors;
    Color wall;
    Color trim;
    Color awning;
    Color board;
    int seed;
};

Form ShopBuilding(const Shop& shop, Detail detail) {
    return Body(shop.width, shop.floors, shop.wall, shop.trim, shop.seed, detail, shopFace) +
           ShopFront(shop.width, shop.awning, shop.board, detail) +
           UpperWindows(shop.width, shop.floors, 4, shop.seed, 0.15f, detail, shopFace);
}

Form FlatBuilding(float width, int floors, Color wall, Color trim, int seed, Detail detail) {
    Form flats = Body(width, floors, wall, trim, seed, detail, flatFace) + FlatEntrance(width, detail) +
                 UpperWindows(width, floors, 4, seed, 0.1f, detail, flatFace);
    Random random(seed);
    const float step = width / 4;
    for (int floor = 1; floor < floors; ++floor) {
        // Balconies go on the outer columns, at -4.875 and 4.875 on a 13 m front, which leaves the
        // middle above the entrance clear.
        for (const int column : {0, 3}) {
            // The skip comes before the draw for the rail, so changing this share also shifts the
            // rail colours that follow.
            if (random.Value() < 0.25f) continue;
            const Color rail = random.Value() < 0.5f ? tones::pole : paints::rust;
            flats += Balcony(step * (column + 0.5f) - width / 2, floorHeight * floor + 0.08f, flatFace, rail, detail);
        }
    }
    return flats;
}

// Cars

struct CarLook {
    Color body;
    float length = 4.56f;  // and the bumpers' 2 cm at each end
    float cabinLength = 2.3f;
    float cabinShift = -0.2f;  // toward the back
};

/// On the left, its outer face flush with the car's 1.85 m width; `Mirrored` gives the right one.
Form Wheel(float z, float sink = 0) {
    constexpr float radius = 0.34f;
    // Without a sink the tyre just touches the ground; a sink of 0.2 brings its centre down to
    // 0.14 m, so its lower part is buried.
    const float y = radius - sink;
    return Limb({-0.9f, y, z}, {-0.68f, y, z}, radius, radius, 10).Painted(paints::rubber) +
           Limb({-0.925f, y, z}, {-0.9f, y, z}, 0.2f, 0.2f, 6).Painted(paints::steel);
}

Form CarBody(const CarLook& look, Color glass, Detail detail) {
    const float half = look.length / 2;
    // The body fills 0.28 to 0.90 m, the cabin stands on it up to 1.45, and the roof plate lies on
    // that; changing one height means moving what is above.
    Form car = Block({1.8f, 0.62f, look.length}, 0.12f).Painted(look.body.Shaded(0.8f), look.body).At({0, 0.28f, 0});
    car += Block({1.56f, 0.55f, look.cabinLength}, 0.08f)
               .Painted(glass)
               .Tapered({0.86f, 0.78f})
               .At({0, 0.9f, look.cabinShift});
    car += Block({1.36f, 0.06f, look.cabinLength * 0.7f}).Painted(look.body).At({0, 1.45f, look.cabinShift});
    car += Slab({1.84f, 0.18f, 0.2f}, {0, 0.42f, half + 0.02f}, tones::signal);
    car += Slab({1.84f, 0.18f, 0.2f}, {0, 0.42f, -half - 0.02f}, tones::signal);
    for (const float x : {-0.62f, 0.62f}) {
        car += Slab({0.36f, 0.14f, 0.06f}, {x, 0.68f, half + 0.01f}, Rgb(0xfff1c2));
        car += Slab({0.36f, 0.14f, 0.06f}, {x, 0.68f, -half - 0.01f}, paints::dangerRed.Shaded(0.8f));
    }
    if (detail == Detail::Near) car += Slab({1.82f, 0.05f, look.length * 0.9f}, {0, 0.62f, 0}, look.body.Shaded(0.7f));
    return car;
}

Form Wheels(float length, float sinkFrontLeft = 0) {
    // The axles are 0.85 m in from the ends: 1.43 for a length of 4.56. The length has to be the
    // one given to CarLook, or the wheels miss their places.
    const float axle = length / 2 - 0.85f;
    return Wheel(axle).Mirrored() + Wheel(-axle).Mirrored() + Wheel(-axle) + Wheel(axle, sinkFrontLeft);
}

}  // namespace

// Street surfaces

Form Asphalt() {
    // Patched and cracked, and long unswept: the marks run along the street, since it is stretched that way.
    Form road = Surface(8, tones::asphalt, tones::asphaltPale, 3);
    road += Surface(2, tones::asphalt.Shaded(0.9f), tones::asphalt.Shaded(0.93f), 5)
                .Scaled({0.16f, 1, 0.12f})
                .At({0.24f, 0.002f, 0.3f});
    road += Surface(2, tones::asphaltPale.Shaded(1.05f), tones::asphaltPale, 6)
                .Scaled({0.12f, 1, 0.06f})
                .At({-0.3f, 0.002f, -0.22f});
    Random random(8);
    // A crack starts at z 0.35 at most and runs on by up to 0.04 in each of three steps, so it
    // ends by 0.47, before the square's edge at 0.5.
    for (int i = 0; i < 5; ++i) {
        const Vec3 start{random.Range(-0.45f, 0.45f), 0.003f, random.Range(-0.45f, 0.35f)};
        Vec3 at = start;
        for (int step = 0; step < 3; ++step) {
            const Vec3 next = at + Vec3{random.Range(-0.05f, 0.05f), 0, random.Range(0.02f, 0.04f)};
            road += Beam(at, next, 0.004f).Painted(tones::tar).Scaled({1, 0.2f, 1});
            at = next;
        }
    }
    return road;
}

Form Crossing() {
    constexpr int stripes = 7;
    Form crossing = Rectangle({0.5f, 0.5f}).Painted(tones::asphalt).At({0, 0, 0});
    for (int i = 0; i < stripes; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) / stripes - 0.5f;
        crossing += Rectangle({0.035f, 0.46f}).Painted(tones::paint.Shaded(0.95f)).At({x, 0.004f, 0});
    }
    return crossing;
}

Form Sidewalk() {
    constexpr int rows = 28;
    Form walk = Block({0.78f, 1, 1}).Painted(tones::paving);
    walk +=
        Sheet(3, rows, [](int column, int row) {
            return Vec3{0.78f * static_cast<float>(column) / 3 - 0.39f, 1.002f, static_cast<float>(row) / rows - 0.5f};
        }).FacesPainted([](const Form::Face& face, Color) {
            // The face's centre gives back its cell: columns are 0.26 wide, so x = -0.26 gives
            // 0.13 * 3 / 0.78 = 0.5, which is column 0. Centres lie well away from the cells'
            // borders, so rounding can't tip a face into the next slab.
            const int row = static_cast<int>(std::floor((face.center.z + 0.5f) * rows));
            const int column = static_cast<int>(std::floor((face.center.x + 0.39f) * 3 / 0.78f));
            return (row + column) % 2 ? tones::paving : tones::pavingDark;
        });
    // Two kerbs of 0.11 beside 0.78 of paving make up a full width of 1.
    for (const float side : {-1.0f, 1.0f})
        walk += Block({0.11f, 1.02f, 1}).Painted(tones::kerb).At({side * 0.445f, 0, 0});
    return walk;
}

Form LaneMark() {
    return Box({1, 1, 1}).Painted(tones::paint);
}

Form Lamp(Detail detail) {
    Form lamp = Cylinder(0.16f, 0.4f, 8).Painted(tones::pole) + Cylinder(0.07f, 4.0f, 6).Painted(tones::pole);
    lamp += Beam({0, 3.9f, 0}, {0, 4.0f, 1.1f}, 0.07f).Painted(tones::pole);
    lamp += Block({0.28f, 0.12f, 0.5f}).Painted(tones::pole).At({0, 3.92f, 1.25f});
    lamp += Slab({0.22f, 0.04f, 0.42f}, {0, 3.9f, 1.25f}, Rgb(0xffe7a8));
    if (detail == Detail::Near) lamp += Slab({0.3f, 0.6f, 0.03f}, {0, 2.4f, 0.08f}, paints::dangerYellow.Shaded(0.8f));
    return lamp;
}

Form Tree(Detail detail) {
    Form tree = Slab({1.1f, 0.04f, 1.1f}, {0, 0.02f, 0}, tones::pole) +
                Limb({0, 0, 0}, {0.1f, 1.9f, 0}, 0.13f, 0.09f, 6).Painted(paints::darkWood) +
                Limb({0.1f, 1.6f, 0}, {0.5f, 2.3f, 0.2f}, 0.07f, 0.04f, 5).Painted(paints::darkWood);
    const int level = detail == Detail::Near ? 1 : 0;
    tree += Geode(1.1f, level)
                .Roughened(0.18f, 4)
                .Painted(Rgb(0x5d8a3a), Rgb(0x9fae4a))
                .Scaled({1, 0.85f, 1})
                .At({0.05f, 2.55f, 0});
    tree += Geode(0.7f, level).Roughened(0.12f, 7).Painted(Rgb(0x6d8d3c), Rgb(0xc0a94c)).At({0.55f, 2.9f, 0.3f});
    return tree;
}

Form TrafficLight(Detail detail) {
    Form light = Cylinder(0.14f, 0.3f, 8).Painted(tones::pole) + Cylinder(0.08f, 3.5f, 6).Painted(tones::pole);
    light += Beam({0, 3.3f, 0}, {2.4f, 3.3f, 0}, 0.08f).Painted(tones::pole);
    const auto head = [&](Vec3 at) {
        Form box = Block({0.36f, 1.0f, 0.3f}, 0.05f).Painted(tones::signal).At(at);
        // Listed from top to bottom. Yellow and green are shaded to 0.4, so that red alone looks
        // lit.
        const Color lamps[] = {paints::dangerRed, paints::dangerYellow.Shaded(0.4f), paints::leaf.Shaded(0.4f)};
        for (int i = 0; i < 3; ++i) {
            box +=
                Cylinder(0.11f, 0.05f, 8).Painted(lamps[i]).Turned(90, 0, 0).At(at + Vec3{0, 0.8f - 0.3f * i, 0.15f});
        }
        return box;
    };
    light += head({2.3f, 2.8f, 0}) + head({0.2f, 2.2f, 0});
    if (detail == Detail::Near) light += Slab({0.24f, 0.32f, 0.2f}, {-0.15f, 1.2f, 0}, paints::dangerYellow);
    return light;
}

// Furniture

namespace {
Form FurniturePatch(int seed) {
    return Surface(3, tones::pavingDark, tones::paving.Shaded(0.85f), seed).Scaled({2.15f, 1, 1.1f}).At({0, 0.01f, 0});
}
}  // namespace

Form Bench(Detail detail) {
    Form bench = FurniturePatch(11);
    for (const float x : {-0.75f, 0.75f}) {
        bench += Slab({0.08f, 0.45f, 0.45f}, {x, 0.22f, 0}, tones::pole);
        bench += Slab({0.08f, 0.5f, 0.06f}, {x, 0.7f, -0.22f}, tones::pole);
    }
    bench += Slab({1.8f, 0.06f, 0.5f}, {0, 0.47f, 0}, paints::wood);
    bench += Slab({1.8f, 0.3f, 0.05f}, {0, 0.8f, -0.24f}, paints::wood).Turned(-10, 0, 0);
    if (detail == Detail::Near) bench += pieces::Jar(0.3f, paints::olive).Turned(0, 0, 90).At({0.5f, 0.15f, 0.3f});
    return bench;
}

Form Bins(Detail detail) {
    const auto bin = [](Color color) {
        return Block({0.7f, 1.0f, 0.7f}, 0.04f).Painted(color.Shaded(0.8f), color) +
               Block({0.76f, 0.1f, 0.76f}).Painted(color.Shaded(0.6f)).At({0, 1.0f, 0});
    };
    // The second bin lies on its side: after the turn its half width of 0.35 would reach below the
    // ground, so it is lifted by about as much.
    Form bins = FurniturePatch(13) + bin(Rgb(0x3f7f55)).At({-0.5f, 0, 0}) +
                bin(Rgb(0x40577f)).Turned(0, 0, 84).At({0.55f, 0.36f, 0.05f}, 20);
    bins += Geode(0.3f).Painted(tones::soot).Scaled({1, 0.7f, 1}).At({0.3f, 0.15f, 0.35f});
    if (detail == Detail::Near) bins += Geode(0.22f).Painted(tones::soot.Shaded(1.3f)).At({0.8f, 0.12f, -0.3f});
    return bins;
}

Form Hydrant(Detail detail) {
    Form hydrant = FurniturePatch(17) + Lathe({{0.16f, 0, paints::dangerRed},
                                               {0.14f, 0.6f, paints::dangerRed},
                                               {0.17f, 0.65f, paints::dangerRed.Shaded(0.8f)},
                                               {0.1f, 0.82f, paints::dangerRed},
                                               {0, 0.86f, paints::dangerRed.Shaded(0.8f)}},
                                              8)
                                            .At({-0.4f, 0, 0.1f});
    // Turned on its side, the 0.44 m pipe runs from -0.18 to -0.62, so it sticks out evenly on
    // both sides of the hydrant's axis at -0.4.
    hydrant += Cylinder(0.06f, 0.44f, 6).Painted(paints::steel).Turned(0, 0, 90).At({-0.18f, 0.45f, 0.1f});
    hydrant += Block({0.9f, 0.03f, 0.5f}).Painted(paints::water.Shaded(0.5f)).At({0.3f, 0, 0.2f});
    if (detail == Detail::Near) hydrant += pieces::Tyre(0.3f, detail).At({0.6f, 0.02f, -0.2f});
    return hydrant;
}

// Cars

Form Saloon(Detail detail) {
    return CarBody({Rgb(0x4a7bbd)}, tones::glass, detail) + Wheels(4.56f);
}

Form Hatchback(Detail detail) {
    // The length is given twice and must be the same: 4.36 puts the axles at 1.33.
    return CarBody({Rgb(0xd9c15b), 4.36f, 2.1f, -0.45f}, tones::glass, detail) + Wheels(4.36f);
}

Form Wreck(Detail detail) {
    // Left with a door torn off and a wheel gone, the glass smashed in.
    constexpr Color paintwork = Rgb(0x7e8f86);
    // The lean and the 3 cm drop apply to the body alone; the wheels are added afterwards and stay
    // upright, with the front left one sunk by 0.2.
    Form wreck = CarBody({paintwork}, tones::soot, detail).Turned(0, 0, -2).At({0, -0.03f, 0}) + Wheels(4.56f, 0.2f);
    wreck += Panel({0.9f, 0.55f}, {}, paints::gloom).Turned(0, -90, 0).At({-0.92f, 0.72f, 0.2f});
    wreck += Slab({0.5f, 0.04f, 0.4f}, {0.3f, 0.93f, 1.2f}, paints::rust);
    if (detail == Detail::Near) wreck += pieces::Crate({0.5f, 0.35f, 0.45f}, detail).At({0, 1.46f, -0.3f}, 15);
    return wreck;
}

Form BurntOut(Detail detail) {
    Form burnt = CarBody({tones::soot.Shaded(1.4f)}, tones::soot, detail).Mottled(0.25f, 5) +
                 Slab({1.4f, 0.05f, 1.6f}, {0, 0.92f, 1.3f}, paints::rust) +
                 Slab({1.3f, 0.05f, 1.2f}, {0.1f, 0.92f, -1.5f}, paints::rust.Shaded(0.8f));
    // Bare rims, the tyres burnt away.
    for (const float z : {1.43f, -1.43f}) {
        // The rims take the place of Wheels: 1.43 is the axle it would work out for 4.56 m, and a
        // centre at 0.24 rests a rim of that radius on the ground.
        burnt += Limb({-0.9f, 0.24f, z}, {-0.7f, 0.24f, z}, 0.24f, 0.24f, 6).Painted(paints::iron).Paired();
    }
    return burnt;
}

// Buildings

SignPlace ShopSign(float width) {
    // In metres from the middle of the shop's base. A 13.2 m shop gets a sign of 10.2 by 0.95; a
    // width of 3 or less would leave no room for one.
    return {{0, 3.75f, shopFace + 0.22f}, {width - 3.0f, 0.95f}};
}

Form Bakery(Detail detail) {
    return ShopBuilding({13.2f, 3, Rgb(0xe3b98a), Rgb(0xf4e2c4), Rgb(0xd2543f), Rgb(0x2c3a86), 21}, detail);
}

Form Pharmacy(Detail detail) {
    return ShopBuilding({12.0f, 4, Rgb(0xa9c4c9), Rgb(0xe9efe6), Rgb(0x3a9c6a), Rgb(0x1f6a55), 22}, detail);
}

Form Bookshop(Detail detail) {
    return ShopBuilding({14.4f, 3, Rgb(0xc98f7c), Rgb(0xefd8bd), Rgb(0x2f74b8), Rgb(0x6b2f3c), 23}, detail);
}

Form Tailor(Detail detail) {
    return ShopBuilding({12.6f, 4, Rgb(0xd7c7a1), Rgb(0xf6ecd6), Rgb(0x8e4fa8), Rgb(0x3b3464), 26}, detail);
}

Form Flats(Detail detail) {
    return FlatBuilding(13.0f, 5, Rgb(0xd9a07a), Rgb(0xeedcc4), 24, detail);
}

Form TallFlats(Detail detail) {
    return FlatBuilding(14.0f, 6, Rgb(0xb5b3c7), Rgb(0xe4e1ea), 25, detail);
}

Form Boarded(Detail detail) {
    constexpr float width = 12.4f;
    constexpr int floors = 3;
    // The walls are mottled before the windows are added, so these keep their own colours. With a
    // share of 0.7 a draw below 0.28 is boarded with soot, below 0.7 boarded and below 0.82
    // smashed, which leaves about 18 in 100 whole.
    Form boarded = Body(width, floors, Rgb(0x9c9281), Rgb(0xc4b9a4), 27, detail, boardedFace).Mottled(0.12f, 27) +
                   UpperWindows(width, floors, 4, 27, 0.7f, detail, boardedFace);
    // A rolled-down shutter, dented, and sheets of plywood over the rest of the shop.
    boarded += Slab({5.2f, 2.7f, 0.1f}, {-2.8f, 1.35f, boardedFace + 0.04f}, tones::shutter) +
               Slab({0.08f, 2.6f, 0.06f}, {-2.8f, 1.35f, boardedFace + 0.1f}, tones::shutter.Shaded(0.8f))
                   .Row(16, {0.32f, 0, 0});
    boarded += Slab({2.6f, 2.4f, 0.08f}, {2.2f, 1.2f, boardedFace + 0.05f}, tones::plywood).Turned(0, 0, 3);
    boarded +=
        Slab({2.4f, 2.3f, 0.08f}, {4.6f, 1.15f, boardedFace + 0.08f}, tones::plywood.Shaded(0.85f)).Turned(0, 0, -4);
    boarded += Slab({3.0f, 0.2f, 0.06f}, {3.4f, 1.3f, boardedFace + 0.14f}, paints::darkWood).Turned(0, 0, 35);
    boarded += Slab({width - 1.0f, 0.9f, 0.12f}, {0, 3.6f, boardedFace + 0.12f}, tones::soot);
    if (detail == Detail::Near) {
        boarded += pieces::Crate({0.7f, 0.5f, 0.6f}, detail).At({-5, 0, boardedFace + 0.6f}, 30) +
                   pieces::Tyre(0.35f, detail).At({1.0f, 0, boardedFace + 0.7f});
    }
    return boarded;
}

// Far off

Form Skyline(float radius) {
    Random random(41);
    Form skyline;
    constexpr int towers = 40;
    for (int i = 0; i < towers; ++i) {
        // Forty towers are 9 degrees apart and stray by up to 3, so neighbours stay at least 3
        // degrees apart and keep their order.
        const float yaw = 360.0f * static_cast<float>(i) / towers + random.Range(-3.0f, 3.0f);
        const float reach = radius * random.Range(0.9f, 1.1f);
        // Braces fix the order of the three draws from left to right; as plain function arguments
        // they could come in another order and change the towers from one compiler to the next.
        const Vec3 size{random.Range(18.0f, 40.0f), random.Range(25.0f, 80.0f), random.Range(18.0f, 30.0f)};
        const Color tone = Lerp(Rgb(0x59607a), Rgb(0x767b92), random.Value());
        Form tower = Block(size).Painted(tone.Shaded(0.75f), tone);
        // Rows of dark windows, and a top that steps in or has lost a corner.
        for (float y = 6; y < size.y - 4; y += 7) {
            // Rows start at 6 m and stop 4 m below the top: a tower of 25 m gets them at 6, 13 and
            // 20. They are on the +z side alone, which is the side turned inward below.
            tower += Panel({size.x * 0.8f, 1.6f}, {0, y, size.z / 2 + 0.05f}, tone.Shaded(0.7f));
        }
        const Vec3 top{size.x * random.Range(0.4f, 0.7f), random.Range(4.0f, 12.0f), size.z * 0.6f};
        tower += Block(top).Painted(tone).At({random.Range(-0.2f, 0.2f) * size.x, size.y, 0});
        // The extra 180 degrees turn the front back toward the middle of the ring.
        skyline += tower.At(DirectionOfYaw(yaw) * reach, yaw + 180);
    }
    return skyline;
}

Form Wasteland(float half) {
    // For a half of 900 this is 1800 m across, in patches of 150 m. It lies 2 cm below zero so
    // that what is laid at ground level covers it.
    return Surface(12, Rgb(0x7a776e), Rgb(0x8a8476), 9).Scaled({2 * half, 1, 2 * half}).At({0, -0.02f, 0});
}

}  // namespace city_models
