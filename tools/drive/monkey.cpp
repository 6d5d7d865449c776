#include "drive/monkey.h"

#include <map>

#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/modes/driven_mode.h"

namespace {

using Kind = PointerEvent::Kind;

/// How often a button is pressed, against 1 for any other. Left to chance, a round would be quit within seconds.
float AppealOf(const Node& button) {
    static constexpr std::pair<std::string_view, float> appeals[] = {
        {"Play", 8},      {"Unlock", 3}, {"Upgrades", 3}, {"Buy", 2},      {"Shoot", 12}, {"Missile Button", 4},
        {"Pause", 0.15f}, {"Resume", 6}, {"Exit", 0.4f},  {"Share", 0.2f}, {"Back", 6}};
    const auto entry = std::ranges::find(appeals, button.name, &std::pair<std::string_view, float>::first);
    return entry == std::end(appeals) ? 1 : entry->second;
}

class Monkey {
public:
    explicit Monkey(Driver& driver)
        : driver(driver), random(driver.Seed() * 1'000'003 + static_cast<std::uint64_t>(Time().Frame())) {}

    void Act() {
        // Frantic spells find what goes wrong in a hurry; calm ones let animations and rounds reach their end.
        if (random.Chance(0.004f)) activity = random.Pick(activities);
        for (int finger = 0; finger < std::ssize(fingers); ++finger) UseFinger(finger);

        if (Now(0.1f)) driver.SetKey(random.Pick(keys), random.Chance(0.4f));
        if (Now(0.1f)) driver.SetTurnRate(random.Chance(0.5f) ? random.Range(-120.0f, 120.0f) : 0);
        if (focused ? Now(0.01f) : random.Chance(0.2f)) SetFocus(!focused);
        if (Now(0.001f)) driver.MoveCalendar(random.Range(-2.0f, 10.0f) * 3600);
    }

    /// Random fingers hit next to nothing, so now and then the bot takes over for some kills and streaks.
    void PerhapsHandOver(double secondsLeft) {
        const DrivenMode* mode = PlayingMode();
        if (!mode || !mode->round()->IsPlaying() || !random.Chance(0.001f)) return;
        const double seconds = std::min<double>(random.Range(2.0f, 15.0f), secondsLeft);
        for (int finger = 0; finger < std::ssize(fingers); ++finger) Lift(finger);
        mode->autoplay(driver, seconds, random.Value(), Controls::Phone);
    }

    void LetGo() {
        driver.SetTurnRate(0);
        SetFocus(false);
        SetFocus(true);
    }

private:
    static constexpr float activities[] = {0.005f, 0.03f, 0.1f, 0.5f};  // presses a frame, about
    static constexpr Key keys[] = {Key::A, Key::D, Key::Left, Key::Right, Key::Space, Key::Escape, Key::Return};

    bool Now(float share) { return random.Chance(activity * share); }

    void SetFocus(bool on) {
        focused = on;
        driver.SetFocus(on);
        if (!on) fingers.fill({});
    }

    void UseFinger(int finger) {
        std::optional<Vec2>& at = fingers[finger];
        if (!at) {
            if (Now(finger == 0 ? 1 : 0.3f)) driver.Touch(Kind::Down, at.emplace(ChoosePoint()), finger);
        } else if (random.Chance(0.05f)) {
            driver.Touch(Kind::Move, *at += random.InsideUnitCircle() * 600.0f, finger);
        }
        if (random.Chance(0.2f)) Lift(finger);
    }

    void Lift(int finger) {
        if (const auto at = std::exchange(fingers[finger], std::nullopt)) driver.Touch(Kind::Up, *at, finger);
    }

    Vec2 ChoosePoint() {
        const auto target = random.Chance(0.85f) ? ChooseTarget() : std::nullopt;
        const Rect area = target ? target->rect->ScreenRect() : Rect{{}, ScreenSize()};
        return {random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
    }

    /// The buttons run a race in which the appealing ones are quicker, and the first that is uncovered wins.
    std::optional<UIElement> ChooseTarget() {
        std::multimap<float, UIElement> finishers;
        for (const UIElement& element : driver.VisibleElements()) {
            if (element.pressable) finishers.emplace(-std::log(random.Value()) / AppealOf(element.GetNode()), element);
        }
        for (const auto& [time, element] : finishers) {
            if (driver.IsUncovered(element)) return element;
        }
        return std::nullopt;
    }

    Driver& driver;
    Random random;
    float activity = 0.1f;
    bool focused = true;
    std::array<std::optional<Vec2>, 3> fingers;
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    Monkey monkey(driver);
    const auto lastFrame = Time().Frame() + RoundToInt(seconds / Driver::frameSeconds);
    while (Time().Frame() < lastFrame) {
        monkey.Act();
        driver.RunFrame();
        monkey.PerhapsHandOver(static_cast<double>(lastFrame - Time().Frame()) * Driver::frameSeconds);
    }
    monkey.LetGo();
}
