#include "content/tank/tank_keys.h"
#include "content/tank/tank_status.h"
#include "engine/render/camera.h"
#include "modes/round/ui_indicator.h"
#include "modes/tank/hud/tank_attack_warning.h"
#include "modes/tank/tank_test.h"

namespace Tulvarin::TankMode::Testing {
namespace {

/// A run under way, with the scene's gauge.
class TankStatusTest : public TankTest {
protected:
    TankStatusTest() {
        Spawn([&](Node& root) { status = AddTankStatus(root, *manager); });
        Play();
        RunFrames(1);
    }

    void HoldGuns(bool on) {
        Service<Input>().Push(Key::LeftControl, on);
        RunFrames(1);
    }

    float PanelScale() const { return status->heatPanel->GetNode().LocalScale().x; }
    std::string HeatText() const { return status->heatLabel->text; }
    Color FillColor() const { return status->heatFill->color; }
    Color IconColor() const { return status->heatIcon->color; }

    Handle<TankUIStatus> status;
};

TEST_F(TankStatusTest, TheGaugeWarmsWithTheGunsAndSwellsRedWhileTheyAreOverheated) {
    EXPECT_EQ(status->heat->Value(), 0);
    EXPECT_EQ(FillColor(), status->normalHeat);
    EXPECT_EQ(HeatText(), "حرارت");

    // Half a second of fire from cold: half way there the fill is orange, and at the end the alarm goes.
    HoldGuns(true);
    ASSERT_TRUE(RunUntil([&] { return Weapons().Heat() >= 0.5f; }, 1));
    EXPECT_THAT(status->heat->Value(), testing::FloatNear(Weapons().Heat(), 1e-6f));
    EXPECT_THAT(FillColor().g, testing::FloatNear(status->warmHeat.g, 0.05f));
    ASSERT_TRUE(RunUntil([&] { return Weapons().Overheated(); }, 1));
    RunFrames(1);
    EXPECT_EQ(HeatText(), "داغ شده!");
    EXPECT_EQ(IconColor(), TankUIStatus::alarmIconTint);
    RunFor(0.3);
    EXPECT_NEAR(PanelScale(), 2, 1e-4f);

    // It stays red as the guns cool, and comes back once they can fire again.
    HoldGuns(false);
    RunFor(1);
    EXPECT_LT(Weapons().Heat(), 0.9f);
    EXPECT_EQ(FillColor(), status->overheated);
    ASSERT_TRUE(RunUntil([&] { return !Weapons().Overheated(); }, 5));
    RunFor(0.3);
    EXPECT_NEAR(PanelScale(), 1, 1e-4f);
    EXPECT_EQ(IconColor(), colors::white);
    EXPECT_EQ(HeatText(), "حرارت");
    EXPECT_EQ(FillColor(), status->normalHeat);
}

TEST_F(TankStatusTest, HiddenOrDisabledMidAlarmItKeepsUpAndComesBackAtRest) {
    HoldGuns(true);
    ASSERT_TRUE(RunUntil([&] { return Weapons().Overheated(); }, 1));
    RunFor(0.1);
    HoldGuns(false);

    // The match hides it with the HUD; it goes on following the guns, so that it is right when it shows again.
    manager->SetGameplayUI(false);
    EXPECT_FALSE(status->canvas->IsEnabled());
    RunFor(0.3);
    EXPECT_NEAR(PanelScale(), 2, 1e-4f);

    status->SetEnabled(false);
    EXPECT_EQ(PanelScale(), 1);
    EXPECT_EQ(IconColor(), colors::white);
    status->SetEnabled(true);
    RunFor(0.3);
    EXPECT_NEAR(PanelScale(), 2, 1e-4f);  // still overheated: the alarm sounds again
    manager->SetGameplayUI(true);
    EXPECT_TRUE(status->canvas->IsEnabled());
}

TEST_F(TankStatusTest, TheHealthBarPalesToRedAndTheNumberIsRoundedUp) {
    for (const auto& [damage, shown, share] :
         {std::tuple{0.0f, "100", 1.0f}, {12.5f, "88", 0.875f}, {0.4f, "88", 0.871f}, {87.0f, "1", 0.001f}}) {
        manager->health->Damage(damage, false, false);
        RunFrames(1);
        EXPECT_EQ(status->healthLabel->text, shown) << damage;
        EXPECT_NEAR(status->healthFill->fillAmount, share, 1e-4f) << damage;
        EXPECT_NEAR(status->healthFill->color.g, share, 1e-4f) << damage;
        EXPECT_EQ(status->healthFill->color.r, 1) << damage;
    }
    manager->health->Damage(50, false, false);
    RunFrames(1);
    EXPECT_EQ(status->healthLabel->text, "0");
    EXPECT_EQ(status->healthFill->fillAmount, 0);
}

/// The camera stands at the origin and looks along +z, over the gauge's marker layer.
class TankAttackWarningTest : public TankStatusTest {
protected:
    TankAttackWarningTest() {
        prefabs.Add(tank_keys::attackWarning, BuildTankAttackWarning, Pooling::On);
        prefabs.Add(
            "Fortress Warning",
            [](Node& marker) {
                AddRect(marker, Centered({80, 80}));
                marker.Add<UIIndicatorEnemyShoot>();
            },
            Pooling::On);
        UIIndicator::Instance->prefab = &prefabs;
        world.CreateNode("Camera").Add<Camera>();
    }

    UIIndicatorEnemyShoot& Warn(const char* key, float seconds) {
        Node& enemy = world.CreateNode("Enemy", {0, 0, 10});
        auto& marker = UIIndicator::Instance->ShowItem(key, enemy.Position(), {}).Get<UIIndicatorEnemyShoot>();
        warning = marker.Initialize(seconds, enemy, {}, &prefabs, key);
        return marker;
    }

    ShotWarning warning;
};

TEST_F(TankAttackWarningTest, AFullRingStaysOverItsEnemyUntilHeHidesItWhereTheFortresssGoesAtOnce) {
    for (const float seconds : {1.0f, 0.0f}) {
        UIIndicatorEnemyShoot& fortress = Warn("Fortress Warning", seconds);
        RunFor(seconds + 0.1);
        EXPECT_TRUE(fortress.IsFinished());
        EXPECT_FALSE(fortress.GetNode().IsActive()) << seconds;

        UIIndicatorEnemyShoot& tank = Warn(tank_keys::attackWarning, seconds);
        ASSERT_TRUE(dynamic_cast<TankAttackWarning*>(&tank));
        RunFor(seconds + 0.5);
        EXPECT_TRUE(tank.IsFinished());
        EXPECT_FALSE(warning.IsShowing());  // its enemy knows to fire
        EXPECT_TRUE(tank.GetNode().IsActive()) << seconds;
        EXPECT_EQ(tank.fillImage->fillAmount, 1);

        warning.Hide();
        warning.Hide();
        EXPECT_FALSE(tank.GetNode().IsActive());
        EXPECT_EQ(&Warn(tank_keys::attackWarning, 2), &tank);  // back in the pool once, and reused from empty
        EXPECT_LT(tank.fillImage->fillAmount, 0.01f);
        EXPECT_FALSE(tank.IsFinished());
        warning.Hide();
    }
}

}  // namespace
}  // namespace Tulvarin::TankMode::Testing
