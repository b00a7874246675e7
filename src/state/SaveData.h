#pragma once
// The in-memory mirror of the user's server-side state: the profile, the action-point base, event
// points, the server time and the login-term log.

#include "state/DateTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class SaveLoginTermSendLog;
class SaveUser;

/// Main thread only. Records are shared: replacing one puts a new object in its place.
class SaveData {
public:
    static bool& AgreementFlg();
    static bool& IsLoginBonus();
    static SaveLoginTermSendLog& LoginTermSendLog();
    /// Never null.
    static std::shared_ptr<SaveUser>& User();
    static int32_t& LocalActionPoint();
    /// The server time of the latest successful response; none until the first one.
    static std::optional<DateTime>& ServerTime();
    /// Event point totals by event period id.
    static std::map<int32_t, int32_t>& QuestPoints();

    /// The profile becomes the empty one and the login bonus is no longer waiting; nothing else changes.
    static void Clear();
    /// Tests only: every member back to its value at program start.
    static void Reset();

    /// 0 for a period never stored.
    static int32_t GetQuestPoint(int32_t eventPeriodId);
    static void SetQuestPoint(int32_t eventPeriodId, int32_t point);
    /// A text that is not a decimal number changes nothing.
    static void SetQuestPoint(int32_t eventPeriodId, const std::string& point);

    /// The action-point maximum of the user's rank; 0 without a rank table, at rank 0 or for an unknown rank.
    static int32_t GetMaxAp();
    /// The settled base plus the points regained since, truncated toward zero.
    static int32_t GetCurrentAp(DateTime now);
};
