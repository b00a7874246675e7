#pragma once
// What the server notices need of the present records and of the exchange master rows, which the
// state and the master data own. Until those register themselves at start-up, a notice empties the
// list of not-received presents without refilling it, and no exchange exists.

#include "content/ExchangeType.h"
#include "net/RewardRecords.h"
#include "state/SaveData.h"
#include "state/SeamRegistration.h"

#include <cstdint>
#include <vector>

struct ExchangeRow {
    int32_t id = 0;
    ExchangeType type{};
};

class NoticeTargets {
public:
    virtual ~NoticeTargets() = default;
    /// Empties SaveData::NotReceivedPresentList and refills it from the records, in order.
    virtual void OverwriteNotReceivedPresentList(const net::wire::List<net::wire::UserPresent>& /*presents*/) {
        SaveData::NotReceivedPresentList().clear();
    }
    /// The master exchange rows in table order.
    virtual std::vector<ExchangeRow> ExchangeRows() const { return {}; }
    /// Whether the exchange is open at the application time.
    virtual bool IsOpenExchange(int32_t /*exchangeId*/) const { return false; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetNoticeTargets(NoticeTargets* targets) { SeamRegistration<NoticeTargets>::Set(targets); }
inline NoticeTargets& GetNoticeTargets() { return SeamRegistration<NoticeTargets>::Get(); }
