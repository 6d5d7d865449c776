/*
 * One function builds a clipped row of three texts and hands back their rects with the tweens that
 * bring them in, the outer two from opposite sides and the middle one by growing in place.
 */
#include "content/screens/motto.h"

#include "content/ui/lettering.h"
#include "content/ui/motion.h"
#include "engine/ui/canvas.h"

SayLines AddMotto(Node& parent, const Placement& placement, const std::array<const char*, 3>& phrases, float delay) {
    constexpr float beat = 0.25f;
    constexpr Vec2 size{270, 90};
    constexpr Vec2 rest{280, 0};
    // A phrase 270 wide centered at 620 begins 485 from the middle, so the clip hides it entirely
    // in a row up to 970 wide.
    constexpr Vec2 outOfSight{620, 0};

    Node& row = AddElement(parent, "Motto", placement);
    row.Add<RectClip>();
    const auto addPhrase = [&](const char* name, const char* text, const Lettering& look) {
        return &AddText(row, name, Centered(size), text, look).GetRect();
    };
    return {
        .sayLabel1 = addPhrase("First", phrases[0], lettering::heading),
        .sayLabel1MoveTS = {outOfSight, rest, motion::Arrive(delay)},
        .sayLabel2 = addPhrase("Second", phrases[1], lettering::title.In(palette::gold)),
        .sayLabel2ScaleTS = motion::PopIn(delay + beat),
        .sayLabel3 = addPhrase("Third", phrases[2], lettering::heading),
        .sayLabel3MoveTS = {-outOfSight, -rest, motion::Arrive(delay + 2 * beat)},
    };
}
