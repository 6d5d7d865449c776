/*
 * Fills a round's counts into Persian rich-text sentences for the results. Counts below 1 add no
 * text, and the larger soldier and bottle counts also get a random number of grave cases.
 */
#include "modes/round/round_reports.h"

#include "engine/scene/world.h"

namespace reports {
namespace {

constexpr char oneSoldier[] = "در جریان حملات امروز، <color=red>{0}</color> سرباز آمریکایی زخمی شده است.";
constexpr char manySoldiers[] =
    "در جریان حملات امروز، <color=red>{0}</color> سرباز آمریکایی زخمی شده اند "
    "که حال <color=orange>{1}</color> نفر از آنها وخیم است.";
constexpr char fewBottles[] = "در جریان آموزش امروز، <color=red>{0}</color> بطری زخمی شده است.";
constexpr char manyBottles[] =
    "در جریان آموزش امروز، <color=red>{0}</color> بطری زخمی شده اند "
    "که حال <color=orange>{1}</color> تا از آنها وخیم است.";
constexpr char zombiesKilled[] = "<color=#FF4545>{0}</color> اغتشاشگر به هلاکت رسیدند.";
constexpr char streetsCleared[] = "<color=#FF9D36>{0}</color> خیابان پاکسازی شد.";

int DrawGraveCases(int atLeast, int wounded) {
    // The upper bound grows with the square root: 10 wounded give 4, and 100 give 10. The smallest
    // counts that get here, 2 soldiers or 3 bottles, give 2, so it never falls below `atLeast`.
    return Rng().Range(atLeast, CeilToInt(std::sqrt(wounded)));
}

}  // namespace

std::string Soldiers(int kills) {
    if (kills < 1) return {};
    return kills == 1 ? fmt::format(oneSoldier, kills) : fmt::format(manySoldiers, kills, DrawGraveCases(1, kills));
}

std::string Bottles(int hits) {
    if (hits < 1) return {};
    return hits <= 2 ? fmt::format(fewBottles, hits) : fmt::format(manyBottles, hits, DrawGraveCases(2, hits));
}

std::string ZombieRun(int kills, int streets) {
    std::string report = kills >= 1 ? fmt::format(zombiesKilled, kills) : "";
    // The line break goes in only after a sentence on kills, so a run with streets alone does not
    // open with an empty line.
    if (streets >= 1) report += (report.empty() ? "" : "\n") + fmt::format(streetsCleared, streets);
    return report;
}

}  // namespace reports
