#include "content/data/game_data.h"
#include "content/data/mode_data.h"
#include "content/tank/tank_briefing.h"
#include "content/tank/tank_end_screen.h"
#include "content/ui/coins.h"
#include "content/ui/widgets.h"
#include "drive/galleries/galleries.h"
#include "engine/ui/ui_tweens.h"
#include "modes/round/ui_end_score.h"

namespace {

/// What the end screen's reminders count: one track within reach, and a best score that the run beats.
struct GalleryEconomy final : ModeData {
    explicit GalleryEconomy(IntSO& coins) : ModeData(coins, "GalleryTank") {
        armour.levels = {{100, 0}, {120, 400}};
        best.SetValue(980);
    }
    std::vector<StoredTrack*> Tracks() override { return {&armour}; }
    IntSO& BestScore() override { return best; }
    std::vector<IVariableSO*> Variables() override { return {}; }

    StoredTrack armour{"GalleryTank.Armour"};
    IntSO best{"GalleryTank.Best"};
};

/// Opens the end screen as a run of 12 men and 3 tanks leaves it, with a new best; a run's kills come from its
/// match, which the gallery has none of, so the report is set as that run's would be, and comes in as its would.
class TankResultsPose final : public Component {
public:
    GalleryEconomy economy{Data().coins};
    Handle<TankUIEnd> results;

protected:
    void OnFirstFrame() override { StartRoutine(Pose()); }

private:
    Routine Pose() {
        co_await NextFrame();  // after the screen's own first frame
        results->Show(true);
        results->UpdateUI(0, 1250);
        results->killFrame->SetActive(true);
        results->killText->text = TankUIEnd::FormatTankKills(12, 3);
        TweenAlpha(*results->killText, results->killTextAlphaTS);
        TweenAlpha(results->killFrame->Get<CanvasGroup>(), results->killTextAlphaTS);
    }
};

}  // namespace

void BuildTankBriefingGallery(Node& scene) {
    AddWallpaper(AddCanvas(scene, "Backdrop").GetNode());
    AddTankBriefing(scene);
}

void BuildTankResultsGallery(Node& scene) {
    AddWallpaper(AddCanvas(scene, "Backdrop").GetNode());
    AddRewardLayer(scene);
    auto& pose = scene.AddChild("Pose").Add<TankResultsPose>();
    pose.results = AddTankEndScreen(scene, pose.economy);
}
