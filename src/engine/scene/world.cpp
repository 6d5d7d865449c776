/*
 * Runs the game frame by frame, calling components, routines and systems in a fixed order.
 * Destruction has two stages: what is doomed during a frame is destroyed after drawing, and the
 * memory of the dead is freed only once nothing doomed is left. The tree keeps two roots, of which
 * a scene change empties only one.
 */
#include "engine/scene/world.h"

#include "engine/core/type_name.h"

World::World(const TimeSource& timeSource, std::uint64_t seed) : time(timeSource), random(seed) {
    if (current) throw std::logic_error("Only one world can exist at a time.");
    current = this;
    sceneRoot = &Allocate("");
    keptRoot = &Allocate("");
}

World::~World() {
    DestroyAllBelow(*sceneRoot);
    DestroyAllBelow(*keptRoot);
    DestroyAllBelow(*sceneRoot);  // whatever the kept nodes made as they went
    // Last made goes first, so a system can still use the earlier ones in its destructor. It has
    // left both lists by then, and `current` is still set for it.
    while (!systems.empty()) {
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
        std::erase(ordered, last.get());
        std::ranges::replace(services, last.get(), nullptr);
    }
    current = nullptr;
}

void World::Step(const std::function<void()>& draw) {
    scenes.Advance();
    time.BeginFrame();

    RunPhase(Phase::BeginFrame);
    RunPhase(Phase::Interface);
    callbacks.RunFirstFrames();
    while (time.NextFixedStep()) {
        callbacks.RunFixedSteps();
        RunPhase(Phase::FixedStep);
    }
    callbacks.RunFrames();
    routines.ResumeDue(/*endOfFrame=*/false);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    callbacks.RunLateFrames();
    RunPhase(Phase::Effects);

    if (draw) draw();

    // Resumed before the destruction, so that what these routines doom still goes in this frame.
    routines.ResumeDue(/*endOfFrame=*/true);
    DestroyDoomed();
    RunPhase(Phase::EndFrame);
}

void World::NotifyFocus(bool focused) {
    TellComponents([&](Component& component) { component.OnFocus(focused); });
    // Components come first, so what they change on losing focus is there when the systems are
    // suspended. Regaining it concerns the components alone.
    if (!focused) TellSystems(&System::OnSuspend);
}

void World::NotifyPause(bool paused) {
    TellComponents([&](Component& component) { component.OnPause(paused); });
    if (paused) TellSystems(&System::OnSuspend);
}

void World::NotifyQuit() {
    TellComponents([](Component& component) { component.OnQuit(); });
    TellSystems(&System::OnSuspend);
}

System& World::Install(std::size_t slot, std::unique_ptr<System> system) {
    // Slots are numbered across all worlds and never given back, so the list only grows. Filling a
    // slot again redirects `Service<T>`, while the earlier system lives on and is still called.
    services.resize(serviceSlots);
    services[slot] = system.get();
    const SystemOrder order = system->Order();
    // Goes behind its equals. If Audio is being called at place 1 of Input, Audio, Others, a new
    // Input lands at 1 and `telling` moves to 2, or Audio would be called twice. A new Haptics
    // lands at 2 and is called next.
    const auto place = std::ranges::upper_bound(ordered, order, {}, &System::Order);
    // One made while the systems are being called takes its turn in the same round if it comes later.
    if (telling && static_cast<std::size_t>(place - ordered.begin()) <= *telling) ++*telling;
    ordered.insert(place, system.get());
    return *systems.emplace_back(std::move(system));
}

void World::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(fmt::format("The world has been given no {}.", TypeName(type)));
}

Node& World::Allocate(std::string name) {
    // The id is the node's index in `nodes`: with three slots and none free, the new one is 3. The
    // id freed last is reused first.
    if (freeIds.empty()) {
        freeIds.push_back(static_cast<int>(nodes.size()));
        nodes.emplace_back();
    }
    const int id = freeIds.back();
    freeIds.pop_back();
    nodes[id].reset(new Node(id, std::move(name)));
    return *nodes[id];
}

void World::ClearScene() {
    DestroyAllBelow(*sceneRoot);
    TellSystems(&System::OnSceneChange);
}

void World::BuildScene(const Template& build) {
    // Should the template throw, what it has built so far still wakes.
    sceneRoot->Build([&](Node& scene) { RunGuarded([&] { build(scene); }); });
}

void World::DestroyAllBelow(Node& root) {
    // All are disabled before any is destroyed, so no `OnDisable` meets a half-dismantled scene.
    root.SetActive(false);
    while (!root.children.empty()) root.children.back()->DestroyNow();
    // The root outlives its children and serves the next scene, so it is switched on again.
    root.SetActive(true);
    DestroyDoomed();
}

void World::DestroyDoomed() {
    const auto destroyAll = [](auto& doomed) {
        // By index, since destroying one may doom more and move the list. A handle is empty if its
        // target has already gone, for instance when it was doomed twice.
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            if (auto* target = doomed[i].Get()) target->DestroyNow();
        }
        doomed.clear();
    };
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        destroyAll(doomedComponents);
        destroyAll(doomedNodes);
    }

    // Ended routines go before the components, because freeing a coroutine destroys its locals,
    // which may refer to one.
    routines.Sweep();
    deadComponents.clear();
    // An id is free only once its node's memory is. `NodeCount` stays right meanwhile: 10 slots, 2
    // free and 3 dead give 5, and so do 5 free and none dead.
    for (int id : deadNodes) {
        nodes[id].reset();
        freeIds.push_back(id);
    }
    deadNodes.clear();
}

void World::RunPhase(Phase phase) {
    TellSystems([phase](System& system) { system.OnPhase(phase); });
}

void World::TellSystems(void (System::*callback)()) {
    TellSystems([callback](System& system) { (system.*callback)(); });
}

void World::TellSystems(const std::function<void(System&)>& tell) {
    // By place, not by iterator: a system may call another into being.
    for (telling = 0; *telling < ordered.size(); ++*telling) RunGuarded([&] { tell(*ordered[*telling]); });
    // Empty between rounds, which tells `Install` that there is no place to keep.
    telling.reset();
}

void World::TellComponents(const std::function<void(Component&)>& tell) {
    // The handles are gathered beforehand, so a component made during the calls is not told, and
    // one destroyed during them is skipped.
    for (const auto& component : FindAll<Component>()) {
        if (component && component->woken) RunGuarded([&] { tell(*component); });
    }
}
