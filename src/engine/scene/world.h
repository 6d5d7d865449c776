#pragma once

#include <optional>

#include "engine/math/random.h"
#include "engine/scene/callback_lists.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/system.h"

/// One run of the game: the tree of nodes, the clocks, the scenes and the systems. One exists at a time.
class World {
public:
    static constexpr float screenWidth = 1080;

    explicit World(const TimeSource& timeSource, std::uint64_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current; }

    GameTime time;
    Random random;  // the generator that the rules share; what only changes the picture or the sound has its own
    Scenes scenes;
    Vec2 screenSize{screenWidth, 1920};  // screen units, origin at the bottom left; the height follows the window

    /// Runs one frame. `draw`, if given, is called after the late frames and must change nothing in the world.
    void Step(const std::function<void()>& draw = {});

    // What the application tells the game, between frames.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Asks the application to close after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// Builds a template at the top of the scene. The tree has woken when this returns.
    Node& Instantiate(std::string name, const Template& build, Vec3 position = {}, Quat rotation = {}) {
        return sceneRoot->Instantiate(std::move(name), build, position, rotation);
    }
    /// An empty node at the top of the scene.
    Node& CreateNode(std::string name, Vec3 position = {}) { return sceneRoot->AddChild(std::move(name), position); }

    // The nameless parents of the scene's nodes and of the kept ones. Neither can be moved.
    Node& SceneRoot() const { return *sceneRoot; }
    Node& KeptRoot() const { return *keptRoot; }
    int NodeCount() const { return static_cast<int>(nodes.size() - freeIds.size() - deadNodes.size()); }

    /// Calls `visit(Node&)` for every active node, parents first. It must not move or destroy any at once.
    template <class Visitor>
    void VisitActive(Visitor&& visit) const {
        for (const Node* root : {sceneRoot, keptRoot}) VisitActiveBelow(*root, visit);
    }

    /// Every T on an active node. It walks the whole tree, so it is not for every frame.
    template <class T>
    std::vector<Handle<T>> FindAll() const {
        std::vector<Handle<T>> all;
        VisitActive([&](const Node& node) { node.CollectInto(all); });
        return all;
    }

    /// The world's one T, made on first use if it has a default constructor.
    template <std::derived_from<System> T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        if constexpr (std::default_initializable<T>) {
            return Provide<T>();
        } else {
            ThrowMissingService(typeid(T));
        }
    }

    template <std::derived_from<System> T>
    T* FindService() const {
        const std::size_t slot = ServiceSlot<T>();
        return slot < services.size() ? static_cast<T*>(services[slot]) : nullptr;
    }

    /// Makes the `Implementation` that `Service<T>` answers with from now on.
    template <std::derived_from<System> T, std::derived_from<T> Implementation = T, class... Args>
    Implementation& Provide(Args&&... args) {
        return static_cast<Implementation&>(
            Install(ServiceSlot<T>(), std::make_unique<Implementation>(std::forward<Args>(args)...)));
    }

private:
    friend class Component;
    friend class Node;
    friend class Scenes;

    template <class T>
    static std::size_t ServiceSlot() {
        static const std::size_t slot = serviceSlots++;
        return slot;
    }
    System& Install(std::size_t slot, std::unique_ptr<System> system);
    [[noreturn]] static void ThrowMissingService(const std::type_info& type);

    template <class Visitor>
    static void VisitActiveBelow(const Node& node, Visitor& visit) {
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (!node.children[i]->active) continue;
            visit(*node.children[i]);
            VisitActiveBelow(*node.children[i], visit);
        }
    }

    Node& Allocate(std::string name);
    void ClearScene();
    void BuildScene(const Template& build);
    void DestroyAllBelow(Node& root);
    void DestroyDoomed();
    void RunPhase(Phase phase);
    void TellSystems(void (System::*callback)());
    void TellSystems(const std::function<void(System&)>& tell);
    void TellComponents(const std::function<void(Component&)>& tell);

    static inline World* current = nullptr;
    static inline std::size_t serviceSlots = 0;

    std::vector<std::unique_ptr<System>> systems;  // in the order they were made
    std::vector<System*> ordered;                  // in their `SystemOrder`
    std::optional<std::size_t> telling;            // the place in `ordered` of the one being called
    std::vector<System*> services;                 // by slot

    std::vector<std::unique_ptr<Node>> nodes;  // by id
    std::vector<int> freeIds;
    Node* sceneRoot = nullptr;
    Node* keptRoot = nullptr;

    CallbackLists callbacks;
    RoutineScheduler routines;
    std::vector<Component*> switching;

    // The doomed are destroyed at the end of the frame; the dead have been, and only their memory is left.
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<int> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;

    bool quitRequested = false;
};

inline GameTime& Time() {
    return World::Current().time;
}

inline Random& Rng() {
    return World::Current().random;
}

inline Vec2 ScreenSize() {
    return World::Current().screenSize;
}

template <std::derived_from<System> T>
T& Service() {
    return World::Current().Service<T>();
}
