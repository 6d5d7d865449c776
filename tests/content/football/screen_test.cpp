/*
 * Takes the football match from its briefing through play to the results at three portrait screen
 * sizes, checking at each stop that the labels fit. Scores and captions are written straight into
 * the running match's objects instead of being earned by play. If FOOTBALL_SHOTS names a folder,
 * the same run also renders and saves pictures of the stages.
 */
#include "engine/scene/world.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "modes/football/match/football_match_hud.h"
#include "modes/round/ui_end.h"
#include "support/playthrough_test.h"

namespace {

class FootballScreenTest : public PlaythroughTest {
protected:
    // Looked up afresh on each call, since the test launches once for each size; at(0) throws if
    // no Football scene is loaded.
    FootballGameplayManager& Match() { return *World::Current().FindAll<FootballGameplayManager>().at(0); }
    FootballMatchHUD& Hud() { return *Match().matchHUD; }

    /// A goal's card over the match, with a score of three digits' points.
    void ShowAGoal() {
        Hud().SetScore(3, 2);
        Match().pointsText->text = "12500";
        Match().multiplierText->text = "×3";
        Hud().Event("گل! ۳ پاس", 30);
    }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("FOOTBALL_SHOTS")) {
            // The size is part of the name, as in results-540x1200.png, so the three passes do not
            // overwrite one another.
            Play(fmt::format("shot {}/{}-{}x{}.png", folder, name, settings.size.width, settings.size.height));
        }
    }
};

TEST_F(FootballScreenTest, EveryTextFitsFromTheBriefingToTheResults) {
    settings.render = std::getenv("FOOTBALL_SHOTS") != nullptr;
    for (const PixelSize size : {PixelSize{540, 960}, PixelSize{540, 1200}, PixelSize{720, 960}}) {
        settings.size = size;
        settings.dataFolder.clear();
        Launch();
        Play("load Football\n wait 1");
        EXPECT_TRUE(IsVisible("Continue"));
        ExpectLabelsFit();
        Shot("briefing");

        Play("tap Continue\n wait 0.5");
        ShowAGoal();
        Play("wait 0.4");
        ExpectLabelsFit();
        Shot("play");
        Hud().SetScoreSide(false);
        Play("wait 0.1");
        Shot("play-right");

        Hud().ShowFinal(3, 2);
        Match().endPanel->SetActive(true);
        Match().footballEnd->ShowFootballResult(12500, 9000, "پیروزی", "", "۵ گل، ۱۲ پاس");
        Play("wait 4");
        ExpectLabelsFit();
        Shot("results");
    }
}

}  // namespace
