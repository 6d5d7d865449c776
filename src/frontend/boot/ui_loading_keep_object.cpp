/*
 * Moves nodes under its own node, listing each once, and destroys them together.
 */
#include "frontend/boot/ui_loading_keep_object.h"

void UILoadingKeepObject::OnWake() {
    if (!Instance) Instance = this;
}

void UILoadingKeepObject::AddKeepObject(Handle<Node> object) {
    if (!object) return;
    if (std::ranges::find(keepObjects, object) == keepObjects.end()) keepObjects.push_back(object);
    object->SetParent(&GetNode());
}

void UILoadingKeepObject::RemoveKeepObject() {
    // Empties the list before destroying, and skips handles that have become null.
    for (const Handle<Node>& object : std::exchange(keepObjects, {})) {
        if (object) object->Destroy();
    }
}
