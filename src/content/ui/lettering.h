/*
 * Describes the look of a text as a value that can be varied in one expression. A caller takes a
 * preset, chains calls that each return a changed copy, and gives the result to AddText, which
 * builds the label from it.
 */
#pragma once

#include "content/ui/palette.h"
#include "engine/ui/label.h"

/// How a text looks. Start from one in `lettering::` and vary it: `lettering::body.Right().In(palette::gold)`.
struct Lettering {
    static constexpr float smallestSize = 34;  // no text shrinks below this to fit

    float size = 40;
    FontWeight weight = FontWeight::Bold;
    Color color = palette::text;
    bool outlined = false;
    bool wraps = false;
    bool steadyDigits = false;
    TextAlign align = TextAlign::Center;
    TextOrder order = TextOrder::Plain;

    // None of these touches the object it is called on, so the shared presets stay constant and
    // the calls can be chained in any order.
    constexpr Lettering Sized(float newSize) const { return With(&Lettering::size, newSize); }
    constexpr Lettering In(Color newColor) const { return With(&Lettering::color, newColor); }
    constexpr Lettering Outlined() const { return With(&Lettering::outlined, true); }
    constexpr Lettering Wrapped() const { return With(&Lettering::wraps, true); }
    constexpr Lettering Right() const { return With(&Lettering::align, TextAlign::Right); }
    constexpr Lettering Left() const { return With(&Lettering::align, TextAlign::Left); }
    constexpr Lettering Ordered(TextOrder newOrder) const { return With(&Lettering::order, newOrder); }

private:
    // One body serves all the fields through a pointer to member. T is deduced from both
    // arguments, so the value must have exactly the field's type.
    template <class T>
    constexpr Lettering With(T Lettering::* field, T value) const {
        Lettering varied = *this;
        varied.*field = value;
        return varied;
    }
};

namespace lettering {
inline constexpr Lettering display{.size = 96, .weight = FontWeight::Black, .outlined = true};
inline constexpr Lettering title{.size = 62, .weight = FontWeight::Black, .outlined = true};
inline constexpr Lettering heading{.size = 46, .weight = FontWeight::Black, .outlined = true};
// Steady digits suit a number that changes while it is shown.
inline constexpr Lettering number{.size = 52, .weight = FontWeight::Black, .outlined = true, .steadyDigits = true};
inline constexpr Lettering body{.size = 40};
// Already at smallestSize, so it has no room to shrink: a long caption needs a wider rectangle or
// Wrapped.
inline constexpr Lettering caption{.size = 34, .color = palette::quietText};
}  // namespace lettering

/// A new child with a label, which shrinks to fit its rectangle.
Label& AddText(Node& parent, std::string name, const Placement& placement, std::string text,
               const Lettering& look = lettering::body);
