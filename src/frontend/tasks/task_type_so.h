#pragma once

#include <string>
#include <vector>

/// A tag that names one kind of match event. Two tags are the same only if they are the same object.
struct TaskTypeSO {
    std::string info;
};

/// Everything that is true of one event, such as "a kill" and "by an explosion".
using TaskTags = std::vector<const TaskTypeSO*>;
