#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/system.h"

/// Opens links outside the game. This class itself only logs them.
class UrlOpener : public System {
public:
    virtual void Open(const std::string& url) { Log::Info("Link: {}", url); }
};
