/*
 * Paints the kits, letters the shirts and draws the flags from the constant designs below. A kit
 * becomes one square picture, filled texel by texel in the bands of v that `footballer_body` lays
 * out, so that one material dresses a whole player. Names and numbers go into a separate
 * transparent texture for each shirt, placed through `TorsoPoint`, the mapping that the body's
 * mesh uses as well. Filling a kit or dressing an opponent starts the pictures on other threads,
 * letters the shirts on the calling thread and then waits for the pictures.
 */
#include "content/football/models/football_kits.h"

#include <future>

#include <fmt/format.h>

#include "content/football/models/footballer_body.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace {

namespace body = footballer_body;

// Keep equal to `texels` in footballer_body.cpp, from which the margin at the bands' edges is
// worked out: that margin is 1.5 texels at 256, but would be 0.75 at 128.
constexpr int kitTexels = 256;
constexpr int letteringTexels = 128;
constexpr Vec2 flagSize{150, 100};  // screen units
constexpr float flagPixelsPerUnit = 2;

enum class Pattern { Plain, ChestBand, Hoops, Stripes, Sash };

/// What a side wears: the shirt and its pattern, the trim of its collar and cuffs, the shorts with a stripe down
/// each side, the socks with a band round their tops, and the colour of the lettering on the back.
struct KitDesign {
    Color shirt;
    // Read by the patterned cases of `TorsoColor`; a Plain shirt ignores it.
    Color second;  // of the pattern
    Pattern pattern = Pattern::Plain;
    Color trim;
    Color shorts;
    Color shortsStripe;
    Color socks;
    Color sockBand;
    Color ink;
};

/// One team: its name, its way of playing, its flag's three bands and emblem, its kits and its players' names.
struct Team {
    const char* name;
    const char* style;
    // From the left when upright, otherwise from the top; the emblem lies on the second.
    std::array<Color, 3> flag;
    bool flagUpright;  // the bands stand side by side
    Color emblem;
    KitDesign outfield;
    KitDesign keeper;
    // Matched by index with `numbers`, and the first is lettered in the keeper's ink, so the order
    // matters.
    std::array<const char*, 11> players;  // the goalkeeper first
};

constexpr std::array<int, 11> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Iran, and the default opponent, whose kits are the team kit's own.

constexpr KitDesign iranKit{.shirt = Rgb(0xf4f4f0),
                            .second = Rgb(0x1f9a4b),
                            .pattern = Pattern::ChestBand,
                            .trim = Rgb(0xd62b2b),
                            .shorts = Rgb(0xf4f4f0),
                            .shortsStripe = Rgb(0xd62b2b),
                            .socks = Rgb(0xf4f4f0),
                            .sockBand = Rgb(0x1f9a4b),
                            .ink = Rgb(0xc42222)};
constexpr KitDesign iranKeeperKit{.shirt = Rgb(0xf2c919),
                                  .second = Rgb(0x1d1d1d),
                                  .pattern = Pattern::Sash,
                                  .trim = Rgb(0x1d1d1d),
                                  .shorts = Rgb(0x1d1d1d),
                                  .shortsStripe = Rgb(0xf2c919),
                                  .socks = Rgb(0xf2c919),
                                  .sockBand = Rgb(0x1d1d1d),
                                  .ink = Rgb(0x1d1d1d)};
constexpr std::array<const char*, 11> iranPlayers{"کوهسار",  "رادمهر",  "آذرپاد",         "تیزرو",
                                                  "مهرآیین", "سپهرنیا", "نیک‌پی",  "کیان‌فر",
                                                  "بهاروند", "دلاوند",  "آرش‌نیا"};

// Stands before `teams`, which copies it into its second place; `FillFootballKit` reads this one
// directly.
const Team america{.name = "آمریکا",
                   .style = "بدنی قوی و پرسی بی‌امان در میانه‌ی زمین.",
                   .flag = {Rgb(0xb22234), colors::white, Rgb(0x3c3b6e)},
                   .flagUpright = false,
                   .emblem = colors::white,
                   .outfield = {.shirt = Rgb(0x1b2a55),
                                .second = Rgb(0xc8202f),
                                .pattern = Pattern::ChestBand,
                                .trim = Rgb(0xc8202f),
                                .shorts = Rgb(0xc8202f),
                                .shortsStripe = colors::white,
                                .socks = Rgb(0x1b2a55),
                                .sockBand = Rgb(0xc8202f),
                                .ink = colors::white},
                   .keeper = {.shirt = Rgb(0xf07a1a),
                              .second = Rgb(0x202020),
                              .pattern = Pattern::Plain,
                              .trim = Rgb(0x202020),
                              .shorts = Rgb(0x202020),
                              .shortsStripe = Rgb(0xf07a1a),
                              .socks = Rgb(0xf07a1a),
                              .sockBand = Rgb(0x202020),
                              .ink = Rgb(0x202020)},
                   .players = {"ریدمن", "هالستد", "کوپرلین", "اشفورد", "مک‌لین", "تاونزند", "هارگریو",
                               "برنت‌وود", "دورسی", "ویلاند", "کالدر"}};

/// The four opponents, Easy to Expert; the default one plays the second.
const std::array<Team, 4> teams{
    Team{.name = "سولمارا",
         .style = "پاس‌های کوتاه و آرام، با دفاعی که دیر به خود می‌آید.",
         .flag = {Rgb(0xf5c400), Rgb(0x2f9e44), Rgb(0xf5c400)},
         .flagUpright = true,
         .emblem = Rgb(0x2f9e44),
         .outfield = {.shirt = Rgb(0xf5c400),
                      .second = Rgb(0x2f9e44),
                      .pattern = Pattern::Plain,
                      .trim = Rgb(0x2f9e44),
                      .shorts = Rgb(0x2f9e44),
                      .shortsStripe = Rgb(0xf5c400),
                      .socks = Rgb(0xf5c400),
                      .sockBand = Rgb(0x2f9e44),
                      .ink = Rgb(0x1e6b2e)},
         .keeper = {.shirt = Rgb(0x7b3fb8),
                    .second = Rgb(0xb48be0),
                    .pattern = Pattern::Hoops,
                    .trim = colors::white,
                    .shorts = Rgb(0x2a1b40),
                    .shortsStripe = Rgb(0xb48be0),
                    .socks = Rgb(0x7b3fb8),
                    .sockBand = colors::white,
                    .ink = colors::white},
         .players = {"آلوارو", "سانتیل", "مورنا", "پِدرال", "کاستیو", "ریوالدا", "مِندارو", "لوسِنتی", "بارکوس", "ویانو",
                     "تورِس‌کا"}},
    america,
    Team{.name = "نوردالیا",
         .style = "دفاعی منظم در یک خط و ضدحمله‌های تند از کناره‌ها.",
         .flag = {Rgb(0x7a1f2b), Rgb(0x9fd3f0), Rgb(0x7a1f2b)},
         .flagUpright = false,
         .emblem = colors::white,
         .outfield = {.shirt = Rgb(0x7a1f2b),
                      .second = Rgb(0x9fd3f0),
                      .pattern = Pattern::Sash,
                      .trim = Rgb(0x9fd3f0),
                      .shorts = Rgb(0x9fd3f0),
                      .shortsStripe = Rgb(0x7a1f2b),
                      .socks = Rgb(0x7a1f2b),
                      .sockBand = Rgb(0x9fd3f0),
                      .ink = colors::white},
         .keeper = {.shirt = Rgb(0x8ee03a),
                    .second = Rgb(0x2b3a12),
                    .pattern = Pattern::Plain,
                    .trim = Rgb(0x2b3a12),
                    .shorts = Rgb(0x2b3a12),
                    .shortsStripe = Rgb(0x8ee03a),
                    .socks = Rgb(0x8ee03a),
                    .sockBand = Rgb(0x2b3a12),
                    .ink = Rgb(0x2b3a12)},
         .players = {"هالوارد", "اسکولدن", "برگفالت", "ایوارسن", "لوندمار", "ترونهایم", "وسترال", "نیلسبو", "اُسگارد",
                     "رینولف", "داهلبری"}},
    Team{
        .name = "تاراکوس",
        .style =
            "پرس در همه‌جای زمین و دروازه‌بانی که هیچ توپی را رها نمی‌کند.",
        .flag = {Rgb(0x151515), Rgb(0xf08c00), Rgb(0x151515)},
        .flagUpright = true,
        .emblem = Rgb(0x151515),
        .outfield = {.shirt = Rgb(0x151515),
                     .second = Rgb(0xf08c00),
                     .pattern = Pattern::Stripes,
                     .trim = Rgb(0xf08c00),
                     .shorts = Rgb(0x151515),
                     .shortsStripe = Rgb(0xf08c00),
                     .socks = Rgb(0xf08c00),
                     .sockBand = Rgb(0x151515),
                     .ink = colors::white},
        .keeper = {.shirt = Rgb(0x27c4c9),
                   .second = Rgb(0x0d4f52),
                   .pattern = Pattern::ChestBand,
                   .trim = Rgb(0x0d4f52),
                   .shorts = Rgb(0x0d4f52),
                   .shortsStripe = Rgb(0x27c4c9),
                   .socks = Rgb(0x27c4c9),
                   .sockBand = Rgb(0x0d4f52),
                   .ink = Rgb(0x0d4f52)},
        .players = {"کاسیدیس", "مارولاس", "تئونیدس", "استاوروس", "پاناکیس", "دیمیتراس", "لئونتاریس", "کاریوتیس",
                    "سوتیرو", "ونیزلوس", "آرگیروس"}},
};

// The kit's texture

/// Within a band, as a share of its height from the bottom.
float ShareIn(body::Band band, float v) {
    return InverseLerp(band.bottom, band.top, v);
}

// `share` runs from the hem at 0 to the collar at 1. `u` runs round the trunk, with 0.25 at the
// middle of the chest, 0.75 at the middle of the back and the seam at 0 on the wearer's right
// side.
Color TorsoColor(const KitDesign& kit, float u, float share) {
    // Tested before the pattern, so that stripes or a sash stop below the collar.
    if (share > 0.93f) return kit.trim;  // the collar
    switch (kit.pattern) {
        case Pattern::Plain: break;
        case Pattern::ChestBand:
            // The inner band has to be tested first. The wider test then catches just the rims
            // left over, 0.545 to 0.58 and 0.7 to 0.735; in the other order the whole band would
            // take the trim's colour.
            if (share > 0.58f && share < 0.7f) return kit.second;
            if (share > 0.545f && share < 0.735f) return kit.trim;
            break;
        case Pattern::Hoops:
            // Five hoops, each filling the lower 45% of its fifth: a share of 0.42 gives 2.1,
            // whose 0.1 is on a hoop, and 0.3 gives 1.5, whose 0.5 is between two.
            if (Repeat(share * 5, 1) < 0.45f) return kit.second;
            break;
        case Pattern::Stripes:
            // The count must be whole, so that the stripes meet at the seam where u goes from 1
            // back to 0.
            if (Repeat(u * 12, 1) < 0.5f) return kit.second;
            break;
        case Pattern::Sash: {
            // From the right shoulder down across the chest to the left hip, and on round the back.
            const float across = Repeat(u - 0.25f + (share - 0.55f) * 0.45f, 1);
            // `across` is 0 along the sash's middle line, and the test takes what lies within 0.08
            // of a turn on either side, even over the wrap from 1 to 0. At a share of 0.55 the
            // line is at u = 0.25, mid-chest; at 0.9 it has moved by 0.1575 to u = 0.0925, toward
            // the right side.
            if (std::abs(across - 0.5f) > 0.42f) return kit.second;
            break;
        }
    }
    return kit.shirt;
}

// The bands are tested from the top down, and each test relies on those above it having failed. A
// v right on an edge belongs to the upper band.
Color KitColorAt(const KitDesign& kit, float u, float v) {
    if (v >= body::torso.bottom) return TorsoColor(kit, u, ShareIn(body::torso, v));
    // A sleeve's share counts up from the cuff, so the trim covers its lowest 22%: v = 0.4 gives a
    // share of 0.2 and is still cuff.
    if (v >= body::sleeves.bottom) return ShareIn(body::sleeves, v) < 0.22f ? kit.trim : kit.shirt;
    // The mesh mirrors the legs so that 0.75 is outward on both, and one stripe in the picture
    // serves the two sides. It reaches 0.045 of a turn, about 16 degrees, either way.
    if (v >= body::shorts.bottom) return std::abs(u - 0.75f) < 0.045f ? kit.shortsStripe : kit.shorts;
    if (v >= body::socks.bottom) {
        const float share = ShareIn(body::socks, v);
        // With the band stretched from the ankle at 0.25 m to the knee at 0.48 m, this is roughly
        // 0.42 to 0.46 m above the ground.
        return share > 0.72f && share < 0.9f ? kit.sockBand : kit.socks;
    }
    return colors::white;
}

std::shared_ptr<Material> KitMaterial(const KitDesign& kit) {
    Bitmap bitmap(kitTexels, kitTexels);
    for (int y = 0; y < kitTexels; ++y) {
        for (int x = 0; x < kitTexels; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kitTexels;
            // Rows count down from the top while v counts up from the bottom, hence the flip. The
            // half samples the texel's centre: row 0 gives v = 0.998, in the torso's band, and row
            // 255 gives 0.002, in the bare one.
            const float v = 1 - (static_cast<float>(y) + 0.5f) / kitTexels;
            bitmap.At(x, y) = Pixel::From(KitColorAt(kit, u, v));
        }
    }
    // Repeat is needed because the mesh unwraps triangles across the seam, which can put a
    // corner's u below 0 or above 1.
    return std::make_shared<Material>(Material{.texture = Texture(std::move(bitmap), TextureWrap::Repeat)});
}

/// A kit's picture needs no font, so it can be drawn on a thread of its own while the shirts are lettered.
std::future<std::shared_ptr<Material>> KitMaterialAside(const KitDesign& kit) {
    // The task holds a reference to the design, which must therefore outlive it; the callers pass
    // constants of this file. Without `launch::async` the work could be put off until `get()` and
    // run on the waiting thread.
    return std::async(std::launch::async, [&kit] { return KitMaterial(kit); });
}

// The lettering on the back

struct Inked {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;  // ems
};

// The width is the sum of the advances, which is enough to choose a size by but not to centre by,
// since the ink may start beside the pen.
Inked Shaped(const std::string& text) {
    Inked inked{ShapeLine(ReadMarkup(text, TextOrder::Plain).characters, FontWeight::Black, false)};
    for (const ShapedGlyph& glyph : inked.glyphs) inked.width += glyph.advance;
    return inked;
}

/// Lays one line into `box` (pixels: left, top, right, bottom), as large as it fits and centred.
void Letter(Bitmap& bitmap, const std::string& text, Vec4 box, Color ink) {
    const Inked inked = Shaped(text);
    // Also keeps the division by the width below from meeting zero.
    if (inked.glyphs.empty() || inked.width <= 0) return;
    const float boxWidth = box.z - box.x;
    const float boxHeight = box.w - box.y;
    // The tighter of the two limits wins. A name's box is about 30 by 9 pixels, so its height
    // allows an em of about 12 pixels, and a name wider than some 2.45 ems is shrunk to the width
    // instead.
    const float em = std::min(boxHeight / 0.75f, boxWidth / inked.width);  // digits and letters stand about 0.75 em

    // Where the inked pixels fall about the pen, so that they are centred whatever the font's metrics.
    struct Placed {
        GlyphCoverage coverage;
        Vec2 at;  // the top left pixel, y down from the baseline
    };
    std::vector<Placed> placed;
    float pen = 0;
    // Inside out at first, so that the first glyph with ink sets both corners.
    Vec2 low{infinity}, high{-infinity};
    for (const ShapedGlyph& glyph : inked.glyphs) {
        GlyphCoverage coverage = RasterizeGlyph(glyph.id, FontWeight::Black, em, 0);
        // Offsets and `topLeft` count y upward from the baseline, and the bitmap counts it
        // downward, so both are negated together.
        const Vec2 at{(pen + glyph.offset.x) * em + coverage.topLeft.x, -(glyph.offset.y * em + coverage.topLeft.y)};
        pen += glyph.advance;
        // Skipped after the pen has moved, so that a space still takes up its width but does not
        // stretch the bounds.
        if (coverage.pixels.empty()) continue;
        low = glm::min(low, at);
        high = glm::max(high, at + Vec2(coverage.width, coverage.height));
        placed.push_back({std::move(coverage), at});
    }
    // With no ink the bounds are still infinite, and the shift below would be meaningless.
    if (placed.empty()) return;
    const Vec2 shift = Vec2{box.x + box.z, box.y + box.w} / 2.0f - (low + high) / 2.0f;
    const Pixel color = Pixel::From(ink);
    for (const Placed& glyph : placed) {
        // Coverage is copied pixel for pixel, so each glyph is rounded to a whole pixel, at most
        // half a pixel from its exact place.
        const int left = RoundToInt(glyph.at.x + shift.x);
        const int top = RoundToInt(glyph.at.y + shift.y);
        for (int y = 0; y < glyph.coverage.height; ++y) {
            for (int x = 0; x < glyph.coverage.width; ++x) {
                const int px = left + x;
                const int py = top + y;
                if (px < 0 || py < 0 || px >= bitmap.width || py >= bitmap.height) continue;
                Pixel& pixel = bitmap.At(px, py);
                const std::uint8_t cover = glyph.coverage.pixels[y * glyph.coverage.width + x];
                // Where glyphs overlap the stronger coverage stays, so that the faint edge of one
                // does not cut into another. The ink's colour is the same throughout and alpha
                // alone carries the shape.
                if (cover > pixel.a) pixel = {color.r, color.g, color.b, cover};
            }
        }
    }
}

/// The number and, over it, the name, across the middle of the back.
Texture Lettering(int number, const std::string& player, Color ink) {
    // The blank texels already hold the ink's colour at zero alpha, so filtering at a letter's
    // edge blends in no foreign colour.
    Bitmap bitmap(letteringTexels, letteringTexels, Pixel::From(ink.WithAlpha(0)));
    const auto onBack = [](float degrees, float height) {
        const Vec2 point = body::TorsoPoint(degrees, height);
        return Vec2{point.x * letteringTexels, (1 - point.y) * letteringTexels};
    };
    // u falls as the degrees grow: for a half width of 42, 138 degrees lies at u = 0.867 and 222
    // at 0.633. The minimum and maximum put the corners in order again. A half width must stay
    // under 90, where the box would reach the seam.
    const auto box = [&](float halfWidth, float top, float bottom) {
        const Vec2 a = onBack(180 - halfWidth, top);
        const Vec2 b = onBack(180 + halfWidth, bottom);
        return Vec4{glm::min(a, b), glm::max(a, b)};
    };
    Letter(bitmap, player, box(42, 1.385f, 1.315f), ink);
    Letter(bitmap, std::to_string(number), box(40, 1.29f, 1.06f), ink);
    return Texture(std::move(bitmap));
}

std::vector<FootballTeamKit::Shirt> Shirts(const std::array<const char*, 11>& players, Color outfieldInk,
                                           Color keeperInk) {
    std::vector<FootballTeamKit::Shirt> shirts;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const Color ink = i == 0 ? keeperInk : outfieldInk;
        shirts.push_back({players[i], numbers[i], Lettering(numbers[i], players[i], ink)});
    }
    return shirts;
}

// The flag

std::string Hex(Color color) {
    // Alpha is dropped, so a flag's colours come out opaque.
    const Pixel pixel = Pixel::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

/// Three bands with a star in the middle one.
Sprite Flag(const Team& team) {
    const int width = RoundToInt(flagSize.x * flagPixelsPerUnit);
    const int height = RoundToInt(flagSize.y * flagPixelsPerUnit);
    std::string bands;
    for (int i = 0; i < 3; ++i) {
        // Lying bands are 33.4 high at steps of 33.333, so that each laps a little under the next
        // and no gap shows between them; the last runs to 100.067 and is cut off by the view box.
        bands += team.flagUpright ? fmt::format(R"(<rect x="{}" y="0" width="50" height="100" fill="{}"/>)", i * 50,
                                                Hex(team.flag[i]))
                                  : fmt::format(R"(<rect x="0" y="{:.3f}" width="150" height="33.4" fill="{}"/>)",
                                                i * 100.0f / 3, Hex(team.flag[i]));
    }
    // The star spans 58.8 to 91.2 across and 34 to 64.8 down, which fits the middle band whichever
    // way the bands run.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="150" height="100" viewBox="0 0 150 100">{})"
        R"(<polygon points="75,34 79.1,45.3 91.2,45.8 81.7,53.2 85,64.8 75,58 65,64.8 68.3,53.2 58.8,45.8 70.9,45.3" )"
        R"(fill="{}"/></svg>)",
        bands, Hex(team.emblem));
    return Sprite(std::string("Flag ") + team.name, Texture(Bitmap::FromSvg(svg, width, height)), flagSize);
}

}  // namespace

void FillFootballKit(FootballTeamKit& kit) {
    auto iran = KitMaterialAside(iranKit);
    auto iranKeeper = KitMaterialAside(iranKeeperKit);
    auto usa = KitMaterialAside(america.outfield);
    auto usaKeeper = KitMaterialAside(america.keeper);
    // Lettered between starting the pictures and collecting them, so that the two kinds of work
    // overlap.
    kit.iranPlayers = Shirts(iranPlayers, iranKit.ink, iranKeeperKit.ink);
    kit.usaPlayers = Shirts(america.players, america.outfield.ink, america.keeper.ink);
    // `get()` waits for the picture, passes on an exception thrown while drawing it, and may be
    // called once on each future.
    kit.iran = iran.get();
    kit.iranKeeper = iranKeeper.get();
    kit.usa = usa.get();
    kit.usaKeeper = usaKeeper.get();
}

void NameFootballOpponent(FootballOpponentSO& opponent, int difficulty) {
    // `at` throws `std::out_of_range` for a difficulty outside 0 to 3; a negative one turns into a
    // huge index and is refused too.
    const Team& team = teams.at(static_cast<std::size_t>(difficulty));
    opponent.teamName = team.name;
    opponent.playingStyle = team.style;
    opponent.flag = Flag(team);
}

void DressFootballOpponent(FootballOpponentSO& opponent, int difficulty) {
    const Team& team = teams.at(static_cast<std::size_t>(difficulty));
    auto outfield = KitMaterialAside(team.outfield);
    auto goalkeeper = KitMaterialAside(team.keeper);
    opponent.players = Shirts(team.players, team.outfield.ink, team.keeper.ink);
    opponent.outfieldKit = outfield.get();
    opponent.goalkeeperKit = goalkeeper.get();
}

// The two halves write different fields and neither reads what the other wrote, so a caller may
// also run them apart and in either order.
void FillFootballOpponent(FootballOpponentSO& opponent, int difficulty) {
    NameFootballOpponent(opponent, difficulty);
    DressFootballOpponent(opponent, difficulty);
}
