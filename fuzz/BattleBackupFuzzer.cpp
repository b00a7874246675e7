// Battle backups someone changed: the text is read as the battle record, which is reloaded against
// the sample master set's effect and reward tables. A read either fails or gives a record whose every
// buff is bound to the row of its id where the table has one, and which writes back to a text that
// reads again.

#include "SampleMasterTables.h"

#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/MasterOriginalSkillPassive.h"
#include "content/MasterQuestReward.h"
#include "engine/Log.h"
#include "net/QuestRecords.h"
#include "state/session/BattleRecordJson.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Feeds text to the battle record reader and checks the links between buffs and master rows after
// a reload. The sample tables are loaded once at start-up and stay the same for all inputs. Each
// accepted record replaces the global battle, is reloaded, and then has its members' and
// formations' buffs passed to CheckBound, which aborts on a link that disagrees with the tables.
// Last, the battle is written out and has to be readable again.
template <typename Row>
bool BoundAsItsTableSays(const MasterData::Map<int32_t, Row>& table, int32_t id, const void* bound) {
    // Both sides must agree: an id in the table needs a row, and an id the table lacks must leave
    // the pointer null.
    return table.contains(id) == (bound != nullptr);
}

void CheckBound(const TemporaryBattleBuff& buff, bool onMember) {
    bool sound = true;
    // An id of 0 is not looked up, and the same holds for the passive id below.
    if (buff.m_ActiveId != 0) {
        // Two tables can hold an active id. A buff from a member's own list without a character
        // skill id is looked up in the boss table, the others in the ordinary one.
        sound = onMember && buff.m_CharaSkillActiveId == 0
                    ? BoundAsItsTableSays(MasterData::bossOriginalSkillActive(), buff.m_ActiveId, buff.m_Active.get())
                    : BoundAsItsTableSays(MasterData::originalSkillActive(), buff.m_ActiveId, buff.m_Active.get());
        // A row being there is not enough, it must also carry the id the buff names.
        if (buff.m_Active && buff.m_Active->id() != buff.m_ActiveId) sound = false;
    }
    const auto& passives = MasterData::originalSkillPassive();
    if (buff.m_PassiveId != 0) sound = sound && BoundAsItsTableSays(passives, buff.m_PassiveId, buff.m_Passive.get());
    if (!sound) std::abort();
}

void CheckMembers(const std::vector<std::shared_ptr<TemporaryBattleCharacter>>& members) {
    for (const auto& member : members) {
        for (const auto& buff : member->BuffList()) CheckBound(buff, true);
        for (const auto& buff : member->StaticEquipmentBuffList()) CheckBound(buff, false);
        for (const auto& buff : member->StaticStoneBuffList()) CheckBound(buff, false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using fuzz_sample::LoadSampleMap;
    using fuzz_sample::LoadSampleTable;
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    LoadSampleMap("original_skill_active.csv", MasterData::originalSkillActive());
    LoadSampleMap("original_skill_passive.csv", MasterData::originalSkillPassive());
    LoadSampleMap("boss_original_skill_active.csv", MasterData::bossOriginalSkillActive());
    // These rows are kept as a list and not by id, so each is appended.
    LoadSampleTable<MasterQuestReward>("quest_reward.csv",
                                       [](auto row) { MasterData::questReward().push_back(std::move(row)); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto record = BattleRecordJson::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    // Refusing the text is a valid outcome.
    if (!record) return 0;
    TemporaryData::SetBattleData(std::move(*record));
    TemporaryBattleData& battle = TemporaryData::BattleData();
    // The reload has to come before the checks, which look at the rows it binds.
    battle.Reload();
    CheckMembers(battle.characterList);
    CheckMembers(battle.friendCharacterList);
    for (const auto& formation : battle.formationBuffInfoList) CheckBound(formation.buff, false);

    // What the resumed battle reads first.
    (void)battle.MainMember();
    (void)battle.SubMember();
    (void)battle.PrismBurstStock();
    (void)battle.GetBattleRewardList();
    (void)battle.GetDropItemBagCount();
    (void)battle.GetDropItemBoxCount();
    (void)battle.GetRequestParam();
    // Only readability is asked for here; the two records are not compared.
    if (!BattleRecordJson::Read(BattleRecordJson::Write(battle))) std::abort();
    return 0;
}
