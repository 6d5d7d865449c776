/*
 * Builds the desert once, on first use, and shares its meshes among all the grounds that are
 * built. A landscaper gathers forms by square tile, and small things near the middle by slices
 * around it, then turns each gathered form into one mesh. The swept ground gets the tiles and a
 * flat collider; the full ground adds the slices of litter to that.
 */
#include "content/models/ground.h"

#include <map>

#include "content/layers.h"
#include "content/models/ground_layers.h"
#include "content/models/nature.h"
#include "content/models/paints.h"
#include "content/models/supplies.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"

using namespace pieces;

namespace {

constexpr float tileSize = 24;
constexpr int tilesToTheRim = 5;
// The outer edge of the fifth tile from the middle one: 24 * 5.5 = 132 m.
constexpr float rimRadius = tileSize * (tilesToTheRim + 0.5f);
constexpr int cellsPerTile = 8;
constexpr float clearRadius = 6;  // kept bare for the hero's nest and the markings around it
constexpr float litterRadius = 27;
constexpr float litterSliceDegrees = 45;

float NoiseAt(Vec3 place, float wavelength) {
    return PerlinNoise(place.x / wavelength + 31.4f, place.z / wavelength - 17.7f);
}

/// The dunes rise into a bowl, whose rim hides the end of the world.
Vec3 OnSoil(Vec3 place) {
    const float radius = Length(Flattened(place));
    // Zero out to 75 m, 3 m past the level ground, so flat things laid there are not buried. The
    // first slope adds 4 m by 100 m out, the second 7 m more by the rim.
    const float rise = 4 * SmoothStep(levelGroundRadius + 3, 100, radius) + 7 * SmoothStep(95, rimRadius, radius);
    // The height of `place` is replaced, not added to. The noise is doubled because it is taken to
    // centre on 0.5, which keeps the average at `rise`.
    return {place.x, ground_layers::soil + (rise > 0 ? rise * 2 * NoiseAt(place, 21) : 0), place.z};
}

Color SoilColor(Vec3 place) {
    // Noise of 0.6 gives 0.34, a third of the way to pale sand; 0.4 gives as much of the deep
    // sand.
    const float dryness = (NoiseAt(place, 11) - 0.5f) * 3.4f;
    return Lerp(paints::sand, dryness > 0 ? paints::paleSand : paints::deepSand, std::abs(dryness));
}

/// In pieces, so that only those in view are drawn.
struct Desert {
    std::vector<Mesh> tiles;
    std::vector<Mesh> litter;  // the stones and plants near enough for their shadows to matter
};

// Used for a single build. The steps share one random sequence, the gathered forms and the list of
// claimed ground.
class Landscaper {
public:
    Desert MakeDesert() {
        // Soil and tracks draw no random numbers. From the patches on, each step continues the
        // sequence where the last one stopped, so one more draw moves everything that comes after
        // it.
        LaySoil();
        LayTracks();
        LayPatches();
        StrewStonesAndTufts();
        RaiseOutskirts();
        Desert desert;
        for (const auto& [index, tile] : tiles) desert.tiles.push_back(ToMesh(tile));
        for (const auto& [index, slice] : litter) desert.litter.push_back(ToMesh(slice));
        return desert;
    }

private:
    struct Claim {
        Vec3 place;
        float radius;
    };

    void LaySoil() {
        for (int x = -tilesToTheRim; x <= tilesToTheRim; ++x) {
            for (int z = -tilesToTheRim; z <= tilesToTheRim; ++z) {
                const Vec3 middle = Vec3(x, 0, z) * tileSize;
                // Leaves out the corners of the square. Tile (5, 3) is 140 m out and stays, as
                // that is under 144; tile (5, 4) is 154 m out and is skipped.
                if (Length(middle) < rimRadius + tileSize / 2) TileAt(middle) += SoilAround(middle);
            }
        }
    }

    static Form SoilAround(Vec3 middle) {
        constexpr float cell = tileSize / cellsPerTile;
        const auto corner = [&](int column, int row) {
            return middle + Vec3(column, 0, row) * cell - Vec3{tileSize / 2, 0, tileSize / 2};
        };
        // Roughened before it is warped and painted, so that height and colour are taken where
        // each point ends up. Both depend on the place alone, so points that two tiles share
        // agree.
        return forms::Sheet(cellsPerTile, cellsPerTile, corner)
            .Roughened(Vec3{0.3f, 0, 0.3f} * cell)
            .Warped(OnSoil)
            .Repainted([](Vec3 place, Color) { return SoilColor(place); })
            .FacesPainted([](const Form::Face& face, Color color) {
                // Up to 1.5 percent lighter or darker. The large factors make neighbouring faces
                // differ, and using the centre makes the result repeatable.
                return color.Shaded(1 + 0.015f * std::sin(face.center.x * 12.9f + face.center.z * 78.2f));
            });
    }

    /// Pairs of wheel ruts that wander outward.
    void LayTracks() {
        constexpr int tracks = 7;
        constexpr float stride = 1.5f;
        constexpr float start = 6;
        for (int i = 0; i < tracks; ++i) {
            // The point of a track at a given distance. It sways up to 3.2 m to either side, while
            // its heading turns by about 28 degrees between 6 and 72 m.
            const auto pathAt = [i](float radius) {
                const float sway = 3.2f * std::sin(radius / 7.5f + 2.1f * i);
                return Euler(0, 360.0f * i / tracks + 22 - 0.42f * radius, 0) * Vec3{sway, 0, radius};
            };
            for (float radius = start; radius < levelGroundRadius; radius += stride) {
                for (const float offset : {-0.7f, 0.7f}) {
                    // Each piece goes to the tile where it starts, and may reach a little over
                    // that tile's edge.
                    TileAt(pathAt(radius)) +=
                        forms::Sheet(1, 1, [&](int column, int row) {
                            // The points depend only on `along` and the offset, so the end of one
                            // piece is the start of the next and no gap shows.
                            const float along = radius + stride * row;
                            const Vec3 across = Cross(axis::up, Normalized(pathAt(along + 0.1f) - pathAt(along)));
                            // Grows from nothing at 6 m to full width at 11 m, then varies between
                            // 0.26 and 0.46 m. The offset puts the two ruts out of step.
                            const float width =
                                SmoothStep(start, start + 5, along) * (0.36f + 0.1f * std::sin(along * 1.3f + offset));
                            return pathAt(along) + across * (offset + width * (column - 0.5f)) +
                                   axis::up * ground_layers::track;
                        }).Painted(Lerp(paints::deepSand, paints::earth, 0.5f));
                }
            }
        }
    }

    void LayPatches() {
        // Laid first, so it is sure of its place: it is 10.1 m from the middle, and the claims
        // need only 4.32 + 3 m.
        LayMeadow({-5.5f, 0, 8.5f}, 3.6f);
        // The counts are tries, as a patch that finds no room is dropped. Large meadows come
        // first, 6.5 m at i = 0 and 4.35 m at i = 45, and smaller ones and drifts take the gaps.
        for (int i = 0; i < 110; ++i) LayMeadow(Somewhere(7, levelGroundRadius - 4), Lerp(6.5f, 2.2f, i / 90.0f));
        for (int i = 0; i < 170; ++i) LayDrift(Somewhere(5, levelGroundRadius - 2), random.Range(1.4f, 2.8f));
    }

    void LayMeadow(Vec3 place, float radius) {
        if (!TryClaim(place, radius * 1.2f)) return;
        const Vec2 radii{radius, radius * random.Range(0.65f, 0.9f)};
        const int corners = Length(place) < 30 ? 30 : 18;
        // The inner blob lies one step higher, at -1 step, still below the tracks at 0. That is
        // why tracks can cross meadows without a claim.
        Put(Blob(radii, paints::grass, paints::dryGrass, NextSeed(), corners) +
                Blob(radii * 0.64f, Lerp(paints::grass, paints::leaf, 0.5f), paints::grass, NextSeed(), corners)
                    .At({0, ground_layers::step, 0}),
            place + axis::up * ground_layers::meadow);

        // Thinner with the distance: a meadow of 4 m at 25 m out gets 4 * 2.2, rounded to 9
        // plants.
        const int plants = RoundToInt(radius * Lerp(3.6f, 0.8f, Length(place) / 50));
        for (int i = 0; i < plants; ++i) {
            const Vec3 spot = place + Somewhere(radius * 0.2f, radius);
            // A meadow may reach into the bare circle, but its plants may not.
            if (Length(spot) < clearRadius) continue;
            const bool blooms = Length(spot) < 32 && random.Chance(0.3f);
            const Color petals = random.Chance(0.5f) ? paints::blossom : colors::white;
            PutSmall(blooms ? Flowers(petals, NextSeed()) : Tuft(0.5f, paints::darkLeaf, paints::youngLeaf, NextSeed()),
                     spot);
        }
    }

    /// A bank of pale sand with ripples that the wind has drawn.
    void LayDrift(Vec3 place, float radius) {
        if (!TryClaim(place, radius * 1.2f)) return;
        const Form ripple = forms::Sheet(4, 1, [&](int column, int row) {
            // Runs from -1 to 1 over the five columns. The width is 0.056 of the radius in the
            // middle and 0.001 at the tips, as 1.02 keeps the end cells from closing to a point.
            const float t = column / 2.0f - 1;
            return Vec3{0.62f * t, 0, 0.1f * t * t + 0.055f * row * (1.02f - t * t)} * radius;
        });
        const Form bank =
            Blob({radius, radius * 0.7f}, paints::paleSand.Shaded(1.04f), paints::paleSand, NextSeed(), 16);
        const Form ripples = ripple.Row(3, Vec3{0.13f, 0, 0.27f} * radius).Painted(paints::sand);
        // The ripples come to -2 steps, the height of a meadow. They don't flicker because drifts
        // and meadows claim ground from the same list.
        Put(bank + ripples.At({0, ground_layers::step, -0.05f * radius}), place + axis::up * ground_layers::drift);
    }

    void StrewStonesAndTufts() {
        for (int i = 0; i < 170; ++i) {
            const Vec3 place = Somewhere(clearRadius, levelGroundRadius);
            const Form stone = Stone(Vec3{1, 0.6f, 0.8f} * random.Range(0.35f, 0.85f), NextSeed());
            PutSmall(Length(place) < 25 ? stone + stone.Scaled(0.45f).At({0.5f, 0, 0.1f}, 90) : stone, OnSoil(place));
        }
        for (int i = 0; i < 230; ++i) {
            PutSmall(Tuft(0.45f, paints::olive, paints::dryGrass, NextSeed()),
                     Somewhere(clearRadius, levelGroundRadius));
        }
    }

    void RaiseOutskirts() {
        constexpr int stretches = 24;
        for (int i = 0; i < stretches; ++i) {
            // `share` runs from 0 to 1 across a stretch of 15 degrees, and `depth` is metres
            // beyond the level ground.
            const auto at = [&](float share, float depth) {
                const Vec3 place = DirectionOfYaw(360 * (i + share) / stretches) * (levelGroundRadius + depth);
                // Sunk by 2 percent of the depth, 0.96 m at 48 m, so that a wide base does not
                // hang over the slope on its lower side.
                return OnSoil(place) - axis::up * (0.02f * depth);
            };
            // Every third stretch, from i = 1, has boulders in place of houses.
            const bool isVillage = i % 3 != 1;
            for (const float share : {0.1f, 0.4f}) {
                const Form house = MudHouse(random.Chance(0.5f) ? paints::tile : paints::brick, Detail::Far);
                Put(isVillage ? house : Stone({5, 3, 4}, NextSeed()), at(share, random.Range(3.0f, 8.0f)));
            }
            for (const float share : {0.62f, 0.8f}) {
                Put(Palm(random.Range(3.0f, 5.0f), 1, NextSeed(), Detail::Far), at(share, random.Range(1.0f, 7.0f)));
            }
            Put(Cypress(random.Range(4.0f, 6.0f), NextSeed()), at(0.25f, 2));
            Put(Bush(2.2f, NextSeed()), at(0.92f, 1));
            const Vec3 size{random.Range(22.0f, 32.0f), random.Range(7.0f, 15.0f), random.Range(18.0f, 24.0f)};
            Put(Mesa(size, NextSeed()), at(random.Value(), i % 2 == 0 ? 34 : 48));
        }
    }

    /// Evenly spread over the distance, and so denser near the middle, where the camera is close.
    Vec3 Somewhere(float fromRadius, float toRadius) {
        const Vec3 direction = DirectionOfYaw(random.Range(0.0f, 360.0f));
        // A ring from 10 to 20 m gets as many as one from 60 to 70 m, which has over four times
        // the area.
        return direction * random.Range(fromRadius, toRadius);
    }

    /// Patches lie at one height, so two that overlapped would flicker.
    bool TryClaim(Vec3 place, float radius) {
        const auto overlaps = [&](const Claim& claim) { return Distance(claim.place, place) < claim.radius + radius; };
        if (std::any_of(claims.begin(), claims.end(), overlaps)) return false;
        claims.push_back({place, radius});
        return true;
    }

    // The whole form joins the tile that its origin is in, however far it reaches. Each call draws
    // one number for the turn.
    void Put(const Form& form, Vec3 place) { TileAt(place) += form.At(place, random.Range(0.0f, 360.0f)); }
    /// Larger with the distance, so that it is more than a speck.
    void PutSmall(const Form& form, Vec3 place) {
        // Near things are sorted by direction: a yaw of 100 degrees falls in slice 2.
        Form& piece =
            Length(place) < litterRadius ? litter[FloorToInt(YawOf(place) / litterSliceDegrees)] : TileAt(place);
        // From 0.9 at the middle to 1.9 at 70 m. Scaled before it is placed, so the place itself
        // does not move outward.
        piece += form.Scaled(0.9f + Length(place) / 70).At(place, random.Range(0.0f, 360.0f));
    }
    // Rounded, because tiles are centred on multiples of 24 m: x = 11 is in tile 0 and x = 13 in
    // tile 1. A tile that does not exist yet starts out empty.
    Form& TileAt(Vec3 place) { return tiles[{RoundToInt(place.x / tileSize), RoundToInt(place.z / tileSize)}]; }
    int NextSeed() { return random.Range(0, 1000); }

    // A fixed seed, so that the layout does not change from run to run.
    Random random{7};
    std::map<std::pair<int, int>, Form> tiles;
    std::map<int, Form> litter;
    // Starts with a claim of 3 m around the middle, which keeps patches off it.
    std::vector<Claim> claims{{{}, clearRadius / 2}};
};

const Desert& TheDesert() {
    static const Desert desert = Landscaper().MakeDesert();
    return desert;
}

}  // namespace

void BuildGround(Node& ground) {
    BuildSweptGround(ground);
    for (const Mesh& slice : TheDesert().litter) AddMesh(ground, slice);
}

void BuildSweptGround(Node& ground) {
    // The tiles cast no shadows, which is why the litter near the middle has meshes of its own.
    for (const Mesh& tile : TheDesert().tiles) AddMesh(ground, tile).shadowCasting = ShadowCasting::Off;

    constexpr float thickness = 2;
    ground.layer = layers::ground;
    // The top of the box is at y = 0 all the way out, 4.8 cm above the level soil. It does not
    // follow the dunes.
    AddBoxCollider(ground, {2 * rimRadius, thickness, 2 * rimRadius}, {0, -thickness / 2, 0});
}
