#include "modes/football/ai/football_defence_slots.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

Vec3 FootballDefenceSlots::MarkLanePoint(Vec3 holder, Vec3 receiver) const {
    return {};
}
Vec3 FootballDefenceSlots::MidfieldSlot(Vec3 holder, int index) const {
    return {};
}
Vec3 FootballDefenceSlots::WideCoverSlot(Vec3 holder, int index) const {
    return {};
}
Vec3 FootballDefenceSlots::DefensiveFormationAnchor(Vec3 holder) const {
    return {};
}
