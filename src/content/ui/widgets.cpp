/*
 * Builds the recurring pieces of the interface out of images, labels and sliders. Each function
 * hangs a small tree of nodes on the given parent and returns the part that a caller will want to
 * change, from which the rest can be reached through its node. Images are added from back to
 * front. The slider and the gauge share one track and differ in their fill, the knob and whether
 * they take presses.
 */
#include "content/ui/widgets.h"

#include "content/ui/layout.h"
#include "content/ui/motion.h"

namespace {

// Half of the track's and of the fill's height equals the end borders of their sprites, 24 and 18.
// Change them together to keep the ends round.
constexpr float trackHeight = 48;
constexpr float fillHeight = 36;
constexpr float knobSize = 84;

// Spans the parent's width but for `margin` at each side, centred on its height. A margin of 24
// makes the width 48 less than the parent's.
Placement MiddleBand(float height, float margin = 0) {
    return {anchors::left, anchors::right, anchors::center, {}, {-2 * margin, height}};
}

/// The fill reaches beyond its area by its round ends, so that at the minimum it is a dot.
Slider& AddFilledTrack(Node& parent, std::string name, const Placement& placement, const Sprite& fill) {
    Node& node = AddElement(parent, std::move(name), placement);
    AddImage(node, "Track", MiddleBand(trackHeight), sprites::SliderTrack());
    // The area stops 24 short of each end of the track and the fill reaches 18 beyond the area.
    // That leaves 6 at the ends, the same as the (48 - 36) / 2 above and below.
    Node& area = AddElement(node, "Fill Area", MiddleBand(fillHeight, trackHeight / 2));
    UIRect& bar = AddImage(area, "Fill", Stretched(-fillHeight / 2, 1, -fillHeight / 2, -1), fill).GetRect();
    return node.Add<Slider>([&](Slider& slider) { slider.fill = bar; });
}

}  // namespace

void AddWallpaper(Node& canvas) {
    // The colour and the alphas are those of the themed surround, so that the page seems to go on
    // beside the screen.
    Node& wallpaper = AddImage(canvas, "Wallpaper", Stretched(), {}, Rgb(0x3446a6)).GetNode();
    AddImage(wallpaper, "Pattern", Stretched(), sprites::Pattern(), colors::white.WithAlpha(0.06f)).mode =
        ImageMode::Tiled;
    AddImage(wallpaper, "Dusk", Stretched(), sprites::Shade(), palette::ink.WithAlpha(0.9f));
}

Image& AddBackdrop(Node& canvas) {
    Image& backdrop = AddImage(canvas, "Backdrop", Stretched(), {}, palette::backdrop);
    backdrop.blocksTouches = true;
    return backdrop;
}

Node& AddPanel(Node& parent, std::string name, const Placement& placement, std::string title) {
    Image& frame = AddImage(parent, std::move(name), placement, sprites::Window());
    frame.blocksTouches = true;
    // The ribbon's centre lies 18 below the panel's top edge. Being 150 high, it stands 57 above
    // the edge and covers 93 below it, so content should start lower than that.
    if (!title.empty()) AddRibbon(frame.GetNode(), At(anchors::top, {0, -18}, {700, 150}), std::move(title));
    return frame.GetNode();
}

Label& AddRibbon(Node& parent, const Placement& placement, std::string title) {
    Node& ribbon = AddImage(parent, "Ribbon", placement, sprites::Ribbon()).GetNode();
    return AddText(ribbon, "Title", Stretched(76, 40, 76, 2), std::move(title), lettering::title);
}

Node& AddCard(Node& parent, std::string name, const Placement& placement) {
    return AddImage(parent, std::move(name), placement, sprites::Card()).GetNode();
}

Node& AddWell(Node& parent, std::string name, const Placement& placement) {
    return AddImage(parent, std::move(name), placement, sprites::Well()).GetNode();
}

Image& AddIcon(Node& parent, std::string name, const Placement& placement, const Sprite& icon, Color color) {
    Image& image = AddImage(parent, std::move(name), placement, icon, color);
    image.keepAspect = true;
    return image;
}

Image& AddFramedPicture(Node& parent, std::string name, const Placement& placement, const Sprite& picture) {
    constexpr float inset = 20;  // hides the picture's square corners under the frame's round ones
    Node& node = AddElement(parent, std::move(name), placement);
    Image& image = AddImage(node, "Picture", Stretched(inset), picture);
    image.mode = ImageMode::Cropped;
    // Added after the picture, to lie over its edges.
    AddImage(node, "Frame", Stretched(), sprites::Frame());
    return image;
}

void AddSunburst(Node& parent, const Placement& placement, Color color) {
    constexpr float secondsPerTurn = 24;
    Node& glow = AddImage(parent, "Sunburst", placement, sprites::Glow(), color.WithAlpha(0.5f)).GetNode();
    Node& rays = AddImage(glow, "Rays", Stretched(), sprites::Rays(), color.WithAlpha(0.45f)).GetNode();
    // Only the rays turn; the glow is their parent and stays still. A full turn ends at the angle
    // where it began, so the restart of the loop can't be seen. The speed is 360 / 24 = 15 degrees
    // a second.
    TweenLocalEuler(rays, {Vec3{}, Vec3{0, 0, -360}, motion::Loop(secondsPerTurn)});
}

Label& AddBadge(Node& parent, std::string name) {
    Node& badge =
        AddImage(parent, std::move(name), At(anchors::topLeft, {12, -10}, {64, 64}), sprites::Badge()).GetNode();
    // Starts without text; the caller writes the count.
    return AddText(badge, "Count", Stretched(), "", {.size = 38, .weight = FontWeight::Black});
}

Label& AddAmount(Node& parent, std::string name, const Placement& placement, const Sprite& icon,
                 const Lettering& look) {
    // The icon grows with the text. At the usual size of 52 it is 67.6 wide, and the text keeps
    // 71.6 free at the right, which leaves a gap of 4 between them.
    const float iconSize = look.size * 1.3f;
    Node& pair = AddElement(parent, std::move(name), placement);
    AddIcon(pair, "Icon", FromRight(0, Vec2{iconSize}), icon);
    return AddText(pair, "Amount", Stretched(0, 0, iconSize + 4, 0), "", look);
}

Slider& AddSlider(Node& parent, std::string name, const Placement& placement) {
    Slider& slider = AddFilledTrack(parent, std::move(name), placement, sprites::GoldFill());
    // Has the same margin as the fill's area, so the knob and the end of the fill travel over the
    // same span. At either end the knob, 42 from centre to rim, reaches 42 - 24 = 18 past the
    // track.
    Node& area = AddElement(slider.GetNode(), "Knob Area", MiddleBand(knobSize, trackHeight / 2));
    slider.handle = AddImage(area, "Knob", At(anchors::right, {}, Vec2{knobSize}), sprites::SliderKnob()).GetRect();
    return slider;
}

Slider& AddGauge(Node& parent, std::string name, const Placement& placement) {
    Slider& gauge = AddFilledTrack(parent, std::move(name), placement, sprites::GreenFill());
    // Leaves the value to code alone; a press doesn't move it.
    gauge.interactable = false;
    return gauge;
}
