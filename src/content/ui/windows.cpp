/*
 * Builds a popup from the outside in: a canvas, a backdrop, a titled panel, then the body node
 * that callers fill. AddWindow ties the first three into a UIWindowPopUp with its fades and
 * slides. The Window it returns carries that popup on to the functions that add a close button.
 */
#include "content/ui/windows.h"

#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "frontend/windows/back_button.h"

namespace {

constexpr float sideMargin = 46;
constexpr float topMargin = 104;
constexpr float bottomMargin = 52;
constexpr Vec2 restPosition{0, -102};

}  // namespace

Window AddWindow(Node& parent, std::string name, std::string title, float bodyHeight) {
    Canvas& canvas = AddCanvas(parent, std::move(name), depths::window);
    Image& backdrop = AddBackdrop(canvas.GetNode());
    // A body 400 high gives a panel of 992 by 556; the same margins taken off again for the body
    // below leave 900 by 400.
    const Vec2 size{Window::bodyWidth + 2 * sideMargin, bodyHeight + topMargin + bottomMargin};
    Node& panel = AddPanel(canvas.GetNode(), "Panel", Centered(size, restPosition), std::move(title));

    auto& popup = canvas.GetNode().Add<UIWindowPopUp>();
    popup.canvas = canvas;
    popup.bg = backdrop;
    popup.window = RectOf(panel);
    popup.bgAlphaInTS = {std::nullopt, palette::backdrop.a, motion::Fade()};
    popup.bgAlphaOutTS = {std::nullopt, 0, motion::Fade()};
    // Both slides get the panel's own resting place, so layout and motion change together.
    popup.windowMoveInTS = motion::SlideIn(restPosition);
    popup.windowMoveOutTS = motion::SlideOut(restPosition);
    return {popup, AddElement(panel, "Body", Stretched(sideMargin, bottomMargin, sideMargin, topMargin))};
}

Button& AddSilentCloseButton(const Window& window) {
    // The button is a child of the panel, not of the canvas, so it slides with the window.
    Button& close = AddRoundButton(window.popup.window->GetNode(), "Close", At(anchors::topLeft, {50, -14}, {120, 120}),
                                   sprites::RedDisc(), icons::Close());
    close.GetNode().Add<BackButton>();
    return close;
}

Button& AddCloseButton(const Window& window) {
    return Sounding(AddSilentCloseButton(window), sounds::Close());
}

MainMenuSoundManager& AddButtonSounds(Node& scene) {
    return scene.AddChild("Menu Sounds").Add<MainMenuSoundManager>([](MainMenuSoundManager& manager) {
        manager.clickSound = sounds::Click();
        manager.errorClickSound = sounds::Error();
        manager.closeSound = sounds::Close();
        manager.buySound = sounds::Buy();
    });
}
