/*
 * Serves the server notices from the client's own state: it overwrites the present box, copies id
 * and type of the exchange rows out of the master data, and passes the question whether an
 * exchange is open to ExchangeOpening.
 */
#include "net/request/MirrorNoticeTargets.h"

#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "engine/Log.h"
#include "state/possession/SaveDataPresents.h"
#include "state/session/ExchangeOpening.h"

void MirrorNoticeTargets::OverwriteNotReceivedPresentList(const net::wire::List<net::wire::UserPresent>& presents) {
    if (auto overwritten = SaveDataPresents::OverwriteNotReceivedPresentList(presents); !overwritten)
        engine::Log(engine::LogLevel::Warning, "server notice: " + overwritten.Error() + "; present box kept");
}

std::vector<ExchangeRow> MirrorNoticeTargets::ExchangeRows() const {
    std::vector<ExchangeRow> rows;
    rows.reserve(MasterData::exchange().size());
    for (const auto& row : MasterData::exchange()) rows.push_back(ExchangeRow{row->id(), row->type()});
    return rows;
}

bool MirrorNoticeTargets::IsOpenExchange(int32_t exchangeId) const { return ExchangeOpening::IsOpenExchange(exchangeId); }

void MirrorNoticeTargets::Register() {
    // The static lives until the program ends, so the pointer handed over stays valid; a repeated
    // call hands over the same instance.
    static MirrorNoticeTargets instance;
    SetNoticeTargets(&instance);
}
