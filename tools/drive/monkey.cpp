#include "drive/monkey.h"

#include "drive/driver.h"

namespace {

using Kind = PointerEvent::Kind;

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
        if (at && random.Chance(0.2f)) driver.Touch(Kind::Up, *std::exchange(at, std::nullopt), finger);
    }

    Vec2 ChoosePoint() {
        auto targets = driver.VisibleElements();
        std::erase_if(targets,
                      [&](const UIElement& element) { return !element.pressable || !driver.IsUncovered(element); });
        const bool aimed = !targets.empty() && random.Chance(0.85f);
        const Rect area = aimed ? random.Pick(targets).rect->ScreenRect() : Rect{{}, ScreenSize()};
        return {random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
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
    for (int frames = RoundToInt(seconds / Driver::frameSeconds); frames > 0; --frames) {
        monkey.Act();
        driver.RunFrame();
    }
    monkey.LetGo();
}
