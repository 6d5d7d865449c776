#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

enum class ImageMode {
    Stretched,
    /// The sprite's borders keep their size while its middle stretches. They shrink where the rectangle is too small.
    Sliced,
    /// Repeats from the top left.
    Tiled,
    /// Keeps its shape and fills the rectangle; what sticks out is cut off evenly.
    Cropped,
};

/// Which part of an image a `fillAmount` below 1 leaves. The straight ones cut any mode; the round ones are for
/// stretched images, and start at the top.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite tinted by `color`, or with no sprite a plain rectangle of that colour.
class Image final : public Graphic {
public:
    Sprite sprite;
    ImageMode mode = ImageMode::Stretched;
    bool keepAspect = false;  // of a stretched image: it is fitted inside the rectangle
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;

    void Draw(Batch2D& batch) const override;
};

/// A new child with an image, sliced if the sprite has borders.
Image& AddImage(Node& parent, std::string name, const Placement& placement, const Sprite& sprite, Color color = {});
