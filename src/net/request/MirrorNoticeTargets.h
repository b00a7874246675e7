#pragma once
// The server notices' targets in the mirror: the present box and the exchange rows of the master data.

#include "net/request/NoticeTargets.h"

class MirrorNoticeTargets final : public NoticeTargets {
public:
    /// A present list with a record that does not parse leaves the present box as it was (logged).
    void OverwriteNotReceivedPresentList(const net::wire::List<net::wire::UserPresent>& presents) override;
    std::vector<ExchangeRow> ExchangeRows() const override;
    bool IsOpenExchange(int32_t exchangeId) const override;

    /// Lends the one instance to the server notices; once at start-up.
    static void Register();
};
