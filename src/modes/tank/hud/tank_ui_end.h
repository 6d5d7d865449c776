#pragma once

#include "modes/round/ui_end.h"

/// The tank's results: the fortress's screen, with a second name where the fortress gives the years, a report of
/// the men and tanks destroyed in its own frame, and a restart that always leads into another run. Fortresses are
/// not in the report: a run that destroyed nothing else shows none.
class TankUIEnd final : public UIEnd {
public:
    static constexpr int nameRedraws = 8;  // at most, for a second name unlike the first

    /// From the wake of the screen until it is disabled.
    static inline Handle<TankUIEnd> Instance;

    /// The run's kills are read from the match in the scene; `killNumber` tells only of bottles.
    void UpdateUI(int killNumber, int score) override;

    /// Empty when there is neither soldier nor tank.
    static std::string FormatTankKills(int soldiers, int tanks);

protected:
    void OnWake() override;
    void OnDisable() override;

private:
    /// Soldiers and tanks of the match; on a daily mission, `killNumber`.
    int FramedKills(int killNumber) const;
    std::string GetTankKill(int killNumber) const;
    std::string GetSecondName(const std::string& first) const;
};
