#pragma once

#include "engine/scene/node.h"

/// One template of the registry, with the objects made from it and, if it keeps a pool, those waiting for reuse.
class GamePrefab {
public:
    std::string name;                      // what callers ask the registry for
    bool usePool = false;                  // released objects are deactivated and reused, not destroyed
    bool destroyAllInLevelChange = false;  // a soft reset releases all its objects
    std::string prefabName;                // the template's name in `Resources`

    /// A reused object is placed before it is activated.
    Node& Create(Vec3 position, Quat rotation = {});
    /// Made at the parent's world pose, which then becomes its local pose below that parent.
    Node& Create(Node& parent);
    /// Releases an object, whichever template it came from.
    void Destroy(Handle<Node> object);
    /// A full reset forgets and destroys every object.
    void ResetList(bool full);

private:
    Node* TakeAvailable();

    std::vector<Handle<Node>> allObjects;
    std::vector<Handle<Node>> availableObjects;
};
