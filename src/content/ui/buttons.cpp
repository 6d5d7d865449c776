/*
 * Builds the game's buttons from a shadow and a face that sinks onto it. The public builders all
 * end in one helper, which makes the node, its two images and the `Button`; they differ in the
 * sprites they pass and in the icon or text they then hang on the face. Whatever is hung there
 * moves with the face when it is pressed.
 */
#include "content/ui/buttons.h"

#include "content/ui/layout.h"
#include "content/ui/widgets.h"

namespace {

// Both the shadow's drop and the face's travel, so that a pressed face lands exactly on its
// shadow.
constexpr float sinkDepth = 9;

Sprite FaceOf(Tone tone) {
    switch (tone) {
        case Tone::Blue: return sprites::BlueButton();
        case Tone::Gold: return sprites::GoldButton();
        case Tone::Green: return sprites::GreenButton();
        case Tone::Red: return sprites::RedButton();
        case Tone::Grey: return sprites::GreyButton();
    }
    // Reached only by a value outside the enumerators; the face then gets an empty sprite.
    return {};
}

/// A face that hovers over its own shadow, and covers it when pressed.
Button& AddSinkingButton(Node& parent, std::string name, const Placement& placement, const Sprite& face,
                         const Sprite& shadow) {
    Node& node = AddElement(parent, std::move(name), placement);
    // Bottom margin -9 and top margin 9 move the shadow down without changing its size. It is
    // added before the face, so the face lies over it.
    AddImage(node, "Shadow", Stretched(0, -sinkDepth, 0, sinkDepth), shadow, palette::shadow);
    auto& button = node.Add<Button>();
    button.face = AddImage(node, "Face", Stretched(), face).GetNode();
    button.sinkDepth = sinkDepth;
    return button;
}

void AddFaceIcon(const Button& button, const Sprite& icon) {
    // The icon takes 0.66 of the face each way. Its middle is at 0.54 of the height, a little
    // above centre, to allow for the lip below. An empty sprite adds nothing.
    if (icon) AddIcon(*button.face, "Icon", {.anchorMin = {0.17f, 0.21f}, .anchorMax = {0.83f, 0.87f}}, icon);
}

}  // namespace

Button& AddButton(Node& parent, std::string name, const Placement& placement, Tone tone) {
    return AddSinkingButton(parent, std::move(name), placement, FaceOf(tone), sprites::Rounded());
}

Button& AddTextButton(Node& parent, std::string name, const Placement& placement, Tone tone, std::string text,
                      const Sprite& icon, const Lettering& look) {
    constexpr float margin = 24;
    Button& button = AddButton(parent, std::move(name), placement, tone);
    // In proportion to the lettering: size 40 gives an icon of 62, and the text then keeps 24 + 62
    // = 86 free at its right. Without an icon that margin is just 24.
    const float iconSize = icon ? look.size * 1.55f : 0;
    if (icon) AddIcon(*button.face, "Icon", FromRight(margin, Vec2{iconSize}, 6), icon);
    AddText(*button.face, "Text", AboveLip(margin, margin + iconSize), std::move(text), look);
    return button;
}

Button& AddIconButton(Node& parent, std::string name, const Placement& placement, Tone tone, const Sprite& icon) {
    Button& button = AddButton(parent, std::move(name), placement, tone);
    AddFaceIcon(button, icon);
    return button;
}

Button& AddRoundButton(Node& parent, std::string name, const Placement& placement, const Sprite& disc,
                       const Sprite& icon) {
    Button& button = AddSinkingButton(parent, std::move(name), placement, disc, sprites::Circle());
    AddFaceIcon(button, icon);
    return button;
}

Button& Sounding(Button& button, SoundSetting sound) {
    // The handler keeps its own copy of the sound, as the parameter is gone by the time of a
    // click; `mutable` lets `Play` change that copy.
    button.Clicked.Subscribe([sound]() mutable { sound.Play(); });
    return button;
}
