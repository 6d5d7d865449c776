/*
 * Looks up the node's rectangle on first use and remembers it.
 */
#include "engine/ui/ui_component.h"

UIRect& UIComponent::GetRect() const {
    if (!rect) rect = RectOf(GetNode());
    return *rect;
}
