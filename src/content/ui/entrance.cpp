/*
 * Watches a canvas once a frame and replays a fade and a growing panel whenever it goes from
 * disabled to enabled.
 */
#include "content/ui/entrance.h"

#include "content/ui/motion.h"
#include "engine/ui/ui_tweens.h"

void Entrance::OnLateFrame() {
    constexpr float startScale = 0.8f;
    const bool shown = canvas->IsEnabled();
    // The exchange stores the new state before either exit, so hiding the canvas arms the next
    // entrance.
    if (std::exchange(wasShown, shown) || !shown) return;

    group->alpha = 0;
    panel->SetLocalScale(startScale);
    TweenAlpha(*group, motion::FadeIn());
    TweenUniformScale(*panel, {startScale, 1, motion::Arrive()});
    Begun.Raise();
}

Entrance& AddEntrance(Canvas& canvas, Node& panel) {
    auto& entrance = canvas.GetNode().Add<Entrance>();
    entrance.canvas = canvas;
    entrance.group = canvas.GetNode().Add<CanvasGroup>();
    entrance.panel = panel;
    return entrance;
}
