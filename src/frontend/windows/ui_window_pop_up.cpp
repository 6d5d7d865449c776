#include "frontend/windows/ui_window_pop_up.h"

#include "engine/ui/ui_tweens.h"
#include "foundation/rewards/particle_ui_text_updater.h"

void UIWindowPopUp::OnWake() {
    if (coin) coin->onValueChange.Subscribe(*this, &UIWindowPopUp::HandleCoinValueChanged);
    Show(false, /*instant=*/true);
}

void UIWindowPopUp::Show(bool on, bool instant) {
    if (targetState == on) return;
    targetState = on;
    bg->blocksTouches = on;
    animationSequence.Stop();
    if (on) {
        Open(instant);
    } else {
        Close(instant);
    }
}

void UIWindowPopUp::Initialize() {
    for (const Handle<Component>& item : initializeItems) {
        if (!item) continue;
        auto* initializable = dynamic_cast<IInitializable*>(item.Get());
        if (!initializable) initializable = item->GetNode().Find<IInitializable>().Get();
        if (initializable) {
            initializable->Initialize();
        } else {
            Log::Warning("'{}' has no component that implements IInitializable.", item->GetNode().name);
        }
    }
}

void UIWindowPopUp::Open(bool instant) {
    Initialize();
    if (coinText) coinText->SetValue(coin ? coin->Value() : 0, /*animate=*/false);
    canvas->SetEnabled(true);
    Animate(bgAlphaInTS, windowMoveInTS, instant);
}

void UIWindowPopUp::Close(bool instant) {
    Animate(bgAlphaOutTS, windowMoveOutTS, instant);
    if (animationSequence.IsRunning()) {
        animationSequence.OnComplete([this] { canvas->SetEnabled(false); });
    } else {
        canvas->SetEnabled(false);
    }
}

void UIWindowPopUp::Animate(const TweenSettings<float>& alpha, const TweenSettings<Vec2>& move, bool instant) {
    if (instant || alpha.timing.duration <= 0) {
        bg->color.a = alpha.to;
    } else {
        AddToSequence(TweenAlpha(*bg, alpha));
    }
    if (instant || move.timing.duration <= 0) {
        window->SetAnchoredPosition(move.to);
    } else {
        AddToSequence(TweenAnchoredPosition(*window, move));
    }
}

void UIWindowPopUp::AddToSequence(Tween tween) {
    if (!animationSequence.IsRunning()) animationSequence = Sequence::Create(*this, /*unscaled=*/true);
    animationSequence.Group(tween);
}

void UIWindowPopUp::HandleCoinValueChanged(int /*oldValue*/, int newValue) {
    if (!canvas || !canvas->IsEnabled()) return;
    Initialize();
    if (coinText) coinText->SetValue(newValue, /*animate=*/true);
}
