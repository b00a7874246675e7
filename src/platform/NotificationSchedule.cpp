/*
 * Holds pending notifications in an unsorted list that changes only through calls. Nothing fires
 * by itself: the owner polls TakeDue with its clock's current time and passes on what comes back.
 * The two static helpers keep no state.
 */
#include "platform/NotificationSchedule.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

void NotificationSchedule::Add(ScheduledNotification notification) {
    Cancel(notification.id);
    pending_.push_back(std::move(notification));
}

void NotificationSchedule::Cancel(std::int32_t id) {
    std::erase_if(pending_, [id](const ScheduledNotification& n) { return n.id == id; });
}

std::vector<ScheduledNotification> NotificationSchedule::TakeDue(double now) {
    std::vector<ScheduledNotification> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due > now) {
            ++it;
            continue;
        }
        // Copied before due moves on, so the caller and the sort below see the time it was due. A
        // weekly entry that missed several weeks is returned once.
        due.push_back(*it);
        if (it->weekly) {
            // A week after its time, not after now: a late frame does not shift the schedule.
            while (it->due <= now) it->due += Week;
            ++it;
        } else {
            it = pending_.erase(it);
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
    return due;
}

std::int64_t NotificationSchedule::SecondsUntilWeekly(const std::tm& now, int day, int hour, int minute) {
    const std::int64_t week = static_cast<std::int64_t>(Week);
    const std::int64_t current = ((now.tm_wday * 24LL + now.tm_hour) * 60 + now.tm_min) * 60 + now.tm_sec;
    const std::int64_t target = (((day - 1) * 24LL + hour) * 60 + minute) * 60;
    // The remainder can be negative, hence the added week. From Wednesday 10:00 to day 2 at 9:00:
    // 118800 - 295200 = -176400, plus 604800 gives 428400, or 4 days 23 hours.
    return ((target - current) % week + week) % week;
}

std::string NotificationSchedule::MessageText(const ScheduledNotification& notification) {
    nlohmann::ordered_json userInfo = nlohmann::ordered_json::object();
    for (const auto& [key, value] : notification.userInfo) userInfo[key] = value;
    nlohmann::ordered_json text = {
        {"id", notification.id},
        {"title", notification.title},
        {"message", notification.message},
        {"sound", notification.soundName},
        {"user_info", std::move(userInfo)},
    };
    // Invalid UTF-8 becomes the replacement character; the default handler would throw.
    return text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
