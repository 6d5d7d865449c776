#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/variables/variable_so.h"
#include "frontend/windows/initializable.h"

class ParticleUITextUpdater;

/// A window that slides in over a fading backdrop, on unscaled time. It wakes closed.
class UIWindowPopUp : public Component, public IInitializable {
public:
    /// Refreshed on opening, and while open at each change of `coin`. Each is an `IInitializable` or shares a node
    /// with one.
    std::vector<Handle<Component>> initializeItems;
    Handle<Canvas> canvas;
    Handle<Image> bg;
    Handle<UIRect> window;
    Handle<ParticleUITextUpdater> coinText;  // optional
    IntSO* coin = nullptr;                   // optional
    // The end values are the open and the closed look.
    TweenSettings<float> bgAlphaInTS;
    TweenSettings<float> bgAlphaOutTS;
    TweenSettings<Vec2> windowMoveInTS;
    TweenSettings<Vec2> windowMoveOutTS;

    /// Asking for the state already asked for does nothing.
    void Show(bool on, bool instant = false);
    void Initialize() override;

protected:
    void OnWake() override;

private:
    void Open(bool instant);
    void Close(bool instant);
    void HandleCoinValueChanged(int oldValue, int newValue);

    Sequence animationSequence;
    std::optional<bool> targetState;
};
