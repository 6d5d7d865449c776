/*
 * Writes the label only when `Initialize` runs; with neither value set, the text stays unchanged.
 */
#include "frontend/credits/ui_score_element.h"

void UIScoreElement::Initialize() {
    if (intValue) {
        text->text = fmt::format("{}{}{}", preText, intValue->Value(), postText);
    } else if (floatValue) {
        text->text = fmt::format("{}{}{}", preText, floatValue->Value(), postText);
    }
}
