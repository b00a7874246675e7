#pragma once
// Local notifications waiting for their time, by the seconds of one clock the caller chooses.

#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct ScheduledNotification {
    std::int32_t id = 0;
    std::string title;
    std::string message;
    std::string soundName;
    std::vector<std::pair<std::string, std::string>> userInfo;
    double due = 0;     // seconds on the schedule's clock
    bool weekly = false;
};

class NotificationSchedule {
public:
    static constexpr double Week = 7 * 24 * 60 * 60;

    /// Replaces a notification of the same id.
    void Add(ScheduledNotification notification);
    void Cancel(std::int32_t id);
    void CancelAll() { pending_.clear(); }
    std::size_t Size() const { return pending_.size(); }

    /// The notifications due at `now`, earliest first. Single ones leave the schedule; weekly ones
    /// come back a week after their time.
    std::vector<ScheduledNotification> TakeDue(double now);

    /// Seconds from the local time `now` to the next moment at day (Sunday 1 to Saturday 7), hour and
    /// minute; 0 when that is now, less than a week otherwise.
    static std::int64_t SecondsUntilWeekly(const std::tm& now, int day, int hour, int minute);
    /// The text the receiver gets: compact JSON with "id", "title", "message", "sound" and the
    /// object "user_info".
    static std::string MessageText(const ScheduledNotification& notification);

private:
    std::vector<ScheduledNotification> pending_;
};

}  // namespace platform
