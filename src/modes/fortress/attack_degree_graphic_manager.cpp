/*
 * Hides all the markings, then shows the one at the difficulty's numeric value, so the array must
 * keep the enum's order; a value beyond it shows none.
 */
#include "modes/fortress/attack_degree_graphic_manager.h"

void AttackDegreeGraphicManager::Initialize(GameDifficultyType difficulty) const {
    const std::array graphics{attackGraphics60Degree, attackGraphics120Degree, attackGraphics180Degree,
                              attackGraphics360Degree};
    for (const auto& graphic : graphics) {
        if (graphic) graphic->SetActive(false);
    }
    const auto chosen = static_cast<std::size_t>(difficulty);
    if (chosen < graphics.size() && graphics[chosen]) graphics[chosen]->SetActive(true);
}
