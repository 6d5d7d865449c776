/*
 * Picks the largest usable sample count, whatever the order of the list: asking 6 of 8, 2 and 4
 * gives 4.
 */
#include "engine/render/sample_count.h"

int ChooseSampleCount(int asked, std::span<const int> supported) {
    int chosen = 0;
    for (const int count : supported) {
        if (count > 1 && count <= asked && count > chosen) chosen = count;
    }
    return chosen;
}
