#include "frontend/windows/window_slide.h"

namespace {

/// A closing window lets presses through from its first frame, so that none is lost to a window on its way out.
void TakePresses(const Canvas& canvas, bool on) {
    Node& node = canvas.GetNode();
    const auto group = node.Find<CanvasGroup>();
    (group ? *group : node.Add<CanvasGroup>()).blocksTouches = on;
}

/// Empty when there is nothing left to move.
Sequence Animate(const WindowSlide& slide, const TweenSettings<float>& fade, const TweenSettings<Vec2>& move,
                 bool instant) {
    Sequence sequence;
    const auto add = [&](Tween tween) {
        if (!sequence.IsRunning()) sequence = Sequence::Create(slide.canvas, /*unscaled=*/true);
        sequence.Group(tween);
    };
    if (instant || fade.timing.duration <= 0) {
        slide.backdrop.color.a = fade.to;
    } else {
        add(TweenAlpha(slide.backdrop, fade));
    }
    if (instant || move.timing.duration <= 0) {
        slide.window.SetAnchoredPosition(move.to);
    } else {
        add(TweenAnchoredPosition(slide.window, move));
    }
    return sequence;
}

}  // namespace

Sequence WindowSlide::Open(const TweenSettings<float>& fade, const TweenSettings<Vec2>& move, bool instant) const {
    canvas.SetEnabled(true);
    TakePresses(canvas, true);
    return Animate(*this, fade, move, instant);
}

Sequence WindowSlide::Close(const TweenSettings<float>& fade, const TweenSettings<Vec2>& move, bool instant) const {
    TakePresses(canvas, false);
    const Sequence sequence = Animate(*this, fade, move, instant);
    if (sequence.IsRunning()) {
        sequence.OnComplete([&closing = canvas] { closing.SetEnabled(false); });
    } else {
        canvas.SetEnabled(false);
    }
    return sequence;
}
