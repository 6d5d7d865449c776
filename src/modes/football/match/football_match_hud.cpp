/*
 * Puts the match's events on screen and fills the football cards of the menu. The score pop and
 * the event card each own one sequence, which is stopped before a new one starts and again on
 * destruction, so two animations never drive the same widget. Changing the side of the widgets
 * remembers where the buttons stood, and TakeStrayPress uses that memory up on the next press. The
 * menu's components copy their texts from the opponent and the stored records.
 */
#include "modes/football/match/football_match_hud.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/variables/variable_so.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "modes/football/match/football_opponent_so.h"
#include "modes/football/match/football_records_so.h"
#include "modes/round/ui_missile.h"

namespace {

constexpr Color scorerGreen{0.25f, 1, 0.38f, 1};
constexpr float popScale = 1.42f;
constexpr float popRise = 0.19f;
constexpr float popHold = 0.23f;
constexpr float popFall = 0.24f;

constexpr float cardStartScale = 0.08f;
constexpr float cardGrow = 0.23f;
constexpr float cardShortestHold = 0.15f;
constexpr float cardShrink = 0.18f;
/// The card's growing and shrinking, taken out of the duration that it is shown for.
constexpr float cardMotion = 0.45f;

// Shown in place of a record that has not been set yet.
constexpr const char* none = "—";

void ShowFlag(const Handle<Image>& image, const Sprite& flag) {
    if (image) image->sprite = flag;
}

/// The text comes to rest at full size and white.
void Rest(Label& label) {
    label.GetNode().SetLocalScale(1);
    label.color = colors::white;
}

}  // namespace

// The match's screen

void FootballMatchHUD::OnFirstFrame() {
    SetScoreSide(true);
}

void FootballMatchHUD::OnDestroy() {
    eventAnimation.Stop();
    scoreAnimation.Stop();
}

void FootballMatchHUD::SetScoreSide(bool left) {
    // The places are taken before anything moves, and only on a real change. The first layout
    // finds no earlier side and so leaves nothing vacated.
    if (side && *side != left) vacated = ButtonPlaces();
    side = left;
    for (const SideLayout& layout : scoreLayout) {
        if (!layout.rect) continue;
        layout.rect->SetAnchor(left ? layout.leftAnchor : layout.rightAnchor);
        layout.rect->SetAnchoredPosition(left ? layout.leftPosition : layout.rightPosition);
    }
    if (missile) missile->SetLeftHand(left);
}

std::vector<Rect> FootballMatchHUD::ButtonPlaces() const {
    std::vector<Rect> places;
    for (const SideLayout& layout : scoreLayout) {
        // Of the score widgets, only those holding something that takes presses count as buttons;
        // a plain label leaves no place behind.
        if (layout.rect && layout.rect->GetNode().FindInChildren<PointerHandler>()) {
            places.push_back(layout.rect->ScreenRect());
        }
    }
    if (missile && missile->magT) places.push_back(missile->magT->ScreenRect());
    return places;
}

bool FootballMatchHUD::TakeStrayPress(Vec2 screenPoint) {
    const bool stray =
        std::ranges::any_of(vacated, [screenPoint](const Rect& place) { return place.Contains(screenPoint); });
    // The memory is cleared whether or not the press fell inside, so that only the first press
    // after a change can be swallowed.
    vacated.clear();
    return stray;
}

void FootballMatchHUD::SetOpponent(const FootballOpponentSO* opponent) {
    if (!opponent) return;
    ShowFlag(awayFlag, opponent->flag);
    ShowFlag(finalAwayFlag, opponent->flag);
}

void FootballMatchHUD::SetScore(int iran, int usa) {
    home->text = std::to_string(iran);
    away->text = std::to_string(usa);
}

void FootballMatchHUD::Celebrate(bool iran) {
    scoreAnimation.Stop();
    // A pop stopped midway may leave either label enlarged or green, so both are reset before the
    // new scorer is coloured.
    Rest(*home);
    Rest(*away);

    Label& scorer = iran ? *home : *away;
    Node& node = scorer.GetNode();
    scorer.color = scorerGreen;
    scoreAnimation = Sequence::Create(*this);
    scoreAnimation.Chain(TweenUniformScale(node, {1.0f, popScale, {popRise, Ease::OutBack}}))
        .Chain(Delay(*this, popHold))
        .Chain(TweenUniformScale(node, {popScale, 1.0f, {popFall, Ease::InOutSine}}))
        .Group(TweenColor(scorer, {scorerGreen, colors::white, {.duration = popFall}}));
}

void FootballMatchHUD::Event(const std::string& text, float duration) {
    // The earlier card is stopped first; otherwise its completion could hide the new message.
    HideEvent();
    message->text = text;
    Node& node = card->GetNode();
    node.SetActive(true);
    node.SetLocalScale(cardStartScale);

    // For 2 s the hold is 1.55 and the whole card lasts 1.96 s. For 0.3 s the shortest hold of
    // 0.15 applies, and the card runs to 0.56 s, longer than asked, so that it can still be read.
    const float hold = std::max(cardShortestHold, duration - cardMotion);
    eventAnimation = Sequence::Create(*this);
    eventAnimation.Chain(TweenUniformScale(node, {cardStartScale, 1.0f, {cardGrow, Ease::OutBack}}))
        .Chain(Delay(*this, hold))
        .Chain(TweenUniformScale(node, {1.0f, 0.0f, {cardShrink, Ease::InQuad}}));
    // The node is switched off only once it has shrunk to nothing.
    eventAnimation.OnComplete(*this, [this] { card->GetNode().SetActive(false); });
}

void FootballMatchHUD::HideEvent() {
    eventAnimation.Stop();
    card->GetNode().SetActive(false);
}

void FootballMatchHUD::ShowFinal(int iran, int usa) {
    HideEvent();
    if (finalHome) finalHome->text = std::to_string(iran);
    if (finalAway) finalAway->text = std::to_string(usa);
}

// The briefing

void FootballUITutorial::Show(bool on) {
    if (canvas) canvas->SetEnabled(on);
}

void FootballUITutorial::ClickOnContinue() {
    if (match) match->StartGame();
}

// The menu's cards

void UIFootballDifficulty::OnWake() {
    if (!opponent) return;
    if (flag) {
        flag->sprite = opponent->flag;
        flag->keepAspect = true;
    }
    if (country) country->text = opponent->teamName;
}

void UIFootballDifficulty::SetSelected(bool selected) {
    // Deselecting leaves the text as it is, so the last chosen opponent's style stays on show.
    if (selected && description && opponent) description->text = opponent->playingStyle;
}

void UIFootballScorePanel::Initialize() {
    // The stored values are loaded on each opening, before they are read, so a match played since
    // then is counted.
    if (bestScore) bestScore->Load();
    if (records) records->Load();

    const auto set = [](const Handle<Label>& label, std::string text) {
        if (label) label->text = std::move(text);
    };
    const auto value = [](const IntSO* variable) { return variable ? variable->Value() : 0; };

    set(bestScoreText, fmt::format("بیشترین امتیاز: {}", value(bestScore)));
    if (!records) return;
    const int fewest = value(records->fewestPassesToGoal);
    const float fastest = records->fastestGoal ? records->fastestGoal->Value() : 0;
    set(mostPassesText, fmt::format("بیشترین تعداد پاس در یک حمله: {}", value(records->mostPasses)));
    set(fewestPassesText, fmt::format("کمترین تعداد پاس در یک حمله: {}", fewest < 0 ? none : std::to_string(fewest)));
    set(streakText, fmt::format("بیشترین تعداد گل پشت سر هم: {}", value(records->longestGoalStreak)));
    if (fastestGoalText) fastestGoalText->style.order = TextOrder::Plain;
    set(fastestGoalText,
        fmt::format("کمترین زمان گل زدن در یک حمله: {}", fastest > 0 ? fmt::format("{:.2f} ثانیه", fastest) : none));
}
