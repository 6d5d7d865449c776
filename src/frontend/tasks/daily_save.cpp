/*
 * Converts one day's tasks between stored JSON text and typed slots. Parse turns down a bad save
 * as a whole, so the caller gets the full day or nothing. A task's place in the array is its slot,
 * and an empty id marks a slot without a task.
 */
#include "frontend/tasks/daily_save.h"

#include <algorithm>

#include "engine/storage/json.h"

std::optional<DailySave> DailySave::Parse(std::string_view text) {
    const Json json = Json::Parse(text).value_or(Json());
    DailySave save{.day = json["day"].AsString()};
    const auto entries = json["tasks"].Items();
    if (json["version"].AsInt() != SaveVersion || entries.size() != save.tasks.size()) return std::nullopt;

    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        const Json& entry = entries[slot];
        const TaskSave task{.id = entry["id"].AsString(),
                            .target = entry["target"].AsInt(),
                            .progress = entry["progress"].AsInt(),
                            .reward = entry["reward"].AsInt(),
                            .claimed = entry["claimed"].AsBool()};
        // An empty slot must skip the checks below, since it is stored with a target of 0.
        if (task.id.empty()) continue;
        // Slots not yet read still have empty ids and this id is not empty, so a match means an
        // earlier slot holds it.
        const bool isRepeated = std::ranges::find(save.tasks, task.id, &TaskSave::id) != save.tasks.end();
        if (task.target <= 0 || isRepeated) return std::nullopt;
        save.tasks[slot] = task;
    }
    return save;
}

std::string DailySave::ToText() const {
    Json::Array entries;
    for (const TaskSave& task : tasks) {
        entries.emplace_back(Json::Object{{"id", task.id},
                                          {"target", task.target},
                                          {"progress", task.progress},
                                          {"reward", task.reward},
                                          {"claimed", task.claimed}});
    }
    return Json(Json::Object{{"version", SaveVersion}, {"day", day}, {"tasks", entries}}).ToText();
}
