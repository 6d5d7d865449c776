/*
 * Turns a Lettering into a label, with an outline and a shadow in proportion to its size.
 */
#include "content/ui/lettering.h"

namespace {

// Both in ems.
constexpr float outlineWidth = 0.095f;
constexpr float shadowDrop = 0.06f;

}  // namespace

Label& AddText(Node& parent, std::string name, const Placement& placement, std::string text, const Lettering& look) {
    const TextStyle style{.size = look.size,
                          .minSize = Lettering::smallestSize,
                          .weight = look.weight,
                          .align = look.align,
                          .order = look.order,
                          .wrap = look.wraps,
                          .steadyDigits = look.steadyDigits};
    Label& label = AddLabel(parent, std::move(name), placement, std::move(text), style, look.color);
    if (look.outlined) {
        // Size 96 gives an outline of 96 * 0.095 = 9.12 and a shadow 96 * 0.06 = 5.76 lower. A
        // look without an outline gets no shadow either.
        label.outlineWidth = look.size * outlineWidth;
        label.shadowOffset = {0, -look.size * shadowDrop};
        label.outlineColor = label.shadowColor = palette::ink;
    }
    return label;
}
