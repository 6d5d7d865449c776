#include "modes/football/match/football_scoring.h"

#include "foundation/variables/variable_so.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "modes/football/match/football_match_hud.h"
#include "modes/football/match/football_records_so.h"

void FootballScoring::Resolve(bool goal) {
    if (goal) {
        ++m.goals;
        m.points += m.MatchLevel().goalPoints * m.multiplier;
        ++m.multiplier;
        ReportGoalTasks();
        if (m.bestScore && m.points > m.bestScore->Value()) m.bestScore->SetValue(m.points);
        if (m.records) m.records->RecordGoal(m.attackPasses, m.multiplier - 1, m.Now() - m.attackStartedAt);
    } else {
        // Every out, offside and interception counts as the opponent's goal on the scoreboard.
        m.multiplier = 1;
        ++m.conceded;
    }
    m.phase = FootballPhase::Restart;
    m.nextRound = m.restartDelay;
    m.flow.RefreshHUD();
    if (m.matchHUD) m.matchHUD->Celebrate(goal);
    // The last ending of a match gets the full-time whistle instead.
    if (m.remaining > 0 && m.whistle.clip) m.whistle.Play(m);
    if (goal && m.cheer.clip) m.cheer.Play(m);
}

void FootballScoring::ReportGoalTasks() {
    if (!m.tasks) return;
    const int streak = m.multiplier - 1;  // the goals in a row, this one included
    m.tasks->TaskDone(m.goalTasks, 1);
    if (streak % 2 == 0) m.tasks->TaskDone(m.twoGoalTasks, 1);
    if (streak % 3 == 0) m.tasks->TaskDone(m.threeGoalTasks, 1);
    if (streak % 4 == 0) m.tasks->TaskDone(m.fourGoalTasks, 1);
}
