/*
 * Builds the magazine on the play screen: a body with its slots, spring and cartridges, a counter
 * of spare magazines, and a popup for those won. The code places the parts and describes their
 * movements, while UIMagazine receives the handles and tweens to play. Slots turns a capacity into
 * positions, and the holders, the spring lengths and the cartridges are all derived from it, so
 * that they agree. The counter and the popup are built by functions that take any UIAmmoCounter,
 * so other widgets can use them too.
 */
#include "content/screens/magazine_widget.h"

#include <algorithm>

#include "content/data/game_data.h"
#include "content/sounds/sounds.h"
#include "content/sounds/vibrations.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"

namespace {

constexpr Vec2 bodySize{184, 372};
constexpr Vec2 blockPosition{132, 524};
constexpr Vec2 droppedPosition{0, -720};  // below the screen

// From the top of the body.
constexpr float firstSlotDepth = 44;
constexpr float widestPitch = 48;
constexpr float floorDepth = 338;
constexpr Vec2 cartridgeSize{128, 44};
constexpr float shortestSpring = 40;  // under the last round

constexpr Vec2 counterPosition{0, -226};
constexpr Vec2 popupStart{0, 120};

/// Where the rounds of a full magazine stand, from the top of the body.
struct Slots {
    int capacity;
    float pitch;

    // The room for the slots runs from the first slot down to where the last round still leaves
    // the shortest spring: 338 - 40 - 22 - 44 = 232 units. Five rounds could stand 58 apart but
    // are held to 48, six get 232 / 5 = 46.4, and ten about 25.8. A capacity of one has no gaps,
    // and is caught before the division by zero.
    explicit Slots(int capacity)
        : capacity(capacity),
          pitch(capacity <= 1
                    ? widestPitch
                    : std::min(widestPitch, (floorDepth - shortestSpring - cartridgeSize.y / 2 - firstSlotDepth) /
                                                static_cast<float>(capacity - 1))) {}

    float Depth(int slot) const { return firstSlotDepth + pitch * static_cast<float>(slot); }
    Placement Place(int slot) const { return At(anchors::top, {0, -Depth(slot)}, cartridgeSize); }
};

// The head covers 18 to 64 and the case -64 to 26 across the cartridge, so together they fill its
// width of 128 and overlap by 8. If one of the sizes or rests changes, the others have to follow.
UIBullet& AddCartridge(Node& body, const Slots& slots, int slot) {
    constexpr Vec2 headRest{41, 0};
    constexpr Vec2 caseRest{-19, 0};
    Node& node = AddElement(body, "Cartridge", slots.Place(slot));
    auto& bullet = node.Add<UIBullet>();
    bullet.t = RectOf(node);
    bullet.headImage = AddImage(node, "Head", Centered({46, 44}, headRest), sprites::CartridgeHead());
    bullet.headT = bullet.headImage->GetRect();
    bullet.shellImage = AddImage(node, "Case", Centered({90, 44}, caseRest), sprites::CartridgeCase());
    bullet.shellT = bullet.shellImage->GetRect();

    // A shot parts the two images: the head flies 260 units to the right in 0.16 seconds, while
    // the case is thrown back and up, turning 400 degrees in 0.4. Each movement starts at the rest
    // position used for the layout, so nothing jumps when it begins.
    bullet.headShootMove = {headRest, headRest + Vec2{260, 0}, {0.16f, Ease::Linear}};
    bullet.headShootAlpha = {1.0f, 0, {0.16f, Ease::InQuad}};
    bullet.shellShootMove = {caseRest, caseRest + Vec2{-70, 130}, {0.4f, Ease::OutCubic}};
    bullet.shellShootRotate = {Vec3{}, Vec3{0, 0, 400}, {0.4f}};
    bullet.shellShootAlpha = {1.0f, 0, {0.4f, Ease::InCubic}};
    bullet.bulletMove = {.ease = Ease::OutExpo};
    return bullet;
}

// The capacity must be at least 1, because the spring's first length is read at index capacity -
// 1.
void AddBody(UIMagazine& magazine, Node& block, const Slots& slots) {
    const int capacity = slots.capacity;
    Node& body = AddImage(block, "Body", Centered(bodySize), sprites::MagazineBody()).GetNode();
    magazine.magT = RectOf(body);
    magazine.magCG = body.Add<CanvasGroup>();
    // The way out names just its end, while the way in has both: from below the screen back to the
    // body's place in the block.
    magazine.magOutPos = {.to = droppedPosition, .timing{.ease = Ease::InCubic}};
    magazine.magOutAlpha = {.to = 0, .timing{.ease = Ease::InExpo}};
    magazine.magInPos = {droppedPosition, {}, {.ease = Ease::OutCubic}};

    // There is one more holder and spring length than there are rounds, hence the <=. The lengths
    // are in units despite the field's name: with five rounds the top slot leaves 338 - 44 - 22 =
    // 272 for the spring, and the fifth leaves 80.
    for (int slot = 0; slot <= capacity; ++slot) {
        magazine.bulletHolders.emplace_back(RectOf(AddElement(body, "Slot", slots.Place(slot))));
        magazine.springScaleY.push_back(floorDepth - slots.Depth(slot) - cartridgeSize.y / 2);
    }
    const Vec2 springSize{112, magazine.springScaleY[capacity - 1]};
    // The pivot is at the spring's foot, so a change of height moves its top and leaves it
    // standing on the floor of the body. It starts at the length for a full magazine.
    magazine.springT =
        AddImage(body, "Spring", At(anchors::top, {0, -floorDepth}, springSize, anchors::bottom), sprites::Spring())
            .GetRect();
    // The cartridges are siblings of the holders and not their children, so both use the same
    // coordinates and a round can be moved to another slot's position directly.
    for (int slot = 0; slot < capacity; ++slot) magazine.bullets.emplace_back(AddCartridge(body, slots, slot));
}

}  // namespace

void AddAmmoCounter(UIAmmoCounter& widget, Node& block, Vec2 position, Sprite icon) {
    Node& plate = AddWell(block, "Spare Magazines", Centered({184, 72}, position));
    AddIcon(plate, "Icon", FromRight(6, {58, 58}), icon);
    widget.magNumberCG = plate.Add<CanvasGroup>();
    widget.magNumberT = RectOf(plate);
    widget.magNumber = AddText(plate, "Spares", Stretched(12, 0, 58, 0), "", lettering::number.Sized(46));
    widget.addMagFromScoreColorTS = {palette::gainText, palette::text, {0.8f, Ease::InQuad}};
    widget.addMagFromScoreScaleTS = {Vec3{1}, Vec3{1.3f}, motion::Blip(0.12f)};
}

void AddWonPopup(UIAmmoCounter& widget, Node& block, Vec2 start, Vec2 counter, Sprite icon) {
    constexpr float duration = 1.1f;
    Node& popup = AddElement(block, "Magazines Won", Centered({240, 120}, start));
    AddImage(popup, "Glow", Centered({380, 300}), sprites::Glow(), palette::gold);
    AddIcon(popup, "Icon", FromRight(0, {110, 110}), icon);
    widget.addMagFromScoreText =
        AddText(popup, "Count", Stretched(0, 0, 100, 0), "", lettering::title.Sized(76).In(palette::gainText));
    widget.addMagFromScoreCG = popup.Add<CanvasGroup>();
    widget.addMagFromScoreT = RectOf(popup);
    // The popup draws back a little before it moves off, as InBack does, and InExpo keeps it
    // nearly opaque until late in the same 1.1 seconds. It thus fades out as it reaches the
    // counter. `counter` has to be the position given to AddAmmoCounter, or the popup will miss
    // the plate.
    widget.addMagFromScoreMoveTS = {start, counter, {duration, Ease::InBack}};
    widget.addMagFromScoreAlphaTS = {1.0f, 0, {duration, Ease::InExpo}};

    widget.isVibrate = &Data().settings.vibration;
    widget.addMagFromScoreSound = sounds::MagazineWon();
    widget.addMagFromScoreVibratePattern = vibrations::MagazineWon();
    widget.addMagFromScoreEndSound = sounds::MagazineCounted();
    widget.addMagFromScoreEndVibratePattern = vibrations::MagazineCounted();
}

UIMagazine& AddMagazineWidget(Node& scene, int capacity) {
    Canvas& canvas = AddCanvas(scene, "Magazine", depths::hud);
    auto& magazine = canvas.GetNode().Add<UIMagazine>();
    magazine.canvas = canvas;
    magazine.mirrorSceneLayout = true;

    Node& block = AddElement(canvas.GetNode(), "Magazine Block", At(anchors::bottomLeft, blockPosition, bodySize));
    magazine.pivotT = RectOf(block);
    // The body is a child of the block, and so are the counter and the popup. When the body drops
    // out of the screen, those two stay where they are.
    AddBody(magazine, block, Slots(capacity));
    AddAmmoCounter(magazine, block, counterPosition, icons::Magazine());
    // It shows over the magazine for a moment, and then drops into the counter.
    AddWonPopup(magazine, block, popupStart, counterPosition, icons::Magazine());
    return magazine;
}
