/*
 * Plays the fortress round's windows and its missile through scripted input, then checks
 * magazines, coins, the time scale and what stands on the screen. One helper drops a missile by
 * touch, and another builds on it to use up the magazines until the offer stands over a frozen
 * round. Tests that need a still arena begin with StartQuietRound; the one in which the hero is
 * overrun starts a plain round, so that its waves come.
 */
#include "content/data/game_data.h"
#include "content/fortress/arena/enemies.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/score_system.h"
#include "playthroughs/round_test.h"

namespace {

class RoundScreensPlaythrough : public RoundTest {
protected:
    /// Drags from the missile button through the points, and lets go at the last.
    void DragMissile(std::initializer_list<Vec2> path) {
        // The path needs at least one point, because the finger lifts at its last element. A path
        // that ends on the button again is a missile brought back.
        driver->Touch(PointerEvent::Kind::Down, driver->FindTouchPoint("Missile Button").value());
        for (const Vec2& point : path) driver->Touch(PointerEvent::Kind::Move, point);
        driver->Touch(PointerEvent::Kind::Up, *std::rbegin(path));
        Play("wait 2");
    }

    // Missiles take the magazines down towards one, and shots empty what is left. Both loops stop
    // after ten turns, so a count that does not fall ends at the check for frozen time instead of
    // hanging. A failed ASSERT here leaves this helper, while the calling test goes on.
    void RunDry() {
        for (int strikes = 0; strikes < 10 && Magazine().MagazineNumber() > 1; ++strikes) DragMissile({{540, 1100}});
        for (int shots = 0; shots < 10 && !IsVisible("Pay"); ++shots) Play("tap Shoot\nwait 1.5");
        ASSERT_EQ(Time().scale, 0);
    }
};

TEST_F(RoundScreensPlaythrough, AMissileKillsWhereItIsDroppedAndCostsNothingWhenBroughtBack) {
    StartQuietRound(/*earlierPlays=*/0);
    constexpr Vec3 spot{2, 0, -25};
    // The enemy has to stand still, or the screen point worked out below would no longer lie on it
    // at the second drop.
    Data().prefabs.GetPrefab(enemies::weak).Create(spot).Get<EnemyPathfindingMoverFortress>().ai->isStopped = true;
    const Vec2 onScreen(Camera::Main()->WorldToScreenPoint(spot));
    const int before = Magazine().MagazineNumber();

    DragMissile({onScreen, driver->FindTouchPoint("Missile Button").value()});
    EXPECT_EQ(Magazine().MagazineNumber(), before);
    EXPECT_EQ(ScoreSystem::instance->Score(), 0);

    DragMissile({onScreen});
    // A strike costs half of the magazines beyond the loaded one, rounded down: of 5, 4 are spare,
    // 2 go and 3 remain. The loaded bullets stay untouched.
    EXPECT_EQ(Magazine().MagazineNumber(), before - (before - 1) / 2);
    EXPECT_GT(ScoreSystem::instance->Score(), 0);
    EXPECT_EQ(Magazine().BulletNumber(), Magazine().bulletPerMag);
}

TEST_F(RoundScreensPlaythrough, ADryHeroGoesOnByCoinsThenByAnAd) {
    StartQuietRound(/*earlierPlays=*/0);
    const int full = Magazine().MaxMagazineNumber();
    // A refill costs 100 coins for each magazine, so with 5 magazines 530 coins become 30. That
    // remainder cannot buy another refill, so the second tap on Pay must leave the offer open for
    // the ad.
    Data().coins.SetValue(full * 100 + 30);
    RunDry();
    ExpectLabelsFit();
    Play("tap Pay\nuntil visible Pause\nwait 3");
    EXPECT_EQ(Magazine().MagazineNumber(), full);
    EXPECT_EQ(Data().coins.Value(), 30);

    RunDry();
    Play("tap Pay\nwait 2\ntap \"Watch Ad\"\nuntil visible Pause\nwait 3");
    EXPECT_EQ(Magazine().MagazineNumber(), 1);
    EXPECT_EQ(Magazine().BulletNumber(), Magazine().bulletPerMag);
    EXPECT_EQ(Data().coins.Value(), 30);
}

TEST_F(RoundScreensPlaythrough, AHeroWhoDeclinesTheOfferHasNothingToPressUntilHeIsOverrun) {
    Launch();
    Play("start Sniper Easy\ntap Continue\nwait 1");
    RunDry();
    Play("tap Offer/Panel/Close\nwait 1");
    EXPECT_EQ(Time().scale, 1);
    // Each also holds for an empty list, so a screen with no elements passes too.
    EXPECT_THAT(driver->VisibleElements(), testing::Each(testing::Field(&UIElement::pressable, false)));

    Play("until visible Exit\nwait 3");
    ExpectLabelsFit();
    Play("tap Exit\nuntil scene Main Menu");
}

TEST_F(RoundScreensPlaythrough, ThePlayerPausesChangesSettingsGoesOnWithTheOtherThumbAndLeaves) {
    StartQuietRound(/*earlierPlays=*/0);
    EXPECT_FALSE(IsVisible("Scope"));
    Play("tap Pause\nwait 0.5");
    // Now() follows the scaled clock, so it must read the same after all the waits in the menu.
    const double pausedAt = Time().Now();
    const float loudness = Service<AudioMixer>().Volume("MusicVolume");
    Play("tap Settings\nwait 0.5\ntap Music/Slider\ntap Symbols/Slider");
    ExpectLabelsFit();
    Play("tap \"Settings Window/Panel/Close\"\nwait 0.5");
    EXPECT_EQ(Time().Now(), pausedAt);
    EXPECT_LT(Service<AudioMixer>().Volume("MusicVolume"), loudness);

    Play("tap Resume\nwait 0.5");
    EXPECT_TRUE(IsVisible("Scope"));
    EXPECT_LT(driver->FindTouchPoint("Missile Button").value().x, 540);
    // The press lands left of the middle at 540, so the missile button must cross to the right.
    // The same press also fires, which is the one bullet missing below.
    Play("down 200 1200\nup 200 1200\nwait 0.5");
    EXPECT_GT(driver->FindTouchPoint("Missile Button").value().x, 540);
    EXPECT_EQ(Magazine().BulletNumber(), Magazine().bulletPerMag - 1);

    Play("tap Pause\nwait 0.5\ntap Exit\nuntil scene Main Menu");
    // The pause set the scale to 0, and leaving from it has to put it back, or the menu would
    // inherit a stopped clock.
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(RoundScreensPlaythrough, EscapePausesClosesTheSettingsResumesAndTheFirstShotAfterCounts) {
    StartQuietRound(/*earlierPlays=*/0);
    const auto escape = [&](double then) { Play(fmt::format("key down Escape\nkey up Escape\nwait {}", then)); };
    escape(0.5);
    EXPECT_EQ(Time().scale, 0);
    Play("tap Settings\nwait 0.5");
    escape(0.5);
    EXPECT_FALSE(IsVisible("Settings Window/Panel/Close"));
    EXPECT_EQ(Time().scale, 0);

    // The window is still on its way out when the player fires.
    escape(0.15);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_TRUE(IsVisible("Resume"));
    Play("tap Shoot\nwait 0.5");
    EXPECT_EQ(Magazine().BulletNumber(), Magazine().bulletPerMag - 1);

    // An offer over the round is the topmost window.
    Magazine().TrySpendMagazines(Magazine().MagazineNumber() - 1);
    // One bullet is gone already, so the count starts at 1: a magazine of 5 needs 4 more taps.
    for (int i = 1; i < Magazine().bulletPerMag; ++i) Play("tap Shoot\nwait 1.5");
    GameplayManager::Instance->OpenNoBullet();
    Play("wait 1");
    escape(1);
    EXPECT_FALSE(IsVisible("Pay"));
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(RoundScreensPlaythrough, AnOfferThatOpensBehindThePauseMenuCanStillBeTaken) {
    StartQuietRound(/*earlierPlays=*/0);
    Magazine().TrySpendMagazines(Magazine().MagazineNumber() - 1);
    for (int i = 0; i < Magazine().bulletPerMag; ++i) Play("tap Shoot\nwait 1.5");
    Play("tap Pause\nwait 0.5");
    // The pause menu is open already, so both windows want the round stopped. Resume has to leave
    // the offer within reach, and time must run again once the ad is through.
    GameplayManager::Instance->OpenNoBullet();
    Play("tap Resume\nwait 0.5\ntap \"Watch Ad\"\nuntil visible Pause");
    EXPECT_EQ(Time().scale, 1);
}

}  // namespace
