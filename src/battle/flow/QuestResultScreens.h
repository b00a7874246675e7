#pragma once
// What the battle's endings open of the quest screens: the results popup after a clear and the
// unlock-item popup after a retry's start. Until the quest screens register themselves, a clear goes on
// as if the results' OK were pressed and no unlock popup shows.

#include "net/RewardRecords.h"
#include "state/SeamRegistration.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class MasterItem;

class QuestResultScreens {
public:
    using Action = std::function<void()>;

    /// The results popup's arguments, in its order.
    struct Results {
        bool canFollow = false;
        int32_t followCount = 0;
        std::string friendName;
        int32_t friendRank = 0;
        net::wire::EventPoint eventPoint;
        bool admissionFlag = false;
        int32_t pointRewardCount = 0;
    };

    virtual ~QuestResultScreens() = default;
    /// Opens the results popup; ok runs for its OK (or after the follow-a-friend offer), retry for its
    /// retry.
    virtual void OpenResults(const Results& /*results*/, Action ok, Action /*retry*/) { ok(); }
    /// Whether the open results popup takes input; nothing without one.
    virtual void SetResultsInteractable(bool /*interactable*/) {}
    /// Opens the unlock-item result popup; gone runs once it has disappeared.
    virtual void OpenUnlockItem(const std::shared_ptr<const MasterItem>& /*item*/, int32_t /*count*/, Action gone) {
        gone();
    }
};

/// nullptr restores the default; the screens must outlive their registration.
inline void SetQuestResultScreens(QuestResultScreens* screens) { SeamRegistration<QuestResultScreens>::Set(screens); }
inline QuestResultScreens& GetQuestResultScreens() { return SeamRegistration<QuestResultScreens>::Get(); }
