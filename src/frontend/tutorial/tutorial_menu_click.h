#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

class Animator;

/// What becomes of a group of hints that the player left half done.
enum class TutorialRestartType { None, Done, Reset };

/// Keys of the stored preferences, of which only the presence counts.
using TutorialKeys = std::vector<std::string>;

bool HasAllKeys(const TutorialKeys& keys);

/// One hint of the menu. It is done once its key is stored.
class TutorialMenuClick : public Component {
public:
    std::string saveKey;
    Handle<Canvas> canvas;
    TutorialKeys showConditions;                                          // it shows only once all of these exist
    TutorialKeys endConditionsAny;                                        // and no longer once any of these does
    TutorialKeys endConditionsAll;                                        // or all of these, if there are any
    int groupNumber = -1;                                                 // negative: in no group
    TutorialRestartType tutorialRestartType = TutorialRestartType::None;  // when it is the group's last done hint
    bool callForNextTutorialOnComplete = true;
    Handle<Animator> anim;  // optional
    std::string animName = "Hand On Light Blink";
    Handle<Button> clickButton;  // optional
    bool setTutorialDoneOnButton = false;

    bool IsComplete() const;
    void CheckForShowing();
    void TutorialDone();
    void MarkComplete();
    void ResetCompletion();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override { CheckForShowing(); }
    void OnDisable() override;

private:
    bool HasEnded() const;
};
