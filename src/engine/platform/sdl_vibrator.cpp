/*
 * Wraps the first haptic device that accepts rumble in a `Vibrator`. The haptic subsystem stays
 * started as long as the vibrator lives, whose destructor closes the device before it stops the
 * subsystem.
 */
#include "engine/platform/sdl_vibrator.h"

#include <SDL.h>

namespace {

class SdlVibrator final : public Vibrator {
public:
    explicit SdlVibrator(SDL_Haptic* device) : device(device) {}

    ~SdlVibrator() override {
        // The window may have shut all of SDL down already, and the device with it.
        if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
        SDL_HapticClose(device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Pulse(float strength, int milliseconds) override {
        if (milliseconds > 0) SDL_HapticRumblePlay(device, strength, milliseconds);
    }

private:
    SDL_Haptic* device;
};

}  // namespace

std::unique_ptr<Vibrator> OpenSdlVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        // From here the vibrator owns the device and the duty to stop the subsystem.
        if (SDL_HapticRumbleInit(device) == 0) return std::make_unique<SdlVibrator>(device);
        SDL_HapticClose(device);
    }
    // Balances the start above when no device was kept.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}
