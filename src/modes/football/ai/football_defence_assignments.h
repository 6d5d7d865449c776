#pragma once

#include <array>
#include <optional>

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
    /// What a role's template gives a player: its role, and its pace when the template builds a footballer.
    struct RoleTuning {
        FootballPlayer::Role role;
        std::optional<float> speed;
    };

    void RollTougherDefence();
    const std::array<RoleTuning, 3>& RoleTunings();
    RoleTuning ReadTemplate(const Template& build, FootballPlayer::Role fallback);
    void ChoosePressers(Vec3 holder, const std::vector<PlayerHandle>& previous);
    std::vector<PlayerHandle> Threats(Vec3 holder) const;
    bool FreeToMark(const FootballPlayer& p) const;
    /// The opponents' outfield players that stand and belong to none of the three lines.
    std::vector<PlayerHandle> FreeOutfield() const;
    int MidfieldCount() const;
    bool LineHolds(const std::vector<PlayerHandle>& line, int count, Vec3 anchor, Vec3 holder) const;

    FootballGameplayManager& m;
    std::optional<std::array<RoleTuning, 3>> roleTunings;  // read from the templates once a match
};
