/*
 * Picks a tip by a stored index, which moves on by one per call until it equals the number of
 * tips.
 */
#include "frontend/boot/loading_text_loader.h"

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

void LoadingTextLoader::ShowNewText() {
    if (!text || loadingTexts.empty()) return;
    const int count = static_cast<int>(loadingTexts.size());
    // With 3 tips, index 2 shows the last and stores 3, which means random from then on. The clamp
    // covers a list that has since become shorter.
    const int next = Clamp(Prefs().GetInt(NextTextIndexKey), 0, count);
    Prefs().SetInt(NextTextIndexKey, std::min(next + 1, count));
    text->text = next < count ? loadingTexts[next] : Rng().Pick(loadingTexts);
}
