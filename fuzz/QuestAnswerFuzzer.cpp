// Server answers to the battle's calls that someone changed: the first byte picks a quest-start answer
// (taken up as a start from outside the entry form) or a quest-end answer (applied to the mirror), the
// rest is the answer's payload. A start either takes the answer up or leaves the battle record and the
// action points as they were; a quest-end body builds from whatever the record then holds.

#include "SampleMasterTables.h"

#include "battle/flow/Battle.h"
#include "content/MasterData.h"
#include "content/MasterQuestReward.h"
#include "engine/Log.h"
#include "net/QuestRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/session/BattleRecordJson.h"
#include "state/session/ResponseApplication.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    fuzz_sample::LoadSampleQuestRewards();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    auto answer = net::ReadRecord<net::wire::ResponseData>(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!answer) return 0;
    TemporaryData::SetBattleData(TemporaryBattleData());
    SaveData::User() = std::make_shared<SaveUser>();
    SaveData::User()->ActionPoint = 7;
    TemporaryBattleData& record = TemporaryData::BattleData();
    record.SetRawQuestId(1);
    if (data[0] % 2 == 0) {
        const std::string before = BattleRecordJson::Write(record);
        Battle::OnRequestQuestStartSuccess(*answer);
        const bool taken = record.questRewardIdList.size() == answer->QuestRewardIdList.size() &&
                           std::equal(record.questRewardIdList.begin(), record.questRewardIdList.end(),
                                      answer->QuestRewardIdList.begin());
        if (!taken && (BattleRecordJson::Write(record) != before || SaveData::User()->ActionPoint != 7)) std::abort();
    } else {
        (void)ResponseApplication::ApplyQuestResult(*answer);
    }
    (void)net::WriteRecord(Battle::QuestEndBody(record));
    return 0;
}
