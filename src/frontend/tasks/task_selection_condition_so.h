#pragma once

#include <limits>
#include <vector>

class IntSO;
class UpgradeElementSO;

/// Limits whether a task may be drawn, and how large its target may be.
class TaskSelectionConditionSO {
public:
    static constexpr int unlimited = std::numeric_limits<int>::max();

    virtual ~TaskSelectionConditionSO() = default;

    virtual bool IsAvailable() const = 0;
    /// How much progress can still be made.
    virtual int RemainingProgress() const { return unlimited; }
};

/// Holds once a variable has reached some value.
class IntTaskSelectionConditionSO : public TaskSelectionConditionSO {
public:
    const IntSO* value = nullptr;
    int minimumValue = 1;

    bool IsAvailable() const override;
};

/// Holds while some tracks have levels left to buy.
class UpgradeTaskSelectionConditionSO : public TaskSelectionConditionSO {
public:
    std::vector<const UpgradeElementSO*> upgrades;

    bool IsAvailable() const override { return RemainingProgress() > 0; }
    int RemainingProgress() const override;
};
