#pragma once

#include "modes/football/match/football_match_state.h"

class FootballGameplayManager;

/// Who does which job in the defence: the round's roles and back line, the restart's outlet and screen, and the
/// cycle that names the pressers and the marks; the midfield and wide lines are kept manned.
class FootballDefenceAssignments {
public:
    explicit FootballDefenceAssignments(FootballGameplayManager& match) : m(match) {}

    void SetRoundDefence();
    void PlaceRestartOutlet(FootballPlayer& receiver, Vec3 direction);
    void PlaceMidfieldScreen(Vec3 holder);
    void PrepareRestartDefence(Vec3 holder);
    void SetDefensiveShape();
    bool ThreateningOutlet(const FootballPlayer* p, Vec3 holder) const;
    float OutletThreat(const FootballPlayer& p, Vec3 holder) const;
    void RefreshMidfieldAssignments(Vec3 holder);
    void RefreshWideAssignments(Vec3 holder, bool place);
    bool IsMidfieldGuard(const FootballPlayer& player) const;

private:
    FootballGameplayManager& m;
};
