#pragma once

#include "engine/scene/node.h"

/// Part of the loading overlay: holds objects of the old scene, such as its music, until the overlay closes.
class UILoadingKeepObject : public Component {
public:
    static inline Handle<UILoadingKeepObject> Instance;

    void AddKeepObject(Handle<Node> object);
    /// Destroys all that it holds.
    void RemoveKeepObject();

protected:
    void OnWake() override;

private:
    std::vector<Handle<Node>> keepObjects;
};
