#include "content/tank/tank_pause_screens.h"

#include <fmt/core.h>

#include "content/screens/ammo_offer.h"
#include "content/screens/pause_menu.h"
#include "content/tank/texts/tank_pause_texts.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_no_bullet_end.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_gameplay_manager.h"

using Tulvarin::TankMode::TankGameplayManager;

namespace {

constexpr int adShells = 5;
constexpr int fullLoadPictured = 7;  // shells in the fan of a full load
constexpr int adShellsPictured = 3;

/// A tank shell standing on its base, its head `tilt` degrees to the left of straight up.
void AddStandingShell(Node& parent, Vec2 position, float tilt) {
    constexpr Vec2 size{176, 60};
    constexpr float upright = 90;  // the shell's head points along +x
    Node& shell = AddElement(parent, "Shell", Centered(size, position));
    shell.SetLocalRotation(Euler(0, 0, upright + tilt));
    AddImage(shell, "Case", Centered({124, 60}, {-26, 0}), sprites::ShellCase());
    AddImage(shell, "Head", Centered({62, 60}, {61, 0}), sprites::ShellHead());
}

UINoBulletEnd& AddOffer(Node& scene, TankGameplayManager& match) {
    namespace words = texts::tank::offer;
    const OfferLook look{.title = words::title,
                         .mottoStart = words::mottoStart,
                         .mottoMiddle = words::mottoMiddle,
                         .mottoEnd = words::mottoEnd,
                         .fullLoad = words::fullLoad,
                         .someName = "Some Shells",
                         .some = fmt::format(fmt::runtime(words::someShells), adShells),
                         .watchAd = words::watchAd,
                         .decline = words::decline,
                         .piece = AddStandingShell,
                         .fullLoadPictured = fullLoadPictured,
                         .somePictured = adShellsPictured,
                         .spacing = 44,
                         .tilt = -9,
                         .drop = 8,
                         .answersBackKey = false};  // the tank's input reads Escape itself
    UINoBulletEnd& offer = AddAmmoOffer(scene, Handle<IRoundAmmunition>(match.weapons), look);
    offer.paidRevive.reset();  // as many as the tank holds when the coins land
    offer.adRevive = adShells;
    offer.rewardJoinsPurchase = true;
    offer.unscaledLines = true;
    offer.forgetAdOnDisable = true;
    return offer;
}

}  // namespace

TankPauseScreens AddTankPauseScreens(Node& scene, Node& controls, TankGameplayManager& match,
                                     GraphicManager& graphics) {
    // The tank's input reads Escape itself.
    const PauseWords words{texts::tank::pause::title, texts::tank::pause::resume, texts::tank::pause::settings,
                           texts::tank::pause::exit};
    UIGamePauseMenu& pause = AddPauseMenu(scene, controls, graphics, words, /*answersBackKey=*/false);
    match.pauseMenu = pause;
    return {pause, AddOffer(scene, match)};
}
