#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/node.h"

/// A scene change under way.
class SceneLoad {
public:
    static constexpr float readyProgress = 0.9f;

    /// While off, the load stops at `readyProgress` and the old scene stays.
    bool allowActivation = true;

    float Progress() const { return progress; }
    /// The new scene has woken.
    bool IsDone() const { return progress >= 1; }

private:
    friend class Scenes;
    std::string name;
    float progress = 0;
};

/// The scenes that exist, and the changes between them. A change happens between two frames.
class Scenes {
public:
    /// Raised after a scene has woken and before its first frame.
    Event<const std::string&> Loaded;

    /// A scene is a template for the top of the tree. Registering a name again replaces it.
    void Register(std::string name, Template build) { templates[std::move(name)] = std::move(build); }
    bool Exists(std::string_view name) const { return templates.contains(name); }

    /// Changes before the next frame, dropping any load under way. An unknown name is logged as an error.
    void Load(std::string_view name);
    /// Changes a few frames later, after any load asked for earlier. An unknown name is logged, and gives none.
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    const std::string& ActiveName() const { return activeName; }

private:
    friend class World;
    void Advance();

    std::map<std::string, Template, std::less<>> templates;
    std::deque<std::shared_ptr<SceneLoad>> loads;
    std::string activeName;
};
