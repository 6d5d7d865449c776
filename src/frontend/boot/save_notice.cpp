/*
 * Copies the failing state of the preferences onto the notice each frame, and while it lasts calls
 * Save at intervals of retrySeconds.
 */
#include "frontend/boot/save_notice.h"

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

void SaveNotice::OnWake() {
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    GetNode().SetParent(nullptr, /*keepWorldPose=*/false);
    GetNode().KeepAcrossScenes();
    notice->SetActive(false);
}

void SaveNotice::OnFrame() {
    const bool failing = Prefs().IsFailing();
    if (notice->IsActiveSelf() != failing) notice->SetActive(failing);
    if (!failing) return;
    const double now = Time().UnscaledNow();
    // nextRetry starts at 0, so the first failure is retried in the same frame.
    if (now < nextRetry) return;
    nextRetry = now + retrySeconds;
    Prefs().Save();
}
