#pragma once

class GraphicManager;
class Node;
class UIGamePauseMenu;
class UINoBulletEnd;

namespace Tulvarin::TankMode {
class TankGameplayManager;
}  // namespace Tulvarin::TankMode

struct TankPauseScreens {
    UIGamePauseMenu& pause;
    UINoBulletEnd& offer;
};

/// The run's pause window, opened by a button in the top left corner of `controls`, and its out-of-shells offer,
/// which sells the tank of `match` a full load. Both are hidden until the match opens them over a frozen road; the
/// match also takes Escape itself, so no button of theirs answers the back key but the settings' close.
TankPauseScreens AddTankPauseScreens(Node& scene, Node& controls, Tulvarin::TankMode::TankGameplayManager& match,
                                     GraphicManager& graphics);
