#pragma once

#include "foundation/variables/variable_so.h"

/// A balance, which nothing spends below zero: one that a damaged file stores below it loads as zero.
class BalanceSO final : public IntSO {
public:
    using IntSO::IntSO;

protected:
    void Loading() override;
};
