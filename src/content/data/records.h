#pragma once

#include "foundation/variables/variable_so.h"

/// The bests of one kind of round. The accuracy and the distance are those of the round with the most kills.
struct Records {
    explicit Records(const std::string& owner)
        : score(owner + ".MaxScore"),
          kills(owner + ".MaxKill"),
          accuracy(owner + ".MaxKillAccuracy"),
          killsInARow(owner + ".MaxKillInARow"),
          distance(owner + ".MaxKillDistance") {}

    IntSO score;
    IntSO kills;
    IntSO accuracy;  // per cent
    IntSO killsInARow;
    IntSO distance;  // metres, the mean of the round

    std::vector<IVariableSO*> Variables() { return {&score, &kills, &accuracy, &killsInARow, &distance}; }
};
