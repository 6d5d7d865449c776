/*
 * Drives AdManager against a scripted ad network that records starts, load requests and shows, and
 * leaves it to the test to answer them. A test spawns the manager, lets the start succeed, which
 * brings one request for each kind of ad, and then plays the network's callbacks in the order it
 * wants to examine, including late, repeated and contradictory ones. Retry delays are measured on
 * the test's clock. The last test provides no network and sees what the manager does by itself.
 */
#include "foundation/ads/ad_manager.h"

#include "foundation/ads/rewarded_ad_request.h"
#include "foundation/save/start_public_variable.h"
#include "support/scripted_ad_network.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

class AdManagerTest : public WorldTest {
protected:
    // The settings are filled in while the manager is being spawned, before the frame in which it
    // starts; afterwards a start may already have gone out.
    AdManager& SpawnAds(std::string appKey = "key", std::string rewardedZone = "video") {
        auto& ads = SpawnWith<AdManager>([&](AdManager& manager) {
            manager.appKey = appKey;
            manager.interstitialZoneId = "banner";
            manager.rewardedZoneId = rewardedZone;
        });
        RunFrames(1);
        return ads;
    }

    AdManager& SpawnHoldingBothKinds() {
        AdManager& ads = SpawnAds();
        // The start has to succeed first: it is what brings the two requests answered below.
        network.starts.back().succeed("Scripted");
        network.interstitialRequests.back().succeed("i1");
        network.rewardedRequests.back().succeed("r1");
        return ads;
    }

    /// Fails the last rewarded request, and gives the seconds until the next; -1 when none comes.
    int FailAndTimeRetry() {
        // Counted before the failure is delivered, so that a new request shows up as a larger
        // number.
        const std::size_t requests = network.rewardedRequests.size();
        const double failedAt = clock.Seconds();
        network.rewardedRequests.back().fail("No fill.");
        // Seventy seconds outlast the longest delay expected here, which is 60.
        const bool retried = RunUntil([&] { return network.rewardedRequests.size() > requests; }, 70);
        return retried ? RoundToInt(clock.Seconds() - failedAt) : -1;
    }

    ScriptedAdNetwork& network = world.Provide<AdNetwork, ScriptedAdNetwork>();
    int rewards = 0;
    std::function<void()> reward = [this] { ++rewards; };
};

TEST_F(AdManagerTest, BacksOffAfterEachFailureThenGivesUpUntilAsked) {
    AdManager& ads = SpawnAds();
    network.starts.back().succeed("Scripted");
    // The delay doubles from 5 up to the limit of 60, where doubling would give 80. The sixth
    // failure brings no retry.
    for (const int delay : {5, 10, 20, 40, 60, -1}) EXPECT_EQ(FailAndTimeRetry(), delay);

    ads.LoadRewarded();
    // The first request, five retries and the one just asked for.
    ASSERT_EQ(network.rewardedRequests.size(), 7u);
    network.rewardedRequests.back().succeed("r1");
    ads.ShowRewarded(reward);
    network.shows.back().closed();
    // Closing the ad brought a new request, and the successful load before it has set the delay
    // back to 5.
    EXPECT_EQ(FailAndTimeRetry(), 5);
}

TEST_F(AdManagerTest, TheBackOffKeepsItsSettingsInBounds) {
    struct Row {
        int maximumLoadRetries;
        float initialRetryDelay;
        float maximumRetryDelay;
        std::vector<int> delays;  // -1: no retry comes
    };
    // No retries, a negative count that acts like none, a first delay of 0.2 raised to 1, and a
    // maximum below the first delay, which then gives way to it: 5 each time.
    const Row rows[] = {{0, 5, 60, {-1}}, {-3, 5, 60, {-1}}, {5, 0.2f, 60, {1, 2, 4}}, {5, 5, 2, {5, 5, 5}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{} {} {}", row.maximumLoadRetries, row.initialRetryDelay, row.maximumRetryDelay));
        AdManager& ads = SpawnAds();
        ads.maximumLoadRetries = row.maximumLoadRetries;
        ads.initialRetryDelay = row.initialRetryDelay;
        ads.maximumRetryDelay = row.maximumRetryDelay;
        network.starts.back().succeed("Scripted");
        std::vector<int> delays;
        for (std::size_t i = 0; i < row.delays.size(); ++i) delays.push_back(FailAndTimeRetry());
        EXPECT_EQ(delays, row.delays);
        // A manager that is still alive keeps its place as the instance, so it has to be gone
        // before the next row spawns its own.
        ads.GetNode().Destroy();
        RunFrames(1);
    }
}

TEST_F(AdManagerTest, AStartThatWentOutIsNotTriedAgainThisRun) {
    network.throws = true;
    AdManager& thrown = SpawnAds();
    network.throws = false;
    // The network would answer now, but the start that threw counts as the one attempt of this
    // run.
    thrown.Initialize();
    EXPECT_TRUE(network.starts.empty());
    thrown.GetNode().Destroy();
    RunFrames(1);

    AdManager& refused = SpawnAds();
    // An empty message gives way to the manager's own text in the warning.
    network.starts.back().fail("");
    refused.Initialize();
    EXPECT_EQ(network.starts.size(), 1u);
    EXPECT_FALSE(refused.IsInitialized() || refused.IsRewardedAvailable());
    EXPECT_THAT(log.warnings,
                ElementsAre("[AdManager] No connection.", "[AdManager] Ad network initialization failed."));
}

TEST_F(AdManagerTest, IgnoresRequestsWhileARetryWaitsAndAnswersThatComeTooLate) {
    AdManager& ads = SpawnAds();
    network.starts.back().succeed("Scripted");
    // An empty ID counts as a failed load and starts the wait for a retry. The second answer
    // belongs to a request that is already settled.
    network.rewardedRequests.back().succeed("");
    network.rewardedRequests.back().succeed("late");
    // A retry is pending, so this must not send a second request.
    ads.LoadRewarded();

    EXPECT_EQ(network.rewardedRequests.size(), 1u);
    EXPECT_FALSE(ads.IsRewardedAvailable());
    EXPECT_THAT(log.warnings, ElementsAre("[AdManager] The ad network returned an empty ad response ID."));
}

TEST_F(AdManagerTest, GrantsARewardOnceEvenAfterTheCloseButNeverAfterAFailure) {
    AdManager& ads = SpawnHoldingBothKinds();
    const auto opened = CountRaises(ads.RewardedOpened);
    ASSERT_TRUE(ads.ShowRewarded(reward));
    EXPECT_EQ(network.shownId, "r1");
    network.shows.back().closed();
    // The close has ended the show, so a late opening is ignored, but a late reward is still owed,
    // and only once.
    network.shows.back().opened();
    network.shows.back().rewarded();
    network.shows.back().rewarded();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(*opened, 0);

    network.rewardedRequests.back().succeed("r2");
    ASSERT_TRUE(ads.ShowRewarded(reward));
    // A failure ends the claim as well: the reward that follows it must not count.
    network.shows.back().failed("");
    network.shows.back().rewarded();
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(log.warnings, ElementsAre("[AdManager] The ad network could not show the ad."));
}

TEST_F(AdManagerTest, ShowsOneAdAtATimeAndOnlyAnInterstitialRestartsTheGameCount) {
    auto& counters = SpawnWith<StartPublicVariable>();
    counters.adPlayGameNumber = 4;
    AdManager& ads = SpawnHoldingBothKinds();
    const auto refusals = CountRaises(ads.InterstitialShowFailed);

    ads.ShowRewarded(reward);
    network.shows.back().opened();
    // The rewarded ad is still open, so the interstitial is refused, with an event and without
    // touching the game count.
    EXPECT_FALSE(ads.ShowInterstitial());
    EXPECT_EQ(*refusals, 1);
    EXPECT_EQ(counters.adPlayGameNumber, 4);

    network.shows.back().closed();
    // Still the first request: the refusal did not use up the interstitial that was loaded.
    EXPECT_EQ(network.interstitialRequests.size(), 1u);
    EXPECT_TRUE(ads.ShowInterstitial());
    network.shows.back().opened();
    EXPECT_EQ(counters.adPlayGameNumber, 0);
}

TEST_F(AdManagerTest, AShowRefusedDuringTheCallFailsOnlyAfterTheCallerHasHeardWhy) {
    AdManager& ads = SpawnHoldingBothKinds();
    // Makes the network report the failure from inside the call that shows the ad, before that
    // call has returned.
    network.failsShowsAtOnce = "Expired.";
    std::vector<std::string> heard;
    RewardedAdRequest request;
    request.Show({.granted = [&] { heard.emplace_back("granted"); },
                  .closed = [&] { heard.emplace_back("closed"); },
                  .failed = [&](const std::string& message) { heard.push_back(message); }});
    EXPECT_THAT(heard, ElementsAre("Expired."));
    EXPECT_FALSE(request.IsPending());

    // The ad that was taken is gone: the kind reloads when its retry falls due.
    const double failedAt = clock.Seconds();
    ASSERT_TRUE(RunUntil([&] { return network.rewardedRequests.size() == 2; }, 10));
    EXPECT_EQ(RoundToInt(clock.Seconds() - failedAt), 5);
    network.rewardedRequests.back().succeed("r2");

    // Only the show's own outcome ends it; the request that failed hears no later show.
    ads.RewardedShowFailed.Subscribe([&](const std::string& message) { heard.push_back(message); });
    network.failsShowsAtOnce = "Gone.";
    // The event arrives before the call returns false, so the reason is heard ahead of the result.
    // The earlier request adds no second entry.
    const bool shown = ads.ShowRewarded(reward);
    heard.emplace_back(shown ? "shown" : "not shown");
    EXPECT_THAT(heard, ElementsAre("Expired.", "Gone.", "not shown"));
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdManagerTest, AShowThatThrowsFailsAtOnceAndFreesTheService) {
    AdManager& ads = SpawnHoldingBothKinds();
    const auto failures = CountRaises(ads.RewardedShowFailed);
    network.throws = true;

    EXPECT_FALSE(ads.ShowRewarded(reward));
    EXPECT_EQ(*failures, 1);
    // An exception must not leave a show marked as running, or the other kind would stay blocked.
    EXPECT_TRUE(ads.IsInterstitialAvailable());
}

TEST_F(AdManagerTest, SaysWhichSettingIsMissing) {
    AdManager& ads = SpawnAds(" ", "");
    // A blank key counts as missing and no start went out, so Initialize may be called again once
    // the key is set. The missing zone is reported only after that start succeeds.
    ads.appKey = "key";
    ads.Initialize();
    network.starts.back().succeed("Scripted");

    EXPECT_THAT(log.warnings, ElementsAre("[AdManager] Set the ad network app key in the AdManager settings.",
                                          "[AdManager] Set the rewarded zone ID in the AdManager settings."));
}

TEST_F(AdManagerTest, OutlivesScenesAndIgnoresTheNetworkOnceDestroyed) {
    const Handle<AdManager> ads = SpawnHoldingBothKinds();
    // The new scene brings a manager of its own, which has to give way to the one that came over
    // from the old scene.
    LoadScene([](Node& scene) { scene.AddChild("Second").Add<AdManager>(); });
    ASSERT_EQ(AdManager::Instance, ads);

    ads->ShowRewarded(reward);
    ads->Destroy();
    RunFrames(1);
    // The network still holds the callbacks of a manager that is gone; calling them must neither
    // crash nor pay a reward.
    network.shows.back().rewarded();
    EXPECT_EQ(rewards, 0);
}

TEST_F(WorldTest, ADevelopmentBuildActsOutARewardedAdAndHasNoInterstitials) {
    auto& ads = SpawnWith<AdManager>();
    RunFrames(1);
    std::vector<std::string> steps;
    ads.RewardedOpened.Subscribe([&] { steps.emplace_back("opened"); });
    ads.RewardedGranted.Subscribe([&] { steps.emplace_back("granted"); });
    ads.RewardedClosed.Subscribe([&] { steps.emplace_back("closed"); });

    // The whole show is played inside the call, so the steps are complete when it returns. The
    // caller's reward comes before the granted event.
    EXPECT_TRUE(ads.ShowRewarded([&] { steps.emplace_back("reward"); }));
    EXPECT_THAT(steps, ElementsAre("opened", "reward", "granted", "closed"));
    EXPECT_FALSE(ads.ShowInterstitial());
    EXPECT_EQ(log.warnings.front(), "[AdManager] Network ads require an Android device build.");
}

}  // namespace
