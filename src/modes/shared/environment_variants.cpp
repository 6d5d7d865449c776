#include "modes/shared/environment_variants.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace {

/// The set entries, each at its first place.
std::vector<Node*> Distinct(std::span<const Handle<Node>> objects) {
    std::vector<Node*> distinct;
    for (const Handle<Node>& object : objects) {
        if (object && std::ranges::find(distinct, object.Get()) == distinct.end()) distinct.push_back(object.Get());
    }
    return distinct;
}

/// A counter left by a longer list, or one that ran below zero, still names a variant.
int InTurn(int stored, int count) {
    return std::abs(stored % count);
}

}  // namespace

std::string EnvironmentVariantKey(std::string_view category) {
    // A scene is known to the world by the name it was registered under, which is its path.
    std::string key{environmentKeyPrefix};
    key += World::Current().scenes.ActiveName();
    key += '.';
    key += category;
    return key;
}

int SelectEnvironmentVariant(std::span<const Handle<Node>> objects, bool random, std::string_view category) {
    const std::vector<Node*> distinct = Distinct(objects);
    if (distinct.empty()) return -1;
    const int count = static_cast<int>(distinct.size());
    const std::string key = EnvironmentVariantKey(category);

    const int chosen = random ? Rng().Index(distinct.size()) : InTurn(Prefs().GetInt(key, 0), count);
    for (Node* variant : distinct) variant->SetActive(false);
    distinct[chosen]->SetActive(true);

    if (!random) {
        Prefs().SetInt(key, (chosen + 1) % count);
        Prefs().Save();
    }
    const auto first =
        std::ranges::find_if(objects, [&](const Handle<Node>& object) { return object.Get() == distinct[chosen]; });
    return static_cast<int>(first - objects.begin());
}

std::vector<Handle<Node>> ChildVariants(const Handle<Node>& root) {
    std::vector<Handle<Node>> children;
    if (root) {
        for (Node* child : root->Children()) children.emplace_back(child);
    }
    return children;
}
