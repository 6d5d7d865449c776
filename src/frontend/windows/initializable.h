#pragma once

/// Something that a popup window refreshes each time it opens.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void Initialize() = 0;
};
