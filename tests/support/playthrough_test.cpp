/*
 * Holds one running game at a time in an optional driver, which `Launch` fills and `Quit` empties,
 * so the commands and lookups need a launch first. A failed command surfaces at once as an
 * exception, whereas logged errors are checked when the fixture is destroyed.
 */
#include "support/playthrough_test.h"

#include <sstream>

#include "content/data/game_data.h"
#include "content/data/publishing.h"
#include "drive/commands.h"
#include "engine/ui/label.h"

PlaythroughTest::~PlaythroughTest() {
    // Comes before the check, so that errors logged while the game shuts down count too.
    Quit();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void PlaythroughTest::Launch() {
    Quit();
    driver.emplace(settings);
}

void PlaythroughTest::Quit() {
    // Read while the driver still exists. With none, the settings keep their time, so quitting
    // twice is harmless.
    if (driver) settings.utc = Time().UtcNow();
    driver.reset();
}

void PlaythroughTest::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        const Answer answer = RunCommand(*driver, line);
        if (!answer.ok) throw std::runtime_error(answer.json);
    }
}

void PlaythroughTest::TakeTheGift() {
    Play("tap Shop\n wait 0.5");
    const auto& code = publishing::secretGestureTaps;
    for (std::size_t group = 0; group < code.size(); ++group) {
        driver->Wait(1);
        // The last group gets one tap fewer, because the held press below completes it: a last
        // group of 3 becomes two taps and a hold.
        for (int tap = group + 1 == code.size() ? 1 : 0; tap < code[group]; ++tap) driver->Tap("Heap");
    }
    const Vec2 heap = *driver->FindTouchPoint("Heap");
    Play(fmt::format("down {0} {1}\n wait 1.3\n up {0} {1}\n wait 3", heap.x, heap.y));
    Play("tap Close\n wait 0.5");
}

bool PlaythroughTest::HasTheRoadsEnemies() {
    const auto& registered = Data().prefabs.prefabs;
    return std::ranges::any_of(registered, [](const GamePrefab& entry) { return entry.name == "Tank Soldier"; });
}

std::string PlaythroughTest::TextOf(std::string_view node) {
    const auto element = driver->FindVisible(node);
    if (!element) throw std::runtime_error(fmt::format("\"{}\" is not visible.", node));
    return element->GetNode().FindInChildren<Label>()->text;
}

void PlaythroughTest::ExpectLabelsFit() {
    for (const UIElement& element : driver->VisibleElements()) {
        const auto label = element.GetNode().Find<Label>();
        if (!label || !label->IsEnabled()) continue;
        EXPECT_FALSE(label->Layout().overflows) << element.GetNode().Path();
        EXPECT_EQ(label->Layout().missingGlyphs, 0) << element.GetNode().Path();
    }
}
