/*
 * Switches one light set-up on and the others off, and saves its index for the next start.
 */
#include "foundation/graphics/environment_changer.h"

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

void EnvironmentChanger::SetRandomLightActive() {
    if (lights.empty()) return;
    const int count = static_cast<int>(lights.size());

    int chosen = Rng().Index(count);
    if (IPlayCounter::Current && IPlayCounter::Current->PlayCount() == 1) chosen = 0;
    // A saved index that still fits the list beats both choices above: with 3 set-ups, 2 leads to
    // 0.
    if (const int last = Prefs().GetInt(lastLightKey, -1); last >= 0 && last < count) chosen = (last + 1) % count;
    Prefs().SetInt(lastLightKey, chosen);

    for (int i = 0; i < count; ++i) {
        if (lights[i]) lights[i]->SetActive(i == chosen);
    }
}
