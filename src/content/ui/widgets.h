#pragma once

#include "content/ui/lettering.h"
#include "content/ui/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

/// The patterned night blue behind a whole page.
void AddWallpaper(Node& canvas);
/// Dims the whole canvas and swallows its presses.
Image& AddBackdrop(Node& canvas);

/// A window's frame, which swallows presses. With a title it wears a ribbon across its top edge.
Node& AddPanel(Node& parent, std::string name, const Placement& placement, std::string title = {});
Label& AddRibbon(Node& parent, const Placement& placement, std::string title);
Node& AddCard(Node& parent, std::string name, const Placement& placement);
Node& AddWell(Node& parent, std::string name, const Placement& placement);

/// Fitted inside its rectangle.
Image& AddIcon(Node& parent, std::string name, const Placement& placement, const Sprite& icon, Color color = {});
/// An illustration that fills a golden frame of any shape.
Image& AddFramedPicture(Node& parent, std::string name, const Placement& placement, const Sprite& picture);
/// Slowly turning rays of light, to stand behind something precious.
void AddSunburst(Node& parent, const Placement& placement, Color color = palette::gold);

/// A red count on the top left corner of its parent. The label's parent node is the whole badge.
Label& AddBadge(Node& parent, std::string name = "Badge");
/// A number with an icon at its right, such as a price. The label's parent node is the pair.
Label& AddAmount(Node& parent, std::string name, const Placement& placement, const Sprite& icon = sprites::Coin(),
                 const Lettering& look = lettering::number);

/// Takes presses on its whole rectangle, so make that taller than the track.
Slider& AddSlider(Node& parent, std::string name, const Placement& placement);
/// A slider with no knob, which only shows its value.
Slider& AddGauge(Node& parent, std::string name, const Placement& placement);
