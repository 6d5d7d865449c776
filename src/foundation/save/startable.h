#pragma once

/// A data asset that the bootstrap starts once a launch.
class IStartable {
public:
    virtual ~IStartable() = default;

    virtual void Initialize() = 0;
};
