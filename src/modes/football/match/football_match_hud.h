#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "frontend/menu/ui_difficulty_panel.h"
#include "frontend/windows/initializable.h"

class FootballGameplayManager;
class FootballOpponentSO;
class FootballRecordsSO;
class IntSO;
class UIMissile;

/// The match's score, the opponent's flag, the goal pop, the event card, the final score, and the side on which the
/// score widgets and the missile button stand.
class FootballMatchHUD final : public Component {
public:
    struct SideLayout {
        Handle<UIRect> rect;
        Vec2 leftAnchor, leftPosition;
        Vec2 rightAnchor, rightPosition;
    };

    Handle<Label> home, away;
    Handle<Label> finalHome, finalAway;  // on the end panel
    Handle<Label> message;               // of the event card
    Handle<UIRect> card;
    Handle<Image> awayFlag, finalAwayFlag;
    std::vector<SideLayout> scoreLayout;
    Handle<UIMissile> missile;

    void SetOpponent(const FootballOpponentSO* opponent);
    void SetScore(int iran, int usa);
    /// The side that scored pops; every other ending of an attack is the opponent's.
    void Celebrate(bool iran);
    void Event(const std::string& text, float duration);
    void HideEvent();
    void ShowFinal(int iran, int usa);
    /// Left: away from a thumb on the right half.
    void SetScoreSide(bool left);
    /// Whether a press here falls where a button stood until the side last changed, and is the first press since:
    /// such a press was meant for the button, and should kick nothing. It answers once; after it, every spot is the
    /// kick's again.
    bool TakeStrayPress(Vec2 screenPoint);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    /// Where the widgets that take presses stand now, in screen units.
    std::vector<Rect> ButtonPlaces() const;

    Sequence eventAnimation;
    Sequence scoreAnimation;
    std::optional<bool> side;   // none until first laid out
    std::vector<Rect> vacated;  // where the buttons stood before the last change of side
};

/// The briefing before the first attack.
class FootballUITutorial final : public Component {
public:
    Handle<Canvas> canvas;
    Handle<FootballGameplayManager> match;

    void Show(bool on);
    void ClickOnContinue();
};

/// A football difficulty's button in the menu shows the opponent, and its playing style once chosen.
class UIFootballDifficulty final : public Component, public IDifficultyCard {
public:
    const FootballOpponentSO* opponent = nullptr;
    Handle<Image> flag;
    Handle<Label> country;
    Handle<Label> description;

    void SetSelected(bool selected) override;

protected:
    void OnWake() override;
};

/// The football records in the menu's popup, fresh each time it opens.
class UIFootballScorePanel final : public Component, public IInitializable {
public:
    IntSO* bestScore = nullptr;
    const FootballRecordsSO* records = nullptr;
    Handle<Label> bestScoreText, mostPassesText, fewestPassesText, streakText, fastestGoalText;

    void Initialize() override;
};
