#include "content/tank/tank_hud.h"

#include "content/ui/widgets.h"
#include "drive/galleries/galleries.h"

namespace {

/// Sets the widgets as a run shows them: a streak under way, a reward just counted and the next shell coming in.
class TankHudPose final : public Component {
public:
    Handle<TankUIAmmo> ammo;
    Handle<TankUIScore> score;
    float reloadShown = 0.8f;  // share of the reload

protected:
    void OnFirstFrame() override { StartRoutine(Pose()); }

private:
    Routine Pose() {
        co_await NextFrame();  // after the widgets' own first frames
        ammo->Initialize(20);
        ammo->AddMagazineFromRevive(5, 25);
        TankUIBullet& shell = *ammo->bullets.front();
        shell.BeginReload();
        shell.SetReloadProgress(reloadShown);
        score->SetScore(1250, false);
        score->SetMultiplier(3, 3, false);
    }
};

}  // namespace

void BuildTankHudGallery(Node& scene) {
    AddWallpaper(AddCanvas(scene, "Backdrop").GetNode());
    auto& pose = scene.AddChild("Pose").Add<TankHudPose>();
    pose.ammo = AddTankShellWidget(scene);
    pose.score = AddTankScoreWidget(scene);
}
