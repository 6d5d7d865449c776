#include "content/screens/magazine_widget.h"

#include "content/data/game_data.h"
#include "content/sounds/sounds.h"
#include "content/sounds/vibrations.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"

namespace {

constexpr int capacity = 5;
constexpr Vec2 bodySize{184, 372};
constexpr Vec2 blockPosition{132, 524};
constexpr Vec2 droppedPosition{0, -720};  // below the screen

// From the top of the body.
constexpr float firstSlotDepth = 44;
constexpr float slotPitch = 48;
constexpr float floorDepth = 338;
constexpr Vec2 cartridgeSize{128, 44};

constexpr Vec2 counterPosition{0, -226};
constexpr Vec2 popupStart{0, 120};

float SlotDepth(int slot) {
    return firstSlotDepth + slotPitch * static_cast<float>(slot);
}

Placement SlotPlace(int slot) {
    return At(anchors::top, {0, -SlotDepth(slot)}, cartridgeSize);
}

UIBullet& AddCartridge(Node& body, int slot) {
    constexpr Vec2 headRest{41, 0};
    constexpr Vec2 caseRest{-19, 0};
    Node& node = AddElement(body, "Cartridge", SlotPlace(slot));
    auto& bullet = node.Add<UIBullet>();
    bullet.t = RectOf(node);
    bullet.headImage = AddImage(node, "Head", Centered({46, 44}, headRest), sprites::CartridgeHead());
    bullet.headT = bullet.headImage->GetRect();
    bullet.shellImage = AddImage(node, "Case", Centered({90, 44}, caseRest), sprites::CartridgeCase());
    bullet.shellT = bullet.shellImage->GetRect();

    bullet.headShootMove = {headRest, headRest + Vec2{260, 0}, {0.16f, Ease::Linear}};
    bullet.headShootAlpha = {1.0f, 0, {0.16f, Ease::InQuad}};
    bullet.shellShootMove = {caseRest, caseRest + Vec2{-70, 130}, {0.4f, Ease::OutCubic}};
    bullet.shellShootRotate = {Vec3{}, Vec3{0, 0, 400}, {0.4f}};
    bullet.shellShootAlpha = {1.0f, 0, {0.4f, Ease::InCubic}};
    bullet.bulletMove = {.ease = Ease::OutExpo};
    return bullet;
}

void AddBody(UIMagazine& magazine, Node& block) {
    Node& body = AddImage(block, "Body", Centered(bodySize), sprites::MagazineBody()).GetNode();
    magazine.magT = RectOf(body);
    magazine.magCG = body.Add<CanvasGroup>();
    magazine.magOutPos = {.to = droppedPosition, .timing{.ease = Ease::InCubic}};
    magazine.magOutAlpha = {.to = 0, .timing{.ease = Ease::InExpo}};
    magazine.magInPos = {droppedPosition, {}, {.ease = Ease::OutCubic}};

    for (int slot = 0; slot <= capacity; ++slot) {
        magazine.bulletHolders.emplace_back(RectOf(AddElement(body, "Slot", SlotPlace(slot))));
        magazine.springScaleY.push_back(floorDepth - SlotDepth(slot) - cartridgeSize.y / 2);
    }
    const Vec2 springSize{112, magazine.springScaleY[capacity - 1]};
    magazine.springT =
        AddImage(body, "Spring", At(anchors::top, {0, -floorDepth}, springSize, anchors::bottom), sprites::Spring())
            .GetRect();
    for (int slot = 0; slot < capacity; ++slot) magazine.bullets.emplace_back(AddCartridge(body, slot));
}

void AddSpareCounter(UIMagazine& magazine, Node& block) {
    Node& plate = AddWell(block, "Spare Magazines", Centered({184, 72}, counterPosition));
    AddIcon(plate, "Icon", FromRight(6, {58, 58}), icons::Magazine());
    magazine.magNumberCG = plate.Add<CanvasGroup>();
    magazine.magNumberT = RectOf(plate);
    magazine.magNumber = AddText(plate, "Spares", Stretched(12, 0, 58, 0), "", lettering::number.Sized(46));
    magazine.addMagFromScoreColorTS = {palette::gainText, palette::text, {0.8f, Ease::InQuad}};
    magazine.addMagFromScoreScaleTS = {Vec3{1}, Vec3{1.3f}, motion::Blip(0.12f)};
}

/// It shows over the magazine for a moment, and then drops into the counter.
void AddPrizePopup(UIMagazine& magazine, Node& block) {
    constexpr float duration = 1.1f;
    Node& popup = AddElement(block, "Magazines Won", Centered({240, 120}, popupStart));
    AddImage(popup, "Glow", Centered({380, 300}), sprites::Glow(), palette::gold);
    AddIcon(popup, "Icon", FromRight(0, {110, 110}), icons::Magazine());
    magazine.addMagFromScoreText =
        AddText(popup, "Count", Stretched(0, 0, 100, 0), "", lettering::title.Sized(76).In(palette::gainText));
    magazine.addMagFromScoreCG = popup.Add<CanvasGroup>();
    magazine.addMagFromScoreT = RectOf(popup);
    magazine.addMagFromScoreMoveTS = {popupStart, counterPosition, {duration, Ease::InBack}};
    magazine.addMagFromScoreAlphaTS = {1.0f, 0, {duration, Ease::InExpo}};

    magazine.isVibrate = &Data().settings.vibration;
    magazine.addMagFromScoreSound = sounds::MagazineWon();
    magazine.addMagFromScoreVibratePattern = vibrations::MagazineWon();
    magazine.addMagFromScoreEndSound = sounds::MagazineCounted();
    magazine.addMagFromScoreEndVibratePattern = vibrations::MagazineCounted();
}

}  // namespace

UIMagazine& AddMagazineWidget(Node& scene) {
    Canvas& canvas = AddCanvas(scene, "Magazine", depths::hud);
    auto& magazine = canvas.GetNode().Add<UIMagazine>();
    magazine.canvas = canvas;
    magazine.mirrorSceneLayout = true;

    Node& block = AddElement(canvas.GetNode(), "Magazine Block", At(anchors::bottomLeft, blockPosition, bodySize));
    magazine.pivotT = RectOf(block);
    AddBody(magazine, block);
    AddSpareCounter(magazine, block);
    AddPrizePopup(magazine, block);
    return magazine;
}
