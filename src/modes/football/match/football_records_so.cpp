/*
 * Loads the stored records and replaces each one independently when a goal strictly beats it.
 * Variables that are not set are skipped.
 */
#include "modes/football/match/football_records_so.h"

void FootballRecordsSO::Load() const {
    for (IVariableSO* variable :
         std::initializer_list<IVariableSO*>{mostPasses, fewestPassesToGoal, longestGoalStreak, fastestGoal}) {
        if (variable) variable->Load();
    }
}

void FootballRecordsSO::RecordGoal(int passes, int streak, float seconds) const {
    if (mostPasses && passes > mostPasses->Value()) mostPasses->SetValue(passes);
    // A negative value gives way to any first goal: from −1, a goal after 4 passes stores 4, and a
    // later one after 6 leaves it.
    if (fewestPassesToGoal && (fewestPassesToGoal->Value() < 0 || passes < fewestPassesToGoal->Value())) {
        fewestPassesToGoal->SetValue(passes);
    }
    if (longestGoalStreak && streak > longestGoalStreak->Value()) longestGoalStreak->SetValue(streak);
    // A goal timed at no time at all tells nothing of speed.
    if (fastestGoal && seconds > 0 && (fastestGoal->Value() <= 0 || seconds < fastestGoal->Value())) {
        fastestGoal->SetValue(seconds);
    }
}

void FootballProgress::OnWake() {
    for (IntSO* value : savedValues) {
        if (value) value->Load();
    }
}
