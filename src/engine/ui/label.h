#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

enum class VerticalAlign { Top, Middle, Bottom };

/// Persian text in a rectangle. Set any field at any time: the text is shaped again only when it must be.
class Label final : public Graphic {
public:
    std::string text;  // in logical order; see `LayOutText` for colour tags
    TextStyle style;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outlineWidth = 0;  // screen units
    Color outlineColor = colors::black;
    Vec2 shadowOffset;  // none at zero; the shadow has the outline's shape
    Color shadowColor = colors::black;

    /// Tells how large the text is, what it shows and whether it fits.
    const TextLayout& Layout() const;

    void Draw(Batch2D& batch) const override;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Vec2 box;
        TextLayout layout;
    };

    mutable Cache cache;
};

/// A new child with a label.
Label& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text,
                const TextStyle& style = {}, Color color = {});
