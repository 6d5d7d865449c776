#pragma once

/// A character, as far as the foundation needs to know one.
class IDeadFlag {
public:
    virtual ~IDeadFlag() = default;

    virtual bool IsDead() const = 0;
};
