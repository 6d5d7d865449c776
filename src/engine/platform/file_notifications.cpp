/*
 * Keeps channels and scheduled notifications in two lists that mirror a JSON file. The constructor
 * fills them from the file; registering, scheduling, cancelling and delivering then alter only
 * memory and set `changed`. The start of a frame logs and removes what has fallen due. Its end, or
 * a suspend, writes the whole file if the flag is set, so several changes in one frame cost one
 * write.
 */
#include "engine/platform/file_notifications.h"

#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "engine/storage/json.h"

namespace {

Json ToJson(const NotificationChannel& channel) {
    return Json::Object{{"id", channel.id},
                        {"name", channel.name},
                        {"description", channel.description},
                        {"importance", channel.importance},
                        {"vibrates", channel.vibrates}};
}

NotificationChannel ReadChannel(const Json& json) {
    return {.id = json["id"].AsString(),
            .name = json["name"].AsString(),
            .description = json["description"].AsString(),
            .importance = json["importance"].AsInt(),
            .vibrates = json["vibrates"].AsBool()};
}

// The keys must match those in ReadNotification. The style is stored as a yes or no, so a third
// style would need another form in both places.
Json ToJson(const Notification& notification) {
    return Json::Object{{"id", notification.id},
                        {"channel", notification.channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"smallIcon", notification.smallIcon},
                        {"fireTime", notification.fireTimeUtc.ToRoundTripText()},
                        {"bigText", notification.style == Notification::Style::BigText},
                        {"autoCancel", notification.autoCancel},
                        {"intentData", notification.intentData}};
}

// The time comes in already parsed, because Load drops an entry whose time cannot be read before
// it gets here.
Notification ReadNotification(const Json& json, DateTime fireTime) {
    return {.id = json["id"].AsInt(),
            .channelId = json["channel"].AsString(),
            .title = json["title"].AsString(),
            .text = json["text"].AsString(),
            .smallIcon = json["smallIcon"].AsString(),
            .fireTimeUtc = fireTime,
            .style = json["bigText"].AsBool() ? Notification::Style::BigText : Notification::Style::Plain,
            .autoCancel = json["autoCancel"].AsBool(),
            .intentData = json["intentData"].AsString()};
}

// The inner call picks the overload for a single record, so each Record type needs its own ToJson
// above this one.
template <class Record>
Json ToJson(const std::vector<Record>& records) {
    Json::Array items;
    for (const Record& record : records) items.push_back(ToJson(record));
    return items;
}

}  // namespace

FileNotifications::FileNotifications(std::string path) : path(std::move(path)) {
    // The parameter of the same name has been moved from by now, so `this->` is needed to reach
    // the member.
    RemoveLeftoverTemporaries(this->path);
    Load();
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels.push_back(channel);
    changed = true;
}

void FileNotifications::Schedule(const Notification& notification) {
    // Erasing first keeps ids unique in the list, which a second push of the same id would break.
    CancelScheduled(notification.id);
    scheduled.push_back(notification);
    changed = true;
}

bool FileNotifications::IsScheduled(int id) const {
    return std::ranges::find(scheduled, id, &Notification::id) != scheduled.end();
}

void FileNotifications::CancelScheduled(int id) {
    // `|=` keeps a change noted earlier in the frame when this id is not found.
    changed |= std::erase_if(scheduled, [id](const Notification& notification) { return notification.id == id; }) > 0;
}

void FileNotifications::OnPhase(Phase phase) {
    if (phase == Phase::BeginFrame) DeliverDue();
    if (phase == Phase::EndFrame) SaveChanges();
}

void FileNotifications::Load() {
    // A file that cannot be read or parsed ends as an empty Json, so both loops below find
    // nothing.
    const Json file = Json::Parse(ReadFile(path).value_or("")).value_or(Json());
    for (const Json& channel : file["channels"].Items()) channels.push_back(ReadChannel(channel));
    for (const Json& notification : file["scheduled"].Items()) {
        const auto fireTime = DateTime::Parse(notification["fireTime"].AsString());
        if (fireTime) scheduled.push_back(ReadNotification(notification, *fireTime));
    }
}

void FileNotifications::DeliverDue() {
    const DateTime now = Time().UtcNow();
    // The test also does the delivering: erase_if asks it once for each entry, so each due one is
    // logged once and then removed. Whatever fell due between runs is logged in the first frame.
    const auto deliver = [now](const Notification& notification) {
        if (notification.fireTimeUtc > now) return false;
        Log::Info("Notification {}: {} {}", notification.id, notification.title, notification.text);
        return true;
    };
    changed |= std::erase_if(scheduled, deliver) > 0;
}

void FileNotifications::SaveChanges() {
    // Reads and clears the flag in one step; a frame without changes never touches the file.
    if (!std::exchange(changed, false)) return;
    const Json file = Json::Object{{"channels", ToJson(channels)}, {"scheduled", ToJson(scheduled)}};
    try {
        ReplaceFile(path, file.ToText());
    } catch (const std::exception& error) {
        Log::WarnOnce(fmt::format("The notifications could not be stored: {}", error.what()));
    }
}
