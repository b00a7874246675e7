// A "gacha/start" answer that someone changed, applied to a mirror holding a ticket, two groups, their
// histories and gem balances. Never a crash; an answer that is not applied changes nothing, and an
// applied one gives one reward per row.

#include "engine/Log.h"
#include "gacha/GachaDrawAnswer.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "state/GemBalance.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGachaGroup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// Keeps the balances in plain public fields, so the fuzzer can set and read them without going
// through the interface under test.
struct FuzzGems final : GemBalance {
    int32_t FreeGems() const override { return free; }
    int32_t PaidGems() const override { return paid; }
    void SetFreeGems(int32_t amount) override { free = amount; }
    void SetPaidGems(int32_t amount) override { paid = amount; }
    int32_t free = 0, paid = 0;
};

// One object for the whole process: its address is registered once at start-up, so an input may
// change its values but must not replace it.
FuzzGems& Gems() {
    static FuzzGems gems;
    return gems;
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    SetGemBalance(&Gems());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    auto answer = net::ReadRecord<net::wire::ResponseData>(input);
    if (!answer) return 0;

    // Both stores are reset and refilled for each input, because an answer applied earlier may
    // have changed them.
    SaveData::Reset();
    TemporaryData::Reset();
    Gems() = {};
    Gems().free = 600;
    Gems().paid = 40;
    auto ticket = std::make_shared<SaveItem>();
    ticket->Id = 3;
    ticket->ItemId = 4;
    ticket->Number = 7;
    // The one item stack: 7 of item 4, the count compared again at the end.
    SaveData::ItemList().push_back(ticket);
    TemporaryData::SetGachaGroupList({{1, "pick-up", 1, "", "", 0, "", 0}, {2, "tickets", 2, "", "", 0, "", 1}});
    TemporaryData::SetGachaHistoryList({{11, 1, 20261229, 4}});
    TemporaryData::SetGachaGroupHistoryList({{12, 2, 6}});

    const auto rewards = GachaDrawAnswer::Apply(*answer);
    // An applied answer may change balances and histories, so only the number of rewards is
    // checked for it.
    if (rewards) {
        Check(rewards->size() == answer->RewardList.size());
        return 0;
    }
    // From here on the answer was refused, and the values set up above must still be there, so
    // that no part of it was taken before the refusal.
    Check(SaveData::GetItemCount(4) == 7);
    Check(Gems().free == 600 && Gems().paid == 40);
    Check(TemporaryData::GachaGroupList()->size() == 2);
    // The size is tested first, so front() is not called on an empty list.
    Check(TemporaryData::GachaHistoryList()->size() == 1 && TemporaryData::GachaHistoryList()->front().draw_cnt == 4);
    Check(TemporaryData::GachaGroupHistoryList()->size() == 1);
    return 0;
}
