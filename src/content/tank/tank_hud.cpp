/*
 * Assembles two HUD widgets from nodes and images and hands their parts to the components that
 * animate them. The shell widget builds its canvas first, then a block that holds a rack, and in
 * the rack two slots and one shell that keeps references to both. The counter and the popup join
 * the same block, so they move with it when the playing hand changes. The score widget leaves its
 * furnishing to a shared helper.
 */
#include "content/tank/tank_hud.h"

#include "content/screens/magazine_widget.h"
#include "content/screens/score_widget.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "modes/tank/match/tank_score_system.h"

namespace {

constexpr Vec2 blockSize{200, 236};
constexpr Vec2 blockPosition{132, 420};  // over the ring, which stands in the corner
constexpr Vec2 rackSize{200, 120};
constexpr Vec2 rackPosition{0, 46};
constexpr Vec2 shellSize{176, 60};
// Measured from the rack's centre. The rack reaches 60 up, and a shell 176 long standing at 120
// spans 32 to 208, so its lower end already overlaps the rack.
constexpr Vec2 entryPosition{0, 120};  // above the rack, where a fresh shell comes in upright
constexpr float entryTurn = 90;        // degrees
constexpr float springHeight = 22;
constexpr Vec2 counterPosition{0, -72};
constexpr Vec2 popupStart{0, 230};

// The rest positions make the two images one shell: the case spans -88 to 36 and the head 30 to
// 92, an overlap of 6 that hides the joint. Each move starts from the same rest, so a shot begins
// without a jump.
TankUIBullet& AddShell(Node& rack, Node& ready, Node& entry) {
    constexpr Vec2 headRest{61, 0};
    constexpr Vec2 caseRest{-26, 0};
    Node& node = AddElement(rack, "Shell", Centered(shellSize));
    auto& shell = node.Add<TankUIBullet>();
    shell.t = RectOf(node);
    shell.reloadReadyPoint = RectOf(ready);
    shell.reloadEntryPoint = RectOf(entry);
    shell.headImage = AddImage(node, "Head", Centered({62, 60}, headRest), sprites::ShellHead());
    shell.headT = shell.headImage->GetRect();
    shell.shellImage = AddImage(node, "Case", Centered({124, 60}, caseRest), sprites::ShellCase());
    shell.shellT = shell.shellImage->GetRect();

    // Each lasts as long as the shot, which the cannon's reload sets.
    shell.headShootMove = {headRest, headRest + Vec2{320, 0}, {.ease = Ease::Linear}};
    shell.headShootAlpha = {1.0f, 0, {.ease = Ease::InQuad}};
    shell.shellShootMove = {caseRest, caseRest + Vec2{-90, 160}, {.ease = Ease::OutCubic}};
    shell.shellShootRotate = {Vec3{}, Vec3{0, 0, 300}, {}};
    shell.shellShootAlpha = {1.0f, 0, {.ease = Ease::InCubic}};
    return shell;
}

void AddRack(TankUIAmmo& ammo, Node& block) {
    Node& rack = AddWell(block, "Rack", Centered(rackSize, rackPosition));
    // The slots: where the shell is ready, and where the next one comes in.
    Node& ready = AddElement(rack, "Ready", Centered(shellSize));
    Node& entry = AddElement(rack, "Entry", Centered(shellSize, entryPosition));
    entry.SetLocalRotation(Euler(0, 0, entryTurn));
    ammo.bulletHolders = {RectOf(ready), RectOf(entry)};
    ammo.springScaleY = {springHeight, springHeight};
    ammo.springT =
        AddImage(rack, "Spring", At(anchors::bottom, {0, 6}, {120, springHeight}, anchors::bottom), sprites::Spring())
            .GetRect();
    ammo.bullets = {AddShell(rack, ready, entry)};
}

}  // namespace

TankUIAmmo& AddTankShellWidget(Node& scene) {
    Canvas& canvas = AddCanvas(scene, "Shells", depths::hud);
    auto& ammo = canvas.GetNode().Add<TankUIAmmo>();
    ammo.canvas = canvas;

    Node& block = AddElement(canvas.GetNode(), "Shell Block", At(anchors::bottomLeft, blockPosition, blockSize));
    ammo.pivotT = RectOf(block);
    ammo.pivotLayout = SideLayout::Mirrored(blockPosition);
    AddRack(ammo, block);
    AddAmmoCounter(ammo, block, counterPosition, icons::Bullets());
    AddWonPopup(ammo, block, popupStart, counterPosition, icons::Bullets());
    // Set last, once the pivot, its mirrored layout and everything in the block exist.
    ammo.SetLeftHand(true);
    return ammo;
}

TankUIScore& AddTankScoreWidget(Node& scene) {
    Canvas& canvas = AddCanvas(scene, "Score", depths::hud);
    auto& score = canvas.GetNode().Add<TankUIScore>();
    score.canvas = canvas;
    // The ring takes its number of parts from the scoring rule itself, so the picture and the
    // count can't drift apart.
    FurnishScoreWidget(canvas, score, Tulvarin::TankMode::TankScoreSystem::ringsPerMultiplier);
    return score;
}
