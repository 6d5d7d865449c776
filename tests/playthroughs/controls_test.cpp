// Every control that a player can see must answer him.

#include <filesystem>
#include <map>

#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/platform/haptics.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_health.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/fortress/spawner_manager.h"
#include "support/playthrough_test.h"

namespace {

/// A player who has played a few rounds, with coins for some things and not for others, who has just been to the daily
/// mission.
constexpr std::string_view returningPlayer = R"({"Lunch Game Number": 9, "AgeGroup": 18, "Coins": 600,
    "PlayCount_Fortress": 8, "PlayCount_Daily Mission": 2, "MainMenu.DailyMissionFirstEntryUsed": 1,
    "MainMenu.DailyMissionNextAvailableUtc": "2026-12-26T14:00:00.0000000Z",
    "MainMenu.Hint.Tasks": 1, "MainMenu.Hint.Upgrades": 1, "MainMenu.Hint.Daily Mission": 1,
    "MainMenu.Hint.Play": 1, "MusicVolume": 0.3})";

// A screen to test and how to get there. Begin runs `reach` right after each launch, so it must
// lead to the same state every time. `name` serves only the failure messages, and `isFirstLaunch`
// starts the game without the returning player's save.
struct Screen {
    const char* name;
    std::function<void(class ControlsTest&)> reach;
    bool isFirstLaunch = false;
};

/// What a player sees of each element, by its path.
using Look = std::map<std::string, std::string>;

// Two decimals keep tiny colour differences out of the comparison: 0.501 and 0.502 both read 0.50.
// The leading space parts the colour from the text before it.
std::string Describe(Color color) {
    return fmt::format(" {:.2f} {:.2f} {:.2f} {:.2f}", color.r, color.g, color.b, color.a);
}

class ControlsTest : public PlaythroughTest {
public:
    /// The same game each time, from the same save, clock and seed.
    void Begin(const Screen& screen) {
        // The running game ends before its files are removed. The save and the clock must be in
        // place before Launch, and the clock stands two hours before the 14:00 at which the save
        // makes the daily mission available again.
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            std::filesystem::remove_all(entry);
        }
        if (!screen.isFirstLaunch) ReplaceFile(dataFolder / "preferences.json", returningPlayer);
        settings.utc = *DateTime::Parse("2026-12-26T12:00:00Z");
        Launch();
        screen.reach(*this);
    }

    /// Front to back, so that the index of a control stays the same in every run.
    std::vector<UIElement> Controls() {
        std::vector<UIElement> controls;
        for (const UIElement& element : driver->VisibleElements()) {
            // A control that lies under something else is left out, since a touch at its place
            // would not reach it.
            if (element.pressable && driver->IsUncovered(element)) controls.push_back(element);
        }
        return controls;
    }

    // Turns each visible element into text, so that two looks can be compared as strings.
    // Rectangles are rounded to whole units, so a drift from 10.1 to 10.3 is no change. Elements
    // that share a path are appended to one entry instead of replacing each other.
    Look Seen() {
        Look seen;
        for (const UIElement& element : driver->VisibleElements()) {
            const Node& node = element.GetNode();
            const Rect rect = element.rect->ScreenRect();
            std::string& what = seen[node.Path()];
            what += fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y,
                                element.context.tint.a);
            if (const auto label = node.Find<Label>()) what += " " + label->Layout().shown + Describe(label->color);
            if (const auto image = node.Find<Image>()) what += " " + image->sprite.Name() + Describe(image->color);
            if (const auto slider = node.Find<Slider>()) what += fmt::format(" {}", slider->Value());
            what += "]";
        }
        return seen;
    }

    // Compares both ways, because one pass sees only what `from` holds. If a window opens and adds
    // a path, the first pass finds every old path unchanged, and only the second meets the new
    // one. Restless paths are skipped in both.
    static bool Differ(const Look& one, const Look& other, const std::set<std::string>& restless) {
        const auto missesSome = [&](const Look& from, const Look& to) {
            return std::ranges::any_of(from, [&](const auto& seen) {
                const auto found = to.find(seen.first);
                return !restless.contains(seen.first) && (found == to.end() || found->second != seen.second);
            });
        };
        return missesSome(one, other) || missesSome(other, one);
    }

    /// What changes by itself, such as a pulse or a countdown, while nobody touches anything.
    std::set<std::string> WatchRestless(Look& last, std::set<std::string>& heard) {
        // Takes five further looks, 0.3 seconds apart, and collects each path that appears,
        // vanishes or changes between two neighbouring looks. `last` ends as the newest look,
        // which the caller uses as the state before the press.
        std::set<std::string> restless;
        last = Seen();
        for (int look = 0; look < 5; ++look) {
            Play("wait 0.3");
            const Look now = Seen();
            // Both directions again: a path that only `now` has is new, and one that only `last`
            // has is gone.
            for (const Look* one : std::initializer_list<const Look*>{&last, &now}) {
                const Look& other = one == &last ? now : last;
                for (const auto& [path, what] : *one) {
                    const auto found = other.find(path);
                    if (found == other.end() || found->second != what) restless.insert(path);
                }
            }
            last = now;
        }
        // Taking the sounds here also keeps them out of the list that is read after the press.
        for (const std::string& sound : Service<Audio>().played.Take()) heard.insert(sound);
        return restless;
    }

    // Marks a result of PressAndCheck whose only answer was a click. CheckEveryControl looks for
    // this prefix before it excuses a control.
    static constexpr std::string_view clickedOnly = "only a click: ";

    /// Empty when the press was answered, and otherwise what was pressed.
    std::string PressAndCheck(const Screen& screen, std::size_t index) {
        // Every press gets a fresh game, because the one before may have left the screen or
        // changed the save. That is why a control is known by its index, which holds only while
        // Begin leads to the same screen each time.
        Begin(screen);
        const std::vector<UIElement> controls = Controls();
        if (index >= controls.size()) return fmt::format("{}: control {} is gone", screen.name, index);
        const std::string path = controls[index].GetNode().Path();
        // A slider is pressed near its minimum, at its right end, where none of them stands.
        const Rect area = controls[index].rect->ScreenRect();
        const bool isSlider = controls[index].GetNode().Find<Slider>() != nullptr;
        // A slider from x 100 to 300 is pressed at 260, and anything else in its middle.
        const Vec2 point{isSlider ? Lerp(area.min.x, area.max.x, 0.8f) : area.Center().x, area.Center().y};

        Look before;
        std::set<std::string> ambient;
        const std::set<std::string> restless = WatchRestless(before, ambient);
        // Emptied after the watching and before the touch, so that a vibration found later belongs
        // to the press.
        Service<Haptics>().played.Take();
        const std::string scene = driver->GetWorld().scenes.ActiveName();
        // Counts the links opened so far. The log may hold some from before the press, so only a
        // rise in the count is an answer.
        const auto outside = [&] {
            return std::ranges::count_if(log.infos, [](const std::string& line) { return line.starts_with("Link: "); });
        };
        const auto links = outside();

        // What shows just after the press, and once the screen has settled. A button that only sinks under the
        // finger has done nothing.
        std::vector<Look> looks;
        // The finger stays down for 0.1 seconds, and the looks come 0.15 and 0.75 seconds after it
        // lifts. A brief reaction may show only in the first, and a slow one only in the second.
        driver->Touch(PointerEvent::Kind::Down, point);
        driver->Wait(0.1);
        driver->Touch(PointerEvent::Kind::Up, point);
        driver->Wait(0.15);
        looks.push_back(Seen());
        driver->Wait(0.6);
        looks.push_back(Seen());

        // From here on the first sign of an answer ends the check: another scene or a link, then a
        // vibration, then a sound, then a visible change.
        if (driver->GetWorld().scenes.ActiveName() != scene || outside() > links) return "";
        if (!Service<Haptics>().played.Take().empty()) return "";
        bool clicked = false;
        for (const std::string& sound : Service<Audio>().played.Take()) {
            // A sound that was already heard while nobody touched anything proves nothing. A click
            // is only noted, because the screen may still show a better answer below.
            if (sound != "click" && !ambient.contains(sound)) return "";
            clicked |= sound == "click";
        }
        for (const Look& after : looks) {
            if (Differ(before, after, restless)) return "";
        }
        return fmt::format("{}{}: {}", clicked ? clickedOnly : "", screen.name, path);
    }

    // Launches once to count the controls and once more for each of them, so a screen with 12
    // controls takes 13 launches. `clickIsEnough` names the controls that may answer with a click
    // alone.
    void CheckEveryControl(const Screen& screen, const std::set<std::string>& clickIsEnough = {}) {
        Begin(screen);
        const std::size_t count = Controls().size();
        // Without this, a screen that was never reached would pass with nothing pressed.
        EXPECT_GT(count, 0u) << screen.name;
        for (std::size_t index = 0; index < count; ++index) {
            const std::string dead = PressAndCheck(screen, index);
            // A control that stays silent is never excused, even if it is named. The name must be
            // the whole last part of the path: "Easy" fits a path ending in "/Easy" but not one
            // ending in "/VeryEasy".
            const bool excused =
                dead.starts_with(clickedOnly) && std::ranges::any_of(clickIsEnough, [&](const std::string& name) {
                    return dead.ends_with("/" + name) || dead.ends_with(": " + name);
                });
            if (!excused) EXPECT_EQ(dead, "");
        }
    }

    static void Script(ControlsTest& test, const std::string& script) { test.Play(script); }
};

// The script is captured by copy, because the returned function runs after this call's parameter
// is gone, and once for every launch.
std::function<void(ControlsTest&)> By(std::string script) {
    return [script](ControlsTest& test) { ControlsTest::Script(test, script); };
}

// Ends with a newline so that the next command can be appended as a line of its own.
const std::string toMenu = "until scene Main Menu\n wait 1\n";

TEST_F(ControlsTest, EveryControlOfTheFrontEndAnswers) {
    CheckEveryControl({"age gate", By("wait 1"), /*isFirstLaunch=*/true});
    // The chosen mode and difficulty are chosen already, and say so with a click.
    CheckEveryControl({"menu", By(toMenu)}, {"Sniper", "Easy"});
    // The tap makes Expert the chosen difficulty, so here Expert may answer with a click and Easy
    // no longer may. The two modes below move the excuse from Sniper in the same way.
    CheckEveryControl({"a locked difficulty", By(toMenu + "tap Expert\n wait 0.5")}, {"Sniper", "Expert"});
    CheckEveryControl({"the football mode", By(toMenu + "tap Football\n wait 0.5")}, {"Football", "Easy"});
    CheckEveryControl({"the zombie mode", By(toMenu + "tap Zombie\n wait 0.5")}, {"Zombie", "Easy"});
    // The windows have no excused controls, so a click alone fails there.
    for (const char* window : {"Tasks", "Upgrades", "Records", "Guide", "Shop", "Settings"}) {
        CheckEveryControl({window, By(toMenu + fmt::format("tap {}\n wait 0.7", window))});
    }
    CheckEveryControl({"credits", By(toMenu + "tap Settings\n wait 0.7\n tap Credits\n wait 0.7")});
    CheckEveryControl({"loading", By(toMenu + "tap Play\n until visible Start")});
}

TEST_F(ControlsTest, EveryControlOfARoundAnswers) {
    // `round` stops at the briefing, and `play` goes on past it.
    const std::string round = "start Sniper Easy\n wait 1\n";
    const std::string play = round + "tap Continue\n wait 1\n";
    CheckEveryControl({"briefing", By(round)});
    // Turned a little, so that the compass has a way to turn back, though not so far that it blinks.
    CheckEveryControl({"play", By(play + "turn 12 0.3\n wait 0.5")});
    CheckEveryControl({"pause", By(play + "tap Pause\n wait 0.7")});
    CheckEveryControl({"pause settings", By(play + "tap Pause\n wait 0.7\n tap Settings\n wait 0.7")});
    // This screen needs changes to the game's objects between the commands, so it is reached by
    // code. The managers are looked up inside the function, since each launch has to start its
    // round first.
    CheckEveryControl({"offer", [&](ControlsTest&) {
                           Play(round);
                           SpawnerManager::Instance->minMaxN60Delays.clear();
                           Play("tap Continue\n turn 180 0.5\n wait 1");
                           HeroMagazine& magazine = GameplayManager::Instance->HeroT()->Get<HeroMagazine>();
                           // Leaves a single magazine: of 5, it spends 4. The loop then shoots
                           // until Pay shows, and its limit of 40 shots keeps a missing offer from
                           // looping forever.
                           magazine.TrySpendMagazines(magazine.MagazineNumber() - 1);
                           for (int shot = 0; shot < 40 && !IsVisible("Pay"); ++shot) Play("tap Shoot\n wait 1.5");
                           Play("wait 1");
                       }});
    CheckEveryControl({"results", [&](ControlsTest&) {
                           Play(play);
                           // Ends the round by damage far above what play deals, then gives the
                           // results four seconds after Exit appears.
                           GameplayManager::Instance->HeroT()->Get<HeroHealth>().GetDamage(1e6f);
                           Play("until visible Exit\n wait 4");
                       }});
}

TEST_F(ControlsTest, EveryControlOfTheBottlesAnswers) {
    const std::string round = "start DailyMission Easy\n wait 1\n";
    CheckEveryControl({"bottle briefing", By(round)});
    CheckEveryControl({"bottles", By(round + "tap Continue\n wait 1\n turn 12 0.3\n wait 0.5")});
    CheckEveryControl({"bottle results", By(round + "tap Continue\n wait 1\n autoplay 90\n until visible Exit\n"
                                                    " wait 4")});
}

}  // namespace
