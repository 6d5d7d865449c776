/*
 * Runs the plain integer load, then raises a negative result to zero: a stored -5 loads as 0.
 */
#include "foundation/variables/balance_so.h"

#include <algorithm>

void BalanceSO::Loading() {
    IntSO::Loading();
    value = std::max(value, 0);
}
