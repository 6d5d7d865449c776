/*
 * Checks the gate of the daily mission, which is entered by watching a rewarded ad and then stays
 * shut for four hours, and the reminders that go with it. A scripted network lets a test decide
 * when an ad loads, closes, pays or fails, and the notifications go to a file in a temporary
 * folder. Tests move the calendar by hand and read the stored time, the timer text and that file.
 */
#include <filesystem>

#include "drive/temporary_folder.h"
#include "engine/core/files.h"
#include "engine/platform/file_notifications.h"
#include "frontend/frontend_test.h"
#include "frontend/menu/daily_mission_gate.h"
#include "frontend/notifications/notification_manager.h"
#include "support/scripted_ad_network.h"

using testing::HasSubstr;

namespace {

constexpr const char* nextEntryKey = "MainMenu.DailyMissionNextAvailableUtc";
constexpr int hour = 3600;

class DailyMissionGateTest : public FrontendTest {
protected:
    // The scripted network is already in place here, because member initialisers run before this
    // body. The free first entry is marked as used, so that a tap has to go through an ad.
    DailyMissionGateTest() {
        SpawnWith<AdManager>([](AdManager& ads) { ads.appKey = ads.rewardedZoneId = ads.interstitialZoneId = "id"; });
        RunFrames(1);
        network.starts.back().succeed("Scripted");
        Prefs().SetInt("MainMenu.DailyMissionFirstEntryUsed", 1);
    }

    DailyMissionGate& SpawnGate() {
        return SpawnWith<DailyMissionGate>([](DailyMissionGate& gate) {
            gate.dailyMissionSceneName = "Next";
            gate.dailyMissionButton = RectOf(AddElement(gate.GetNode(), "Button"));
            gate.dailyTimerText = AddLabel(gate.GetNode(), "Timer", Stretched(), "");
            gate.dailyTimerGO = gate.dailyTimerText->GetNode();
        });
    }

    // Makes the latest request ready and taps, which opens the ad but does not end it: the test
    // itself then reports closed, rewarded or failed. A rewarded request must have been made
    // before, since back() needs an entry.
    void WatchAnAd(DailyMissionGate& gate) {
        network.rewardedRequests.back().succeed("r");
        gate.ClickOnDailyMission();
    }

    // The folder comes before the notifications, whose path is made from it.
    TemporaryFolder folder;
    ScriptedAdNetwork& network = world.Provide<AdNetwork, ScriptedAdNetwork>();
    Notifications& notifications = world.Provide<Notifications, FileNotifications>(folder / "notifications.json");
};

TEST_F(DailyMissionGateTest, ARewardThatComesAfterTheCloseStillEntersAndStartsTheCooldown) {
    DailyMissionGate& gate = SpawnGate();
    WatchAnAd(gate);
    // A tap while the ad is open must not start a second one; the count of shows below stays at 1.
    gate.ClickOnDailyMission();
    network.shows.back().closed();
    EXPECT_FALSE(overlay.IsBusy());

    network.shows.back().rewarded();
    EXPECT_EQ(network.shows.size(), 1u);
    EXPECT_TRUE(overlay.IsBusy());
    EXPECT_THAT(Prefs().GetString(nextEntryKey), testing::MatchesRegex(R"(2026-12-26T16:00:00\.[0-9]{7}Z)"));
    // The clock starts at noon, so four hours lead to 16:00. The timer puts seconds first and
    // hours last.
    EXPECT_EQ(gate.dailyTimerText->text, "00:00:04");
    EXPECT_TRUE(notifications.IsScheduled(520401));
}

TEST_F(DailyMissionGateTest, StaysOpenAndOutsideWhenTheAdIsMissingFailsOrOutlastsTheMenu) {
    DailyMissionGate& gate = SpawnGate();
    gate.ClickOnDailyMission();
    EXPECT_THAT(log.warnings, testing::ElementsAre("A rewarded ad is not ready. Please try again shortly."));

    WatchAnAd(gate);
    network.shows.back().failed("Broken video.");
    EXPECT_EQ(log.warnings.back(), "Broken video.");

    // Time for a new ad to be requested after the failed one, so that WatchAnAd has a fresh
    // request to answer.
    RunFor(6);
    WatchAnAd(gate);
    // A disabled gate stands for a menu that has been left: a reward that still arrives neither
    // loads the scene nor starts the cooldown.
    gate.SetEnabled(false);
    network.shows.back().rewarded();
    EXPECT_EQ(network.shows.size(), 2u);
    EXPECT_FALSE(overlay.IsBusy() || Prefs().HasKey(nextEntryKey));
}

TEST_F(DailyMissionGateTest, ATapAfterAnotherLoadHasBegunDoesNotUseUpTheFreeEntry) {
    // Clearing the store gives the free entry back, and the running load then keeps the gate from
    // entering.
    Prefs().DeleteAll();
    overlay.LoadScene("Next", 2, /*showEndButton=*/true, /*showNewText=*/false);
    SpawnGate().ClickOnDailyMission();
    EXPECT_FALSE(Prefs().HasKey("MainMenu.DailyMissionFirstEntryUsed"));
}

TEST_F(DailyMissionGateTest, ARewardThatLandsAfterAnotherLoadHasBegunStartsNoCooldown) {
    DailyMissionGate& gate = SpawnGate();
    WatchAnAd(gate);
    network.shows.back().closed();
    overlay.LoadScene("Next", 2, /*showEndButton=*/true, /*showNewText=*/false);
    network.shows.back().rewarded();
    EXPECT_FALSE(Prefs().HasKey(nextEntryKey));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("The daily mission scene or loader is no longer available."));
}

TEST_F(DailyMissionGateTest, AFarTimeShowsFourHoursAtMostAndAnUnreadableOneOpensTheGate) {
    Prefs().SetString(nextEntryKey, "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(SpawnGate().dailyTimerText->text, "00:00:04");
    EXPECT_TRUE(notifications.IsScheduled(520401));

    Prefs().SetString(nextEntryKey, "soon");
    EXPECT_FALSE(SpawnGate().dailyTimerGO->IsActive());
    EXPECT_FALSE(notifications.IsScheduled(520401));
}

TEST_F(DailyMissionGateTest, ATimeBeyondOneCooldownIsBroughtBackAndOnlyTheExactFormIsRead) {
    const std::string inFourHours =
        Time().UtcNow().AddSeconds(DailyMissionGate::DailyMissionCooldown).ToRoundTripText();
    Prefs().SetString(nextEntryKey, "2099-01-01T00:00:00.0000000Z");
    DailyMissionGate& gate = SpawnGate();
    EXPECT_EQ(Prefs().GetString(nextEntryKey), inFourHours);
    RunFrames(1);
    // The first 19 characters are the date and the time down to the second, without the fraction.
    EXPECT_THAT(*ReadFile(folder / "notifications.json"), HasSubstr(inFourHours.substr(0, 19)));
    clock.MoveCalendar(4 * hour + 1);
    RunFrames(1);
    EXPECT_FALSE(gate.dailyTimerGO->IsActive());

    // Such texts were never written by the gate.
    for (const char* unreadable : {"2026-12-27", "2026-12-27T12:00:00Z", "2026-12-27T12:00:00.0000000+01:00",
                                   " 2026-12-27T12:00:00.0000000Z", "2026-12-27T12:00:00.000000Z"}) {
        // It is now just past 16:00 on the 26th, and these texts name moments on the 27th. If one
        // were read, the timer would show.
        Prefs().SetString(nextEntryKey, unreadable);
        EXPECT_FALSE(SpawnGate().dailyTimerGO->IsActive()) << unreadable;
    }
}

TEST_F(DailyMissionGateTest, RemindersCountFromTheLastPauseAndSurviveARestart) {
    SpawnWith<NotificationManager>();
    RunFrames(1);
    clock.MoveCalendar(20 * hour);
    world.NotifyPause(true);

    // A new service on the same file plays the restart, so what it knows must come from the disk.
    const auto& restarted = world.Provide<Notifications, FileNotifications>(folder / "notifications.json");
    clock.MoveCalendar(23 * hour);
    RunFrames(1);
    // This is 23 hours after the pause but 43 after the launch, so a reminder counted from the
    // launch could already be gone.
    EXPECT_TRUE(restarted.IsScheduled(520501));

    clock.MoveCalendar(26 * hour);
    RunFrames(1);
    EXPECT_FALSE(restarted.IsScheduled(520501) || restarted.IsScheduled(520502));
    EXPECT_TRUE(restarted.IsScheduled(520503));
    EXPECT_THAT(log.infos, testing::Contains(HasSubstr("Notification 520502")));
    // The pause came at 08:00 on 27 December, and the last reminder is due seven days later at the
    // same hour.
    EXPECT_THAT(*ReadFile(folder / "notifications.json"), HasSubstr("2027-01-03T08:00:00"));
}

TEST_F(DailyMissionGateTest, TheNotificationsAreNotWrittenThroughALink) {
    ReplaceFile(folder / "victim", "keep");
    // The link sits at the temporary name beside the file. Saving must replace it instead of
    // writing to its target, and still produce the real file.
    std::filesystem::create_symlink(folder / "victim", folder / "notifications.json.tmp");
    SpawnWith<NotificationManager>();
    RunFrames(1);
    world.NotifyPause(true);
    EXPECT_EQ(ReadFile(folder / "victim"), "keep");
    EXPECT_THAT(*ReadFile(folder / "notifications.json"), HasSubstr("scheduled"));
}

}  // namespace
