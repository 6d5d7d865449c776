// The saved progress, against a game that is killed and a file that is damaged.

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/data/game_data.h"
#include "drive/bot.h"
#include "drive/modes/driven_mode.h"
#include "drive/monkey.h"
#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "soak/soak_test.h"

namespace {

/// Where a run flushes: the menu, or a round of one mode in play. Each keeps the number of its flush as its best score.
struct Place {
    const char* name;
    std::string_view start;  // driver commands from the menu
    IntSO& (*bestScore)();
};

constexpr Place places[] = {
    {"in the menu", "", []() -> IntSO& { return Data().fortress.records.score; }},
    {"in a fortress round", "start Sniper Easy\n tap Continue",
     []() -> IntSO& { return Data().fortress.records.score; }},
    {"at the bottle range", "start DailyMission Easy\n tap Continue",
     []() -> IntSO& { return Data().dailyMissionRecords.score; }},
    {"in a tank run", "start Tank Easy\n tap Continue", []() -> IntSO& { return Data().tank.records.score; }},
    {"in a zombie run", "start Zombie Easy\n tap Continue", []() -> IntSO& { return Data().zombie.records.bestScore; }},
    {"in a football match", "start Football Easy\n tap Continue",
     []() -> IntSO& { return Data().football.values.bestScore; }},
};

/// Numbers its flushes, and keeps each one's number as the balance and as the best score of the place's mode.
class KillSoak : public SoakTest {
protected:
    /// What a run tells the test. It lies in memory that the two processes share.
    struct Report {
        std::atomic<int> foundCoins = 0;
        std::atomic<int> foundScore = 0;
        std::atomic<int> lastFlush = 0;
    };

    ~KillSoak() override { munmap(&report, sizeof report); }

    const Place* place = &places[0];

    void RunUntilKilled() {
        report.lastFlush = 0;
        const pid_t run = fork();
        ASSERT_GE(run, 0);
        if (run == 0) _exit(RunGuarded([this] { FlushForever(); }));

        while (report.lastFlush == 0) {
            ASSERT_EQ(waitpid(run, nullptr, WNOHANG), 0) << "The game ended by itself.";
            usleep(200);
        }
        usleep(random.Range(0, 40'000));
        kill(run, SIGKILL);
        waitpid(run, nullptr, 0);
    }

    Report& report =
        *new (mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Report;

private:
    void FlushForever() {
        Launch();
        Play(place->start);
        IntSO& score = place->bestScore();
        report.foundCoins = Data().coins.Value();
        report.foundScore = score.Value();

        // Some runs flush far faster than the disk can follow, and others leave it time to rest.
        const int longestRest = random.Chance(0.5f) ? 500 : 15'000;  // microseconds
        for (;; usleep(random.Range(0, longestRest))) {
            score.SetValue(Data().coins.Add(1));
            Prefs().Save();
            report.lastFlush = score.Value();
            driver->RunFrame();
        }
    }
};

TEST_P(KillSoak, TheNextStartFindsTheLastFlushOrTheOneBefore) {
    constexpr int kills = 10;  // in each place
    for (const Place& where : places) {
        SCOPED_TRACE(where.name);
        place = &where;
        SaveAVeteran();
        // A kill may leave the veteran's own file as the flush before the last, so it too keeps its balance as its
        // best.
        Launch();
        where.bestScore().SetValue(Data().coins.Value());
        Quit();
        RunUntilKilled();
        for (int i = 0; i < kills && !HasFailure(); ++i) {
            const int flushed = report.lastFlush;
            RunUntilKilled();
            // The kill may also fall between a flush and the report of it.
            EXPECT_NEAR(report.foundCoins, flushed, 1);
            EXPECT_EQ(report.foundScore, report.foundCoins);
            Tally(report.foundCoins < flushed ? "kills that left the flush before the last"
                                              : "kills that left the last flush");
            Tally(fmt::format("kills {}", where.name));
        }
        EXPECT_FALSE(std::filesystem::exists(file + ".unreadable-1"));
    }
}

INSTANTIATE_SOAK(KillSoak, 1, 20);

class DamageSoak : public SoakTest {
protected:
    /// A file with every kind of entry in it, as the game itself writes them: every mode's levels, records, tasks and
    /// open difficulties.
    std::string PlayForASave() {
        SaveAVeteran();
        Launch();
        Play("until scene Main Menu\n wait 1\n tap Settings\n wait 1\n tap Reset");
        for (const char* button : {"Daily Mission", "Daily Mission", "Play"}) {
            GoToTheMenu();
            EnterARound(button);
        }
        // And a round of every other mode, whose tasks join the file.
        for (const GameType mode : std::span(modes).subspan(1)) {
            GoToTheMenu();
            Play(fmt::format("tap {}\n wait 0.5\n tap Easy\n wait 0.5", NameOf(mode)));
            EnterARound("Play");
        }
        GoToTheMenu();
        Play("tap Sniper\n wait 0.5");
        FootballData& football = Data().football;
        ZombieRecords& zombie = Data().zombie.records;
        for (IntSO* record :
             {&Data().fortress.records.score, &Data().fortress.records.kills, &Data().dailyMissionRecords.score,
              &Data().tank.records.score, &Data().tank.records.kills, &zombie.bestScore, &zombie.bestKills,
              &zombie.bestBlocks, &zombie.totalHeadshots, &zombie.totalKnifeKills, &football.values.bestScore,
              &football.values.mostPasses, &football.values.fewestPassesToGoal, &football.values.longestGoalStreak}) {
            record->SetValue(40);
        }
        football.values.fastestGoal.SetValue(12.5f);
        for (const GameType mode : modes) Data().ModeOf(mode)->Tracks().front()->level.SetValue(2);
        Quit();
        return *ReadFile(file);
    }

    void Cut(std::string& text) {
        const std::size_t whole = text.size();
        text.resize(random.Index(whole));
        if (random.Chance(0.3f)) text.resize(whole, '\0');
    }

    void FlipBits(std::string& text) {
        for (int flips = random.Range(1, 4); flips > 0; --flips) random.Pick(text) ^= 1 << random.Index(8);
    }

    void SwapTypes(std::string& text) {
        static constexpr const char* values[] = {"null",
                                                 "true",
                                                 "[]",
                                                 "[1, 2]",
                                                 "{}",
                                                 R"({"a": 1})",
                                                 R"("")",
                                                 R"("7")",
                                                 R"("{}")",
                                                 R"("[[")",
                                                 R"("9999-12-31T23:59:59.9999999Z")",
                                                 "7",
                                                 "2.5"};
        Replace(text, "\": ", random.Pick(shares), values, [&](std::size_t from) {
            const std::size_t end = text.find('\n', from);
            return text[end - 1] == ',' ? end - 1 : end;
        });
    }

    /// Also those of the records that are stored as texts.
    void MakeNumbersExtreme(std::string& text) {
        static constexpr const char* values[] = {
            "0",           "-1",         "99",         "2147483647",  "2147483646",
            "-2147483648", "2147483648", "1000000000", "-1000000000", "18446744073709551616",
            "3e38",        "-3e38",      "1e-45",      "-0.0",        "1e300"};
        for (const char* before : {"\": ", "\\\":"}) {
            Replace(text, before, random.Pick(shares), values,
                    [&](std::size_t from) { return text.find_first_not_of("-.0123456789", from); });
        }
    }

    /// As a file from before files had a checksum, which is read as it stands, so that the damage reaches the game.
    static void StripChecksum(std::string& text) {
        const std::size_t at = text.find("\"#checksum\"");
        if (at != std::string::npos) text.erase(at, text.find('\n', at) + 1 - at);
    }

    void MakeNumbersExtremeWithNoChecksum(std::string& text) {
        StripChecksum(text);
        MakeNumbersExtreme(text);
    }

    void SwapTypesWithNoChecksum(std::string& text) {
        StripChecksum(text);
        SwapTypes(text);
    }

    using Damage = void (DamageSoak::*)(std::string&);
    struct Kind {
        const char* name;
        Damage damage;
        bool isChecked;  // the file's checksum finds the damage
    };
    static constexpr Kind kinds[] = {
        {"files cut short", &DamageSoak::Cut, true},
        {"files with bits flipped", &DamageSoak::FlipBits, true},
        {"files with types swapped", &DamageSoak::SwapTypes, true},
        {"files with extreme numbers", &DamageSoak::MakeNumbersExtreme, true},
        {"files with no checksum and types swapped", &DamageSoak::SwapTypesWithNoChecksum, false},
        {"files with no checksum and extreme numbers", &DamageSoak::MakeNumbersExtremeWithNoChecksum, false}};

    void Install(const std::string& text, const std::optional<std::string>& backup) {
        Quit();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directory(dataFolder.Path());
        std::ofstream(file) << text;
        if (backup) std::ofstream(dataFolder / "preferences.backup.json") << *backup;
    }

    /// Through every mode's card and its windows, which read the mode's levels, records and tasks, and then into a
    /// round of `mode`, which reads them too.
    void PlayOn(GameType mode) {
        for (const GameType card : modes) {
            // The damage may have chosen another difficulty, or locked the mode, which may then cost more than the
            // balance holds.
            for (const std::string& button : {NameOf(card), std::string("Easy"), std::string("Unlock")}) {
                if (driver->FindTouchPoint(button)) Play(fmt::format("tap {}\n wait 0.5", button));
            }
            for (const char* window : {"Tasks", "Upgrades", "Records", "Settings"}) {
                if (driver->FindTouchPoint(window))
                    Play(fmt::format("tap {}\n wait 0.5\n tap Close\n wait 0.5", window));
            }
        }
        // The fortress is open whatever the file holds.
        Play(fmt::format("tap {}\n wait 0.5", NameOf(mode)));
        if (!driver->FindTouchPoint("Play")) {
            mode = modes[0];
            Play(fmt::format("tap {}\n wait 0.5\n tap Easy\n wait 0.5", NameOf(mode)));
        }
        EnterARound("Play");
        PlayingMode()->autoplay(*driver, 10, 1, Controls::Phone);
        GoToTheMenu();
        RunMonkey(*driver, 5);
        Tally(fmt::format("damaged files played on into a round of {}", NameOf(mode)));
    }

private:
    static constexpr float shares[] = {0.05f, 0.3f, 0.9f};

    /// Gives a share of the values, each of which follows `before` and stops at `endOf` its start, one of `values`.
    void Replace(std::string& text, std::string_view before, float share, std::span<const char* const> values,
                 const std::function<std::size_t(std::size_t)>& endOf) {
        for (std::size_t at = text.find(before); at != std::string::npos; at = text.find(before, at)) {
            at += before.size();
            const std::size_t end = endOf(at);
            if (end == at || !random.Chance(share)) continue;
            const std::string_view value = random.Pick(values);
            text.replace(at, end - at, value);
            at += value.size();
        }
    }
};

TEST_P(DamageSoak, TheGameReachesTheMenuAndAnUnreadableFileCostsNothing) {
    constexpr int filesOfEachKind = 10;
    const std::string good = PlayForASave();
    const int coins = (*Json::Parse(good))["Coins"].AsInt();

    int playedOn = 0;
    for (const auto& [kind, damage, isChecked] : kinds) {
        for (int i = 0; i < filesOfEachKind && !HasFailure(); ++i) {
            std::string text = good;
            (this->*damage)(text);
            const bool hasBackup = i % 2 == 0;
            Install(text, hasBackup ? std::optional(good) : std::nullopt);

            SCOPED_TRACE(text);
            Launch();
            ASSERT_NO_THROW(GoToTheMenu());
            const bool isReadable = Json::Parse(text).has_value();
            // Damage that leaves the file readable fails its checksum, and so costs nothing either. A file with no
            // checksum is taken as it stands, and the game must make do with whatever it holds.
            if (hasBackup && isChecked) EXPECT_EQ(Data().coins.Value(), coins);
            EXPECT_GE(Data().coins.Value(), 0);
            if (isReadable && (i < 2 || !isChecked)) {
                // Each file played on plays a round of the next mode.
                ASSERT_NO_THROW(PlayOn(modes[playedOn++ % std::size(modes)]));
                EXPECT_GE(Data().coins.Value(), 0);
            }
            EXPECT_THAT(log.errors, testing::IsEmpty());
            Tally(kind);
        }
    }
}

INSTANTIATE_SOAK(DamageSoak, 1, 75);

}  // namespace
