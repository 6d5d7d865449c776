/*
 * Builds the button that aims and launches a missile, and the marker that shows on the ground
 * where it will strike. The button belongs to the controls and the marker to the scene, joined
 * through UIMissile. Touches reach UIMissile through a PointerArea, because aiming needs the drag
 * and the release as well as the press. A press also sizes the blast area to the number of
 * magazines asked for.
 */
#include "content/screens/missile_button.h"

#include "content/data/game_data.h"
#include "content/fortress/arena/projectiles.h"
#include "content/layers.h"
#include "content/sounds/vibrations.h"
#include "content/ui/buttons.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"
#include "engine/render/sprite_renderer.h"
#include "modes/round/ui_missile.h"
#include "modes/round/ui_set_left_hand.h"

namespace {

constexpr Vec2 buttonPosition{132, 850};  // above the magazine

/// Flat on the ground, with a radius of 1.
SpriteRenderer& AddGroundPicture(Node& marker, const char* name, const Sprite& sprite, Color color) {
    // Lifts the picture a little off the ground, so that the two do not fight for the same depth.
    constexpr float aboveTracks = 0.14f;
    auto& picture = marker.AddChild(name, {0, aboveTracks, 0}, Euler(90, 0, 0)).Add<SpriteRenderer>();
    picture.sprite = sprite;
    picture.color = color;
    // Two units across gives a radius of 1, so the node's scale is the radius itself. PreviewBlast
    // and the sight rely on this.
    picture.size = {2, 2};
    return picture;
}

Node& AddMarker(Node& scene) {
    constexpr float sightRadius = 4.2f;
    constexpr float secondsPerTurn = 5;
    Node& marker = scene.AddChild("Strike Marker");
    // Hidden until the player aims.
    marker.SetActive(false);

    AddGroundPicture(marker, "Blast Area", sprites::Circle(), Rgb(0xff2a1c, 0.3f));
    SpriteRenderer& sight = AddGroundPicture(marker, "Sight", sprites::StrikeMarker(), Rgb(0xe81c14));
    sight.alwaysOnTop = true;
    // Keeps the tilt of 90 degrees that lays the picture flat and turns only the second angle. A
    // full 360 ends where it began, so the loop shows no jump.
    TweenLocalEuler(sight.GetNode(), {Vec3{90, 0, 0}, Vec3{90, 360, 0}, motion::Loop(secondsPerTurn)});
    // Breathes between 4.2 and 4.2 * 1.12, about 4.7. The tween is on the sight and not on the
    // marker, so the blast area keeps its true size.
    TweenUniformScale(sight.GetNode(), {sightRadius, sightRadius * 1.12f, motion::Breathe(0.3f)});
    return marker;
}

void AddFace(Node& block, UIMissile& button, const Sprite& ammunition) {
    // Moved down by 9 at both edges, so the shadow is as large as the face and shows beneath it.
    // It is added first to lie behind.
    AddImage(block, "Shadow", Stretched(0, -9, 0, 9), sprites::Circle(), palette::backdrop.WithAlpha(0.45f));
    AddImage(block, "Face", Stretched(), sprites::RedDisc());
    button.iconT = AddIcon(block, "Icon", Centered({124, 124}, {0, 8}), icons::Missile()).GetRect();
    button.errorShakeSettings = motion::Refuse();

    Node& tag = AddWell(block, "Cost Tag", At(anchors::bottom, {0, 4}, {164, 68}));
    AddIcon(tag, "Magazine", At(anchors::right, {-40, 0}, {56, 56}), ammunition);
    button.magazineNeededText = AddText(tag, "Cost", Stretched(12, 0, 62, 0), "", lettering::number.Sized(44));
    button.normalMagazineNeededTextColor = palette::text;
}

void ForwardTouches(PointerArea& area, UIMissile& button) {
    area.Pressed.Subscribe(button, &UIMissile::ClickDownOnMissile);
    area.Dragged.Subscribe(button, &UIMissile::DragOnMissile);
    area.Released.Subscribe(button, &UIMissile::ClickUpOnMissile);
}

/// Each press sizes `picture` to the blast on offer. After the strike it keeps the size that was paid for.
void PreviewBlast(PointerArea& area, const UIMissile& button, Node& picture) {
    // Three magazines, for example, give startRadius + 3 * radiusPerMagazine. The size is set only
    // on a press, so a change of the cost during a drag does not show. Button and picture are
    // captured by reference and must both live as long as the subscription.
    area.Pressed.Subscribe(picture, [&button, &picture](const PointerEvent&) {
        picture.SetLocalScale(missiles::startRadius +
                              missiles::radiusPerMagazine * static_cast<float>(button.GetMagazineNeeded()));
    });
}

void SetFeedback(UIMissile& button) {
    button.isVibrate = &Data().settings.vibration;
    button.clickErrorSound = sounds::Error();
    button.clickErrorVibratePattern = vibrations::Error();
    button.clickStartSound = sounds::MissileAim();
    button.clickStartVibratePattern = vibrations::MissileAim();
    button.clickEndSound = sounds::MissileConfirm();
    button.clickEndVibratePattern = vibrations::MissileConfirm();
}

}  // namespace

UIMissile& AddMissileButton(Node& scene, Node& controls, UISetLeftHand& handedness, const Sprite& ammunition) {
    Node& block = AddElement(controls, "Missile Button", Centered({180, 180}));
    auto& button = block.Add<UIMissile>();
    // One group over the whole block, so shadow, face, icon and cost can fade together.
    button.graphicsGroup = block.Add<CanvasGroup>();
    button.magT = RectOf(block);
    // The centred placement above gives the block its size. Its position for either hand is kept
    // here, and `handedness` reaches it through the list it joins below.
    button.magTLayout = SideLayout::Mirrored(buttonPosition);
    AddFace(block, button, ammunition);
    SetFeedback(button);

    button.prefab = &Data().prefabs;
    button.missilePrefabName = missiles::strike;
    // Both members refer to the one marker; targetT is assigned first and passes it on.
    button.targetGO = button.targetT = AddMarker(scene);
    // Aiming considers the ground layer alone, so other objects under the finger do not catch the
    // marker.
    button.targetLayerMask = LayerMask::Of(layers::ground);

    auto& area = block.Add<PointerArea>();
    ForwardTouches(area, button);
    // Looks the picture up by name, which must match the one given in AddMarker, and needs targetT
    // to be set already.
    PreviewBlast(area, button, button.targetT->GetChild("Blast Area"));
    handedness.widgets.push_back(button);
    return button;
}
