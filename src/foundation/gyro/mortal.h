#pragma once

/// A character, as far as the foundation needs to know one.
class IMortal {
public:
    virtual ~IMortal() = default;

    virtual bool IsDead() const = 0;
};
