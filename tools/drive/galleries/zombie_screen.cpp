/*
 * Builds two galleries: the zombie run's screen over a wallpaper, and three route signs on a
 * stage. For the first, a component fills the widgets with fixed values and turns through four
 * pages on Space, with no run behind them. The second places the signs and overwrites their icon,
 * text and arrow.
 */
#include "content/zombie/screen/zombie_screen.h"

#include "content/data/game_data.h"
#include "content/ui/coins.h"
#include "content/ui/widgets.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/graphics/graphic_manager.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_magazine.h"
#include "modes/round/ui_score.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/hud/zombie_tutorial.h"
#include "modes/zombie/run/zombie_route_sign.h"

namespace {

/// Shows the zombie run's screen as a run would, without one: the play with a streak under way, then on Space the
/// briefing, the pause menu and the results of a run of 27 zombies and 4 streets.
class ZombieScreenPose final : public Component {
public:
    // Must be set before the first page is shown, as ShowPage dereferences it unchecked.
    Handle<ZombieHUD> hud;

protected:
    void OnFirstFrame() override { StartRoutine(Pose()); }
    void OnFrame() override {
        // The counter itself keeps growing and only the remainder picks the page: after page 3 it
        // becomes 4, which shows page 0 again.
        if (Service<Input>().WasPressed(Key::Space)) ShowPage(++page % pages);
    }

private:
    static constexpr int pages = 4;

    Routine Pose() {
        co_await NextFrame();  // after the widgets' own first frames
        ShowPage(0);
    }

    void ShowPage(int shown) {
        ZombieHUD& screen = *hud;
        // The tutorial, the pause menu and the play are each told on every turn whether they are
        // shown, so the page being left is switched off too.
        screen.tutorial->Show(shown == 1);
        screen.pauseMenu->Show(shown == 2, true);
        screen.Gameplay(shown == 0);
        if (shown == 0) ShowPlay(screen);
        if (shown == 3) screen.results->ShowZombieResult(340, 27, 4);
    }

    static void ShowPlay(ZombieHUD& screen) {
        screen.magazine->Initialize(3);
        screen.magazine->SetMagazineNumber(3, true);
        screen.score->SetScore(340, false);
        screen.score->SetMultiplier(2, 2, false);
        // Label, fill and tint are separate fields that nothing here ties together, so 64 is
        // repeated as 0.64 in each.
        screen.healthLabel->text = "64";
        screen.healthFill->fillAmount = 0.64f;
        screen.healthFill->color = {1, 0.64f, 0.64f, 1};
        screen.knifeFill->fillAmount = 0.6f;
        screen.knifeIcon->color = {0.8f, 0.8f, 0.8f, 1};
        screen.routePrompt->SetActive(true);
    }

    int page = 0;
};

}  // namespace

void BuildZombieScreenGallery(Node& scene) {
    AddWallpaper(AddCanvas(scene, "Backdrop", -10).GetNode());
    auto& camera = scene.AddChild("Camera").Add<Camera>();
    auto& graphics = camera.GetNode().Add<GraphicManager>();
    // The manager gets its settings and camera before the screen is built with it.
    graphics.graphicSO = &Data().settings.graphics;
    graphics.cam = camera;
    AddRewardLayer(scene);
    auto& pose = scene.AddChild("Pose").Add<ZombieScreenPose>();
    // Setting the handle after Add is early enough, because the pose first uses it a frame after
    // its own first frame.
    pose.hud = AddZombieScreen(scene, graphics);
}

namespace {

/// Three signs of a crossroads as the run would set them, seen from where the avatar stands.
void BuildZombieSigns(Node& page) {
    const struct {
        float side;
        Sprite icon;
        const char* value;
        float arrowTurn;  // degrees
    } signs[] = {{-1, sprites::Coin(), "300", 90}, {0, icons::Magazine(), "2", 0}, {1, icons::Heart(), "20", -90}};
    for (const auto& shown : signs) {
        // The outer signs stand at x = -2.5 and 2.5 and z = 10.9, the middle one further back at z
        // = 13.
        Node& root =
            page.Instantiate("Sign", BuildZombieRouteSign, {shown.side * 2.5f, 0, 12 + (shown.side != 0 ? -1.1f : 1)});
        const ZombieRouteSign& sign = root.Get<ZombieRouteSign>();
        sign.icon->sprite = shown.icon;
        sign.label->text = shown.value;
        sign.directionArrow->SetLocalRotation(Euler(0, 0, shown.arrowTurn));
    }
}

}  // namespace

void BuildZombieSignsGallery(Node& scene) {
    AddStage(scene, {{{{0, 1.7f, 0}, {0, 1.4f, 12}, 60}, BuildZombieSigns}});
}
