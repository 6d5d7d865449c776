#include "content/layers.h"
#include "content/ui/layout.h"
#include "content/ui/widgets.h"
#include "content/zombie/screen/zombie_screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "modes/zombie/run/zombie_route_sign.h"

namespace {

// The board stands high on a post, above the buttons at the side of the screen, and is a little narrower than the
// widest spacing of three signs, so that neighbours never touch. A unit is a centimetre, so that the copy of the
// score's ring badge, 66 units high, holds a multiplier's value as the score's own badge does.
constexpr float metresPerUnit = 0.01f;
constexpr Vec2 canvasSize{210, 380};  // units: the post from the ground and the board over it
constexpr Vec2 boardSize{210, 165};
constexpr float boardDepth = 0.16f;  // metres of the hit box
constexpr Vec2 iconRest{59, -8};     // beside the value, which reads from the right
constexpr Vec2 iconSize{65, 65};
constexpr Vec2 labelRest{-38, -8};
constexpr Vec2 labelBox{120, 75};
constexpr float labelSize = 55;

float CanvasHeight() {
    return canvasSize.y * metresPerUnit;
}

/// The board's middle, in metres above the ground.
float BoardHeight() {
    return CanvasHeight() - boardSize.y * metresPerUnit / 2;
}

void AddHitBox(Node& root, ZombieRouteSign& sign) {
    Node& box = root.AddChild("Hit Area", {0, BoardHeight(), 0});
    box.layer = layers::enemy;  // where the run's rounds and its aim look
    sign.hitArea = AddBoxCollider(box, {boardSize.x * metresPerUnit, boardSize.y * metresPerUnit, boardDepth});
}

void AddBoard(Node& canvas, ZombieRouteSign& sign) {
    AddImage(canvas, "Post", At(anchors::bottom, {0, 0}, {18, canvasSize.y - 20}, anchors::bottom), sprites::Rounded(),
             palette::ink);
    Node& board = AddCard(canvas, "Board", At(anchors::top, {0, -boardSize.y / 2}, boardSize));

    Node& arrow = AddElement(board, "Arrow", At(anchors::top, {0, -31}, {45, 45}));
    AddIcon(arrow, "Up", Stretched(), icons::ArrowRight()).GetNode().SetLocalRotation(Euler(0, 0, 90));
    sign.directionArrow = arrow;

    sign.icon = AddIcon(board, "Reward", Centered(iconSize, iconRest), sprites::Coin());
    sign.label = AddText(board, "Value", Centered(labelBox, labelRest), "", lettering::number.Sized(labelSize));
    sign.icons = {sprites::Coin(), icons::Heart(), icons::Magazine(), icons::Reload(), {}};
}

}  // namespace

void BuildZombieRouteSign(Node& root) {
    auto& sign = root.Add<ZombieRouteSign>();
    AddHitBox(root, sign);
    Canvas& canvas = AddWorldCanvas(root, "Board", canvasSize, metresPerUnit);
    canvas.GetNode().SetLocalPosition({0, CanvasHeight() / 2, 0});
    AddBoard(canvas.GetNode(), sign);
}
