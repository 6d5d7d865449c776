#pragma once

#include "content/sounds/sounds.h"
#include "content/ui/lettering.h"
#include "content/ui/sprites.h"
#include "engine/ui/button.h"

/// Green is a screen's one main action, gold what is chosen or bought, red what leaves or cancels.
enum class Tone { Blue, Gold, Green, Red, Grey };

/// A blank button. What is drawn on it goes below `*button.face`, which bears the image and sinks when pressed.
Button& AddButton(Node& parent, std::string name, const Placement& placement, Tone tone);
/// The icon, if any, stands at the right end.
Button& AddTextButton(Node& parent, std::string name, const Placement& placement, Tone tone, std::string text,
                      const Sprite& icon = {}, const Lettering& look = lettering::heading);
Button& AddIconButton(Node& parent, std::string name, const Placement& placement, Tone tone, const Sprite& icon);
/// `disc` is one of the discs in `sprites::`.
Button& AddRoundButton(Node& parent, std::string name, const Placement& placement, const Sprite& disc,
                       const Sprite& icon);

/// The part of a button's face above its lip, less a margin at each end.
inline Placement AboveLip(float left = 20, float right = 20) {
    return Stretched(left, 18, right, 4);
}

/// For a button whose handler makes no sound of its own.
Button& Sounding(Button& button, SoundSetting sound = sounds::Click());

/// Has a click call `owner.handler(args...)`: `Bind(Sounding(shop), menu, &MainMenuManager::ClickOnShop, true)`.
template <class Owner, class Handler, class... Args>
void Bind(Button& button, Owner& owner, Handler handler, Args... args) {
    button.Clicked.Subscribe(owner, [&owner, handler, args...] { (owner.*handler)(args...); });
}
