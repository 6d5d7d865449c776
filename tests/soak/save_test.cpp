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
#include "drive/monkey.h"
#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "soak/soak_test.h"

namespace {

/// Numbers its flushes, and keeps each one's number as the balance and as the best score.
class KillSoak : public SoakTest {
protected:
    /// What a run tells the test. It lies in memory that the two processes share.
    struct Report {
        std::atomic<int> foundCoins = 0;
        std::atomic<int> foundScore = 0;
        std::atomic<int> lastFlush = 0;
    };

    ~KillSoak() override { munmap(&report, sizeof report); }

    /// Each run flushes from inside a football match in play, and the match's best score is the one kept.
    bool inAMatch = false;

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
        if (inAMatch) Play("start Football Easy\n tap Continue");
        IntSO& score = inAMatch ? Data().football.values.bestScore : Data().fortress.records.score;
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
    constexpr int kills = 10;
    for (const bool match : {false, true}) {
        SCOPED_TRACE(match ? "in a football match" : "in the menu");
        inAMatch = match;
        SaveAVeteran();
        // A kill may leave the veteran's own file as the flush before the last, so it too keeps its balance as its
        // best.
        Launch();
        (match ? Data().football.values.bestScore : Data().fortress.records.score).SetValue(Data().coins.Value());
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
        }
        EXPECT_FALSE(std::filesystem::exists(file + ".unreadable-1"));
    }
}

INSTANTIATE_SOAK(KillSoak, 1, 20);

class DamageSoak : public SoakTest {
protected:
    /// A file with every kind of entry in it, as the game itself writes them.
    std::string PlayForASave() {
        SaveAVeteran();
        Launch();
        Play("until scene Main Menu\n wait 1\n tap Settings\n wait 1\n tap Reset");
        for (const char* button : {"Daily Mission", "Daily Mission", "Play"}) {
            GoToTheMenu();
            EnterARound(button);
        }
        // And a football match, whose records and levels join the file.
        GoToTheMenu();
        Play("tap Football\n wait 0.5");
        EnterARound("Play");
        GoToTheMenu();
        Play("tap Sniper\n wait 0.5");
        FootballData& football = Data().football;
        for (IntSO* record :
             {&Data().fortress.records.score, &Data().fortress.records.kills, &football.values.bestScore,
              &football.values.mostPasses, &football.values.fewestPassesToGoal, &football.values.longestGoalStreak}) {
            record->SetValue(40);
        }
        football.values.fastestGoal.SetValue(12.5f);
        football.kickRange.level.SetValue(2);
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

    using Damage = void (DamageSoak::*)(std::string&);
    static constexpr std::pair<const char*, Damage> kinds[] = {
        {"files cut short", &DamageSoak::Cut},
        {"files with bits flipped", &DamageSoak::FlipBits},
        {"files with types swapped", &DamageSoak::SwapTypes},
        {"files with extreme numbers", &DamageSoak::MakeNumbersExtreme}};

    void Install(const std::string& text, const std::optional<std::string>& backup) {
        Quit();
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::create_directory(dataFolder.Path());
        std::ofstream(file) << text;
        if (backup) std::ofstream(dataFolder / "preferences.backup.json") << *backup;
    }

    void PlayOn() {
        // The damage may have chosen another mode, or locked this one, which then costs nothing.
        for (const char* button : {"Sniper", "Easy", "Unlock"}) {
            if (driver->FindTouchPoint(button)) Play(fmt::format("tap {}\n wait 0.5", button));
        }
        Play("until visible Play");
        for (const char* window : {"Tasks", "Upgrades", "Records", "Settings"}) {
            Play(fmt::format("tap {}\n wait 0.5\n tap Close\n wait 0.5", window));
        }
        EnterARound("Play");
        Autoplay(*driver, 10, 1);
        GoToTheMenu();
        // The football card reads its own records and levels.
        Play("tap Football\n wait 0.5");
        for (const char* window : {"Records", "Upgrades"}) {
            Play(fmt::format("tap {}\n wait 0.5\n tap Close\n wait 0.5", window));
        }
        RunMonkey(*driver, 5);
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

    for (const auto& [kind, damage] : kinds) {
        for (int i = 0; i < filesOfEachKind && !HasFailure(); ++i) {
            std::string text = good;
            (this->*damage)(text);
            const bool hasBackup = i % 2 == 0;
            Install(text, hasBackup ? std::optional(good) : std::nullopt);

            SCOPED_TRACE(text);
            Launch();
            ASSERT_NO_THROW(GoToTheMenu());
            const bool isReadable = Json::Parse(text).has_value();
            // Damage that leaves the file readable fails its checksum, and so costs nothing either.
            if (hasBackup) EXPECT_EQ(Data().coins.Value(), coins);
            if (isReadable && i < 2) {
                ASSERT_NO_THROW(PlayOn());
                Tally("files played on into a round");
            }
            EXPECT_THAT(log.errors, testing::IsEmpty());
            Tally(kind);
        }
    }
}

INSTANTIATE_SOAK(DamageSoak, 1, 75);

}  // namespace
