/*
 * Lays out one canvas page of text samples: weights, wrapping, colour tags, mixed scripts, digit
 * order and shrinking. BuildTextGallery takes each band from one Rows object, so the order of its
 * calls sets the order of the bands. The helpers only fill the node they are handed.
 */
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "drive/galleries/galleries.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float margin = 40;

struct Sample {
    const char* text;
    TextOrder order = TextOrder::Plain;
};

// The text doubles as the node's name. The list's length sets the columns, so five tokens take
// columns 0 to 4 of 5.
void AddSampleRow(Node& page, const Placement& placement, const char* name, std::initializer_list<Sample> samples) {
    Node& row = AddWell(page, name, placement);
    for (int column = 0; const Sample& sample : samples) {
        AddText(row, sample.text, Column(column++, static_cast<int>(samples.size())), sample.text,
                lettering::number.Ordered(sample.order));
    }
}

void AddWeights(Node& row) {
    // The 3 passed to Column must match the length of this list.
    for (int column = 0; const FontWeight weight : {FontWeight::Medium, FontWeight::Bold, FontWeight::Black}) {
        AddText(row, "Weight", Column(column++, 3), "گچ‌پژ، کلاه 456", {.size = 44, .weight = weight});
    }
}

void AddShrinking(Node& row) {
    // gap sums the widths plus 10 each, so the boxes start at 0, 430 and 760. Only the width
    // differs between them.
    for (float gap = 0; const float width : {420.0f, 320.0f, 240.0f}) {
        Node& box = AddWell(row, "Box", FromRight(gap, {width, 100}));
        AddText(box, "Shrunk", Stretched(12), "مأموریت روزانه", lettering::body.Sized(64));
        gap += width + 10;
    }
}

}  // namespace

void BuildTextGallery(Node& scene) {
    Node& page = AddCanvas(scene, "Text").GetNode();
    AddWallpaper(page);
    Rows rows(20, margin);

    AddText(page, "Outlined", rows.Next(150), "تک‌تیرانداز", lettering::display.In(palette::gold));
    AddWeights(AddCard(page, "Weights", rows.Next(110, margin)));
    AddText(
        AddCard(page, "Paragraph", rows.Next(330, margin)), "Wrapped", Stretched(36, 10, 36, 10),
        "دشمن‌ها از سنگری به سنگر دیگر می‌دوند و نزدیک می‌شوند. با <color=#ffd23e>10 شلیک پیاپی</color> "
        "ضریب امتیازت 2X می‌شود و +1 خشاب می‌گیری؛ اما <color=#ff7d6e>یک خطا</color> همه‌چیز را "
        "(حتی با دقت 95٪) از نو آغاز می‌کند. آماده‌ای؟",
        lettering::body.Right().Wrapped());
    // One verb with a zero-width non-joiner, with a space and with neither, then a colour tag
    // closing inside a word.
    AddText(page, "Half-space", rows.Next(90),
            "می‌روم، می روم، میروم؛ <color=#8cf06a>پیو</color>سته", lettering::title);
    AddText(page, "Digits", rows.Next(90), "0123456789", lettering::title);
    AddSampleRow(page, rows.Next(100, margin), "Tokens", {{"3X"}, {"x5"}, {"+1"}, {"-250"}, {"X19"}});
    AddSampleRow(page, rows.Next(100, margin), "Plain", {{"09:03:05"}, {"10/3"}, {"000.3"}});
    AddSampleRow(page, rows.Next(100, margin), "Reversed",
                 {{"09:03:05", TextOrder::GroupsReversed},
                  {"10/3", TextOrder::GroupsReversed},
                  {"000.3", TextOrder::CharactersReversed}});
    AddShrinking(AddElement(page, "Shrinking", rows.Next(100, margin)));
}
