#include "support/playthrough_test.h"

#include <sstream>

#include "content/data/game_data.h"
#include "drive/commands.h"
#include "engine/ui/label.h"

PlaythroughTest::~PlaythroughTest() {
    Quit();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

void PlaythroughTest::Launch() {
    Quit();
    driver.emplace(settings);
}

void PlaythroughTest::Quit() {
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
