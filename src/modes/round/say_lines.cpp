/*
 * Drives the entrance of three labels: Rewind sets the start values, then Enter starts the tweens
 * and leaves their handles with the caller.
 */
#include "modes/round/say_lines.h"

#include "engine/ui/ui_tweens.h"

void SayLines::Rewind() const {
    // Without a start value, a label stays as it is.
    if (sayLabel1MoveTS.from) sayLabel1->SetAnchoredPosition(*sayLabel1MoveTS.from);
    if (sayLabel2ScaleTS.from) sayLabel2->GetNode().SetLocalScale(*sayLabel2ScaleTS.from);
    if (sayLabel3MoveTS.from) sayLabel3->SetAnchoredPosition(*sayLabel3MoveTS.from);
}

void SayLines::Enter(std::vector<Tween>& tweens) const {
    tweens.push_back(TweenAnchoredPosition(*sayLabel1, sayLabel1MoveTS));
    tweens.push_back(TweenUniformScale(sayLabel2->GetNode(), sayLabel2ScaleTS));
    tweens.push_back(TweenAnchoredPosition(*sayLabel3, sayLabel3MoveTS));
}
