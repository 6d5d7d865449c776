/*
 * Opens and closes a window and keeps its contents current. `Show` drops repeated requests and
 * leaves the movement to `WindowSlide`; the items are refreshed before an opening starts to move.
 */
#include "frontend/windows/ui_window_pop_up.h"

#include "foundation/rewards/particle_ui_text_updater.h"
#include "frontend/windows/window_slide.h"

void UIWindowPopUp::OnWake() {
    if (coin) coin->onValueChange.Subscribe(*this, &UIWindowPopUp::HandleCoinValueChanged);
    // `targetState` starts out unset, so this first request to close is not dropped as a repeat.
    Show(false, /*instant=*/true);
}

void UIWindowPopUp::Show(bool on, bool instant) {
    if (targetState == on) return;
    targetState = on;
    bg->blocksTouches = on;
    // Must come before the other direction starts, or a closing still under way could switch off
    // the canvas of a window just reopened.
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
    animationSequence = WindowSlide{*canvas, *bg, *window}.Open(bgAlphaInTS, windowMoveInTS, instant);
}

void UIWindowPopUp::Close(bool instant) {
    animationSequence = WindowSlide{*canvas, *bg, *window}.Close(bgAlphaOutTS, windowMoveOutTS, instant);
}

void UIWindowPopUp::HandleCoinValueChanged(int /*oldValue*/, int newValue) {
    // A window that is sliding out still passes this test, since its canvas stays on until the
    // slide ends.
    if (!canvas || !canvas->IsEnabled()) return;
    Initialize();
    if (coinText) coinText->SetValue(newValue, /*animate=*/true);
}
