#pragma once

#include <map>

#include "engine/scene/node.h"
#include "engine/scene/system.h"

/// The application's templates by name.
class Resources final : public System {
public:
    void Register(std::string name, Template build) { templates[std::move(name)] = std::move(build); }

    /// Throws for a name that was never registered.
    const Template& Load(const std::string& name) const {
        const auto entry = templates.find(name);
        if (entry == templates.end()) throw std::out_of_range("There is no template named \"" + name + "\".");
        return entry->second;
    }

private:
    std::map<std::string, Template> templates;
};
