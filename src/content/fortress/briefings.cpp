/*
 * Builds the briefing shown before a round: a canvas with a dimmed backdrop, a panel of lesson
 * cards and a button that calls UITutorial::ClickOnContinue. AddBriefing does the layout for any
 * list of lessons, and the two functions at the end only choose titles, lessons and banner. A
 * lesson brings its picture as a function, which is called once its card exists and draws straight
 * into it.
 */
#include "content/fortress/briefings.h"

#include "content/fortress/briefing_pictures.h"
#include "content/texts/hud_texts.h"
#include "content/ui/buttons.h"
#include "content/ui/layout.h"
#include "content/ui/motion.h"
#include "content/ui/widgets.h"

namespace {

constexpr float panelWidth = 1030;
// Room for the title above the first row; footroom is the same for the button below the last one.
constexpr float headroom = 98;
constexpr float footroom = 222;
constexpr float cardHeight = 246;
constexpr float cardGap = 10;
constexpr Vec2 textSize{556, 62};
// The picture takes 14 of margin and 340 of width, up to 354, which leaves 22 before the text.
constexpr float textInset = 376;  // from the card's right edge, past the picture

Lesson Turning(const Sprite& target) {
    // The sprite is captured by copy, so the lesson does not depend on the argument after this
    // function returns. From left to right the keys read A, D, left, right, mouse drag.
    return {[target](Node& picture) { DrawTurning(picture, target); },
            texts::briefing::turn,
            texts::briefing::turnDetail,
            texts::briefing::turnKeys,
            {icons::MouseDrag(), icons::KeyRight(), icons::KeyLeft(), icons::KeyD(), icons::KeyA()}};
}

Lesson Firing(const Sprite& target) {
    return {[target](Node& picture) { DrawFiring(picture, target); },
            texts::briefing::fire,
            texts::briefing::fireDetail,
            texts::briefing::fireKeys,
            {icons::Mouse()}};
}

void AddKeys(Node& card, const Lesson& lesson) {
    constexpr float keySize = 76;
    Node& row = AddElement(card, "Keys", FromRight(textInset, {textSize.x, keySize}, -62));
    const Label& caption = AddText(row, "Caption", Stretched(), lesson.keysCaption, lettering::caption.Right());
    // Keys start 14 past the measured width of the caption, so the caption's text must be set
    // before. Five keys with their gaps take 396 of the row's 556, which leaves 146 for the
    // caption.
    float inset = caption.Layout().size.x + 14;
    for (const Sprite& key : lesson.keys) {
        AddIcon(row, "Key", FromRight(inset, Vec2{keySize}), key);
        inset += keySize + 4;
    }
}

void AddLesson(Node& panel, const Placement& placement, const Lesson& lesson) {
    Node& card = AddCard(panel, "Lesson", placement);
    Node& field = AddImage(card, "Picture", FromRight(14, {340, 216}, 2), sprites::BriefingField()).GetNode();
    // Scales everything drawn into the field along with it, so the pictures can keep to their 340
    // by 216 units.
    field.SetLocalScale(0.94f);
    lesson.picture(field);

    const Lettering detail = lettering::body.Sized(36).Right();
    AddText(card, "Headline", FromRight(textInset, textSize, 70), lesson.headline,
            lettering::heading.Right().In(palette::gold));
    // Without keys the detail may wrap over the space that the row of keys would take; with them
    // it has to fit on one line.
    if (lesson.keys.empty()) {
        AddText(card, "Detail", FromRight(textInset, {textSize.x, 140}, -30), lesson.detail, detail.Wrapped());
    } else {
        AddText(card, "Detail", FromRight(textInset, textSize, 8), lesson.detail, detail);
        AddKeys(card, lesson);
    }
}

}  // namespace

UITutorial& AddBriefing(Node& scene, std::string title, const std::vector<Lesson>& lessons, const Sprite& banner) {
    Canvas& canvas = AddCanvas(scene, "Briefing", depths::screen);
    auto& briefing = canvas.GetNode().Add<UITutorial>();
    briefing.canvas = canvas;
    AddBackdrop(canvas.GetNode()).color.a = 0.55f;

    // An empty sprite counts as no banner, here and below, so the height always matches the rows
    // that are laid out.
    const std::size_t rowCount = lessons.size() + (banner ? 1 : 0);
    // Four rows give 98 + 4 * 256 + 222 = 1344. Both briefings below come to that: one has four
    // lessons, the other three and a banner.
    const float height = headroom + static_cast<float>(rowCount) * (cardHeight + cardGap) + footroom;
    Node& panel = AddPanel(canvas.GetNode(), "Panel", Centered({panelWidth, height}, {0, -24}), std::move(title));
    // Starts at the same headroom that went into the height; the two must agree or the last card
    // runs into the button.
    Rows rows(cardGap, headroom);
    if (banner) AddFramedPicture(panel, "Banner", rows.Next(cardHeight, 230), banner);
    for (const Lesson& lesson : lessons) AddLesson(panel, rows.Next(cardHeight, 40), lesson);

    Button& start = AddTextButton(panel, "Continue", At(anchors::bottom, {0, 136}, {560, 150}), Tone::Green,
                                  texts::briefing::start, {}, lettering::title);
    TweenUniformScale(start.GetNode(), motion::Pulse(1.04f));
    Bind(Sounding(start, sounds::StartGame()), briefing, &UITutorial::ClickOnContinue);
    return briefing;
}

UITutorial& AddFortressBriefing(Node& scene) {
    // The last two lessons name no keys, so their details are wrapped.
    return AddBriefing(scene, texts::briefing::fortressTitle,
                       {Turning(sprites::BriefingSoldier()),
                        Firing(sprites::BriefingSoldier()),
                        {DrawCover, texts::briefing::cover, texts::briefing::coverDetail},
                        {DrawMissileStrike, texts::briefing::missile, texts::briefing::missileDetail}});
}

UITutorial& AddBottleBriefing(Node& scene) {
    return AddBriefing(scene, texts::briefing::bottlesTitle,
                       {Turning(icons::Bottle()),
                        Firing(icons::Bottle()),
                        {DrawTimeBonus, texts::briefing::time, texts::briefing::timeDetail}},
                       sprites::BottlesPicture());
}
