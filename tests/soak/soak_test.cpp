#include "soak/soak_test.h"

#include <malloc.h>

#include "content/data/game_data.h"
#include "content/scenes/scenes.h"
#include "drive/modes/driven_mode.h"
#include "engine/audio/audio.h"
#include "engine/platform/haptics.h"
#include "engine/storage/preferences.h"
#include "frontend/menu/ui_main_menu_game_mode_windows.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

double HeapKiB() {
#if __has_feature(address_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
#endif
}

}  // namespace

SoakTest::SoakTest() : random(GetParam()) {
    settings.seed = GetParam();
    settings.size = {90, 160};
}

void SoakTest::SaveAVeteran() {
    Launch();
    GoToTheMenu();
    Data().coins.SetValue(random.Range(1, random.Chance(0.5f) ? 3'000 : 100'000));
    // Every mode is open to some difficulty, with some levels bought and a best score to beat.
    for (const GameType type : modes) {
        ModeData& mode = *Data().ModeOf(type);
        for (StoredTrack* track : mode.Tracks()) track->level.SetValue(random.Range(0, track->GetMaxLevel() + 1));
        mode.BestScore().SetValue(random.Range(0, 5'000));
        Prefs().SetInt(UIMainMenuGameModeWindows::UnlockKeyPrefix + NameOf(type), random.Index(allDifficulties.size()));
    }
    Data().fortress.records.killsInARow.SetValue(random.Range(0, 100));
    Data().dailyMissionRecords.score.SetValue(random.Range(0, 2'000));
    Data().zombie.records.bestBlocks.SetValue(random.Range(0, 20));
    Data().zombie.records.totalHeadshots.SetValue(random.Range(0, 1'000));
    Data().football.values.mostPasses.SetValue(random.Range(0, 30));
    Data().football.values.fastestGoal.SetValue(random.Range(5.0f, 90.0f));

    // The mode played last is chosen again, at a difficulty that it has open.
    const GameType last = random.Pick(modes);
    Prefs().SetInt("MainMenu.SelectedGameType", static_cast<int>(last));
    const int open = Prefs().GetInt(UIMainMenuGameModeWindows::UnlockKeyPrefix + NameOf(last));
    Prefs().SetInt("MainMenu.SelectedDifficulty", random.Range(0, open + 1));
    Prefs().SetInt("PlayCount_Fortress", 5);
    Prefs().SetInt("PlayCount_Daily Mission", 3);
    Quit();
}

void SoakTest::GoToTheMenu() {
    static constexpr const char* waysOn[] = {"Age Above 18", "Start", "Continue", "Close", "Exit", "Pause"};
    constexpr double pace = 0.5;  // seconds between two taps

    const auto& active = driver->GetWorld().scenes;
    for (double waited = 0; waited < Driver::patience; waited += pace) {
        driver->Wait(pace);
        const auto way =
            std::ranges::find_if(waysOn, [&](auto name) { return driver->FindTouchPoint(name).has_value(); });
        const DrivenMode* mode = PlayingMode();
        if (way != std::end(waysOn)) {
            driver->Tap(*way);
        } else if (mode && mode->round()->IsPlaying()) {
            // A round with no way out but to the end of it, as a football match, is played on to that end, in one
            // spell: a bot that begins afresh every half second never settles on its aim, and so never kicks.
            mode->autoplay(*driver, Driver::patience - waited, 1, Controls::Phone);
        } else if (active.ActiveName() == scenes::mainMenu && driver->FindTouchPoint("Shop") && Time().scale == 1) {
            return;
        }
    }
    throw std::runtime_error(fmt::format("No way leads from \"{}\" to the menu.", active.ActiveName()));
}

void SoakTest::EnterARound(std::string_view button) {
    driver->Tap(button);
    Play("until visible Start\n tap Start\n until visible Continue");
}

SoakTest::Footprint SoakTest::Measure() {
    driver->Wait(3);
    // What the driver notes down is not the game's.
    driver->TakeStats();
    Service<Audio>().played.Take();
    Service<Haptics>().played.Take();
    log.infos = std::vector<std::string>();
    return {static_cast<int>(driver->GetWorld().NodeCount()), HeapKiB(), ResidentMiB()};
}
