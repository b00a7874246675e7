// Answers to the possession calls that someone changed, applied to the starter's mirror over the
// sample master tables: the first byte modulo Count picks the call (0 the lock, 1 the unlock of
// equipment, 2 the storage expansion, 3 the sale, 4 to 6 the enhancement of a character, an element
// stone and a piece, 7 the combine and 8 the transform of the alchemy, 9 and 10 the awakening of a
// character and an element stone, 11 the shop's offers and 12 an exchange; a further call is one more
// value of Call and one more case), the rest is the answer's payload. For the sale, the enhancements and
// the exchange, the first byte divided by Count marks which of the starter's first pieces were sold,
// used up or paid; for the transform it picks the piece. Never a crash; for the equipment calls no null record, no id twice, no piece added but an
// alchemy's result and each piece of an equipment the table has; for the expansion the profile and
// each gem balance kept whenever the answer's text for it does not read; for the sale and the
// enhancements the sold or used pieces gone, the others kept, and every held item stack kept whenever
// the answer's counted item does not read; for the enhancements and the awakenings the copy of the base
// taken, and the base kept as it was whenever the answer's base row does not name it or a master the
// tables have; for the alchemies the chosen pieces gone but the result, held once exactly when its row
// reads; for the alchemies and the awakenings each item stack the count of the answer's last reading
// row of its item, or kept; for the exchanges the offers exactly the answer's rows that name one, and
// for an exchange one reward a row, the offer counted once, the paid pieces gone once however often
// named, every other piece kept, and without rewards each item and material stack the count of the
// answer's last reading row of it, or kept.

#include "SampleMasterTables.h"

#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "content/MasterGameConstant.h"
#include "engine/Log.h"
#include "net/GachaStoreRecords.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "roster/alchemy/AlchemyAnswer.h"
#include "roster/detail/EquipmentLockAnswer.h"
#include "roster/exchange/ExchangeAnswer.h"
#include "roster/growth/AwakeningAnswer.h"
#include "roster/growth/EnhancementAnswer.h"
#include "roster/possession/EquipmentExtensionAnswer.h"
#include "roster/possession/EquipmentSaleAnswer.h"
#include "sdk/core/TryParseInt32.h"
#include "shop/BillingManager.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/SaveExchangeReward.h"
#include "state/session/TemporaryReward.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The calls whose answers the fuzzer applies, by the first byte's value modulo Count.
enum class Call : std::uint8_t {
    Lock,
    Unlock,
    Expand,
    Sell,
    EnhanceCharacter,
    EnhanceElementStone,
    EnhanceEquipment,
    Combine,
    Transform,
    AwakenCharacter,
    AwakenElementStone,
    ExchangeList,
    ExchangeStart,
    Count
};

/// The starter's state as the login's "user/data" and the billing information give it.
struct Starter {
    net::wire::List<net::wire::UserCharacter> characters;
    net::wire::List<net::wire::UserElementStone> stones;
    net::wire::List<net::wire::UserEquipment> pieces;
    net::wire::List<net::wire::UserItem> items;
    net::wire::UserMaster profile;
    net::wire::BillingInfo billing;
};

Starter& StarterState() {
    static Starter starter;
    return starter;
}

std::optional<int32_t> Amount(const nlohmann::json& summary, const char* key) {
    const auto value = summary.value(key, nlohmann::json());
    return value.is_string() ? Tessera::TryParseInt32(value.get<std::string>()) : std::nullopt;
}

void ReadStarter() {
    std::ifstream in(std::string(CLIENT_DEVSERVER_FIXTURES) + "/starter.json", std::ios::binary);
    const auto starter = nlohmann::json::parse(in, nullptr, false);
    const auto data = starter.is_object() ? starter.value("UserData", nlohmann::json::object()) : nlohmann::json();
    auto read = net::ReadRecord<net::wire::ResponseData>(data.dump());
    if (!read || read->UserEquipmentList.size() < 9 || read->UserCharacterList.empty() || read->UserElementStoneList.empty()) {
        std::cerr << "starter.json: no characters, stones or nine pieces of equipment\n";
        std::abort();
    }
    StarterState().characters = read->UserCharacterList;
    StarterState().stones = read->UserElementStoneList;
    StarterState().pieces = read->UserEquipmentList;
    StarterState().items = read->UserItemList;
    auto profile = net::ReadRecord<net::wire::ResponseData>(
        nlohmann::json{{"UserMaster", starter.value("UserMaster", nlohmann::json::object())}}.dump());
    const auto gems = starter.value("UserVirtualMoneySummary", nlohmann::json::object());
    const auto free = Amount(gems, "free_amount"), apple = Amount(gems, "apple_amount"), google = Amount(gems, "google_amount");
    if (!profile || !profile->UserMaster.id || !free || !apple || !google) {
        std::cerr << "starter.json: no profile or gem balances\n";
        std::abort();
    }
    StarterState().profile = profile->UserMaster;
    StarterState().billing.FreeGem = *free;
    StarterState().billing.PaidGem = *apple + *google;
}

/// The fixture mirror: the starter's characters, stones, pieces, item stacks, profile and gems.
void MirrorStarter() {
    auto& characters = SaveData::CharacterList();
    characters.clear();
    for (const auto& row : StarterState().characters) characters.push_back(std::make_shared<SaveCharacter>(row));
    auto& stones = SaveData::ElementStoneList();
    stones.clear();
    for (const auto& row : StarterState().stones) stones.push_back(std::make_shared<SaveElementStone>(row));
    auto& possession = SaveData::EquipmentList();
    possession.clear();
    for (const auto& row : StarterState().pieces) possession.push_back(std::make_shared<SaveEquipment>(row));
    auto& items = SaveData::ItemList();
    items.clear();
    for (const auto& row : StarterState().items) items.push_back(std::make_shared<SaveItem>(row));
    SaveData::MaterialList().clear();
    SaveData::ExchangeRewardList().clear();
    SaveData::User() = std::make_shared<SaveUser>(StarterState().profile);
    BillingManager::UpdateBillingInfo(StarterState().billing);
}

void CheckEquipment(std::size_t before) {
    std::set<int32_t> ids;
    for (const auto& piece : SaveData::EquipmentList()) {
        if (!piece || !ids.insert(piece->id).second || !MasterData::equipmentList().contains(piece->equipment_id))
            std::abort();
    }
    if (SaveData::EquipmentList().size() != before) std::abort();
}

bool Reads(const net::wire::Text& text) { return text && Tessera::TryParseInt32(*text).has_value(); }

/// Whether the client takes a stack row: it names the user's stack, its key and a count of 0 or more.
template <typename Row>
bool CountsAHeldStack(const Row& row, net::wire::Text Row::*key) {
    return row.id && !row.id->empty() && Reads(row.*key) && Reads(row.number) && *Tessera::TryParseInt32(*row.number) >= 0;
}

bool ReadsCount(const net::wire::UserItem& row) { return CountsAHeldStack(row, &net::wire::UserItem::item_id); }

/// The held stacks as (item, number) in list order.
std::vector<std::pair<int32_t, int32_t>> Stacks() {
    std::vector<std::pair<int32_t, int32_t>> stacks;
    for (const auto& item : SaveData::ItemList()) {
        if (!item) std::abort();
        stacks.emplace_back(item->ItemId, item->Number);
    }
    return stacks;
}

bool Held(int32_t id) {
    for (const auto& piece : SaveData::EquipmentList())
        if (piece && piece->id == id) return true;
    return false;
}

/// Sells the pieces of the starter's first eight whose bit of `marks` is set, and one id nobody holds.
void ApplySale(const net::wire::ResponseData& answer, unsigned marks, std::size_t& before) {
    const auto& held = SaveData::EquipmentList();
    std::vector<int32_t> sold;
    for (std::size_t i = 0; i < held.size() && i < 8; ++i)
        if (marks & (1U << i)) sold.push_back(held[i]->id);
    sold.push_back(999999);
    const auto stacks = Stacks();
    const bool taken = EquipmentSaleAnswer::Apply(answer, sold);
    const auto& row = answer.UserItem;
    if (taken != ReadsCount(row)) std::abort();
    if (!taken && Stacks() != stacks) std::abort();
    if (taken && SaveData::GetItemCount(*Tessera::TryParseInt32(*row.item_id)) != *Tessera::TryParseInt32(*row.number))
        std::abort();
    for (const int32_t id : sold)
        if (Held(id)) std::abort();
    before -= sold.size() - 1;
}

/// The fields of a base that the answer may change, to tell whether it was kept.
template <typename Record>
std::vector<int32_t> FieldsOf(const Record& record) {
    if constexpr (std::is_same_v<Record, SaveCharacter>) return {record.id, record.chara_id, record.lv, record.exp, record.awakening_cnt};
    else if constexpr (std::is_same_v<Record, SaveElementStone>)
        return {record.id, record.element_stone_id, record.skill_level, record.grade, record.skill_passive1};
    else return {record.id, record.equipment_id, record.level, record.experience, record.skill_level};
}

template <typename Record>
void CheckBase(const SaveData::List<Record>& held, const std::shared_ptr<Record>& base, const std::vector<int32_t>& before,
               const std::shared_ptr<Record>& copy, bool taken) {
    for (const auto& record : held)
        if (!record) std::abort();
    if (!copy || FieldsOf(*copy) != before || copy == base) std::abort();
    if (!taken && FieldsOf(*base) != before) std::abort();
}

/// Enhances the last of the flow's held records with the pieces of the starter's first eight whose bit
/// of `marks` is set, and one id nobody holds.
void ApplyEnhancement(Call call, const net::wire::ResponseData& answer, unsigned marks, std::size_t& before) {
    const auto& held = SaveData::EquipmentList();
    std::vector<int32_t> used;
    for (std::size_t i = 0; i < held.size() && i < 8; ++i)
        if (marks & (1U << i)) used.push_back(held[i]->id);
    used.push_back(999999);
    const auto stacks = Stacks();
    const auto character = SaveData::CharacterList().back();
    const auto stone = SaveData::ElementStoneList().back();
    const auto piece = SaveData::EquipmentList().back();
    const auto characterBefore = FieldsOf(*character);
    const auto stoneBefore = FieldsOf(*stone);
    const auto pieceBefore = FieldsOf(*piece);
    const EnhancementTopItem flow = call == Call::EnhanceCharacter      ? EnhancementTopItem::EnhancementCharacter
                                    : call == Call::EnhanceElementStone ? EnhancementTopItem::EnhancementElementStone
                                                                        : EnhancementTopItem::EnhancementEquipment;
    const int32_t baseId = call == Call::EnhanceCharacter ? character->id : call == Call::EnhanceElementStone ? stone->id : piece->id;
    const auto applied = EnhancementAnswer::Apply(flow, baseId, answer, used);
    const auto& row = answer.UserItem;
    if (applied.glint != ReadsCount(row)) std::abort();
    if (!applied.glint && Stacks() != stacks) std::abort();
    for (const int32_t id : used)
        if (Held(id)) std::abort();
    before -= used.size() - 1;
    if (call == Call::EnhanceCharacter) CheckBase(SaveData::CharacterList(), character, characterBefore, SaveData::BeforeEnhancemntCharacter(), applied.base);
    if (call == Call::EnhanceElementStone) CheckBase(SaveData::ElementStoneList(), stone, stoneBefore, SaveData::BeforeElementStone(), applied.base);
    if (call == Call::EnhanceEquipment) CheckBase(SaveData::EquipmentList(), piece, pieceBefore, SaveData::BeforeEquipment(), applied.base);
    for (const auto& held : SaveData::CharacterList())
        if (!MasterData::charaList().contains(held->chara_id)) std::abort();
    for (const auto& held : SaveData::ElementStoneList())
        if (!MasterData::elementStoneList().contains(held->element_stone_id)) std::abort();
}


/// Combines the starter's last ten pieces, or transforms the one `pick` names, with one id nobody holds.
void ApplyAlchemy(Call call, const net::wire::ResponseData& answer, unsigned pick, std::size_t& before) {
    const auto& held = SaveData::EquipmentList();
    std::vector<int32_t> chosen;
    if (call == Call::Combine) {
        for (std::size_t i = held.size() >= 10 ? held.size() - 10 : 0; i < held.size(); ++i) chosen.push_back(held[i]->id);
    } else {
        chosen.push_back(held[pick % held.size()]->id);
    }
    chosen.push_back(999999);
    std::set<int32_t> ids;
    for (const auto& piece : held) ids.insert(piece->id);
    const auto stacks = Stacks();
    const AlchemyAnswer::Kind kind = call == Call::Combine ? AlchemyAnswer::Kind::Combine : AlchemyAnswer::Kind::Transform;
    const auto result = AlchemyAnswer::Apply(kind, answer, chosen);

    const auto& row = answer.UserEquipment;
    const auto resultId = Reads(row.id) ? Tessera::TryParseInt32(*row.id) : std::nullopt;
    const auto master = Reads(row.equipment_id) ? Tessera::TryParseInt32(*row.equipment_id) : std::nullopt;
    const bool reads = resultId && *resultId > 0 && master && MasterData::equipmentList().contains(*master);
    if ((result != nullptr) != reads) std::abort();
    for (const int32_t id : chosen) {
        if (result && id == result->id) continue;
        if (Held(id)) std::abort();
        ids.erase(id);
    }
    if (result) {
        int found = 0;
        for (const auto& piece : SaveData::EquipmentList()) found += piece == result ? 1 : 0;
        if (found != 1 || result->id != *resultId || result->equipment_id != *master) std::abort();
        ids.insert(result->id);
    }
    before = ids.size();

    // Each item the answer counts holds the count of its last row that reads; the others are kept.
    std::map<int32_t, int32_t> counted;
    if (!answer.UserItemList.empty()) {
        for (const auto& item : answer.UserItemList)
            if (ReadsCount(item)) counted[*Tessera::TryParseInt32(*item.item_id)] = *Tessera::TryParseInt32(*item.number);
    } else if (kind == AlchemyAnswer::Kind::Combine && ReadsCount(answer.UserItem)) {
        counted[*Tessera::TryParseInt32(*answer.UserItem.item_id)] = *Tessera::TryParseInt32(*answer.UserItem.number);
    }
    for (const auto& [item, number] : counted)
        if (SaveData::GetItemCount(item) != number) std::abort();
    for (const auto& [item, number] : stacks)
        if (!counted.contains(item) && SaveData::GetItemCount(item) != number) std::abort();
}

/// Awakens the last of the flow's held records.
void ApplyAwakening(Call call, const net::wire::ResponseData& answer) {
    std::map<int32_t, int32_t> expected;
    for (const auto& [item, number] : Stacks()) expected[item] = number;
    int32_t reading = 0;
    for (const auto& row : answer.UserItemList) {
        if (!ReadsCount(row)) continue;
        expected[*Tessera::TryParseInt32(*row.item_id)] = *Tessera::TryParseInt32(*row.number);
        ++reading;
    }
    const auto character = SaveData::CharacterList().back();
    const auto stone = SaveData::ElementStoneList().back();
    const auto characterBefore = FieldsOf(*character);
    const auto stoneBefore = FieldsOf(*stone);
    const bool characterFlow = call == Call::AwakenCharacter;
    const auto applied = AwakeningAnswer::Apply(
        characterFlow ? EnhancementTopItem::AwakeningCharacter : EnhancementTopItem::AwakeningElementStone,
        characterFlow ? character->id : stone->id, answer);
    if (applied.items != reading) std::abort();
    std::map<int32_t, int32_t> held;
    for (const auto& [item, number] : Stacks())
        if (!held.emplace(item, number).second) std::abort();
    if (held != expected) std::abort();
    if (characterFlow) {
        CheckBase(SaveData::CharacterList(), character, characterBefore, SaveData::BeforeEnhancemntCharacter(), applied.base);
        if (FieldsOf(*stone) != stoneBefore) std::abort();
    } else {
        CheckBase(SaveData::ElementStoneList(), stone, stoneBefore, SaveData::BeforeElementStone(), applied.base);
        if (FieldsOf(*character) != characterBefore) std::abort();
    }
    for (const auto& record : SaveData::CharacterList())
        if (!MasterData::charaList().contains(record->chara_id)) std::abort();
    for (const auto& record : SaveData::ElementStoneList())
        if (!MasterData::elementStoneList().contains(record->element_stone_id)) std::abort();
}

/// The offers are the answer's rows that name one (a positive id), the single row last.
void CheckOffers(const net::wire::ResponseData& answer) {
    const auto names = [](const net::wire::ExchangeReward& row) { return Reads(row.id) && *Tessera::TryParseInt32(*row.id) > 0; };
    std::size_t expected = 0;
    for (const auto& row : answer.ExchangeRewardList) expected += names(row) ? 1 : 0;
    if (answer.ExchangeReward.id && !answer.ExchangeReward.id->empty() && names(answer.ExchangeReward)) ++expected;
    const auto& offers = SaveData::ExchangeRewardList();
    if (offers.size() != expected) std::abort();
    for (const auto& offer : offers)
        if (!offer || offer->id <= 0) std::abort();
}

/// The material stacks as (material, number) in list order.
std::vector<std::pair<int32_t, int32_t>> MaterialStacks() {
    std::vector<std::pair<int32_t, int32_t>> stacks;
    for (const auto& material : SaveData::MaterialList()) {
        if (!material) std::abort();
        stacks.emplace_back(material->MaterialId, material->Number);
    }
    return stacks;
}

/// Each stack the count of the last reading row of its key (the list's, then the single row), or kept;
/// one stack a key.
template <typename Row>
void CheckStacks(const std::vector<std::pair<int32_t, int32_t>>& before, const std::vector<std::pair<int32_t, int32_t>>& after,
                 const net::wire::List<Row>& rows, const Row& single, net::wire::Text Row::*key) {
    std::map<int32_t, int32_t> expected(before.begin(), before.end());
    const auto take = [&](const Row& row) {
        if (CountsAHeldStack(row, key))
            expected[*Tessera::TryParseInt32(*(row.*key))] = *Tessera::TryParseInt32(*row.number);
    };
    for (const auto& row : rows) take(row);
    if (single.*key && !(single.*key)->empty()) take(single);
    std::map<int32_t, int32_t> held;
    for (const auto& [id, number] : after)
        if (!held.emplace(id, number).second) std::abort();
    if (held != expected) std::abort();
}

/// Pays for an offer with the pieces of the starter's first eight whose bit of `marks` is set, the first
/// of them named twice, and one id nobody holds.
void ApplyExchangeStart(const net::wire::ResponseData& answer, unsigned marks, std::size_t& before) {
    const auto& held = SaveData::EquipmentList();
    std::vector<int32_t> paid;
    for (std::size_t i = 0; i < held.size() && i < 8; ++i)
        if (marks & (1U << i)) paid.push_back(held[i]->id);
    if (!paid.empty()) paid.push_back(paid.front());
    paid.push_back(999999);
    std::set<int32_t> kept;
    for (const auto& piece : held) kept.insert(piece->id);
    for (const int32_t id : paid) kept.erase(id);
    const auto items = Stacks();
    const auto materials = MaterialStacks();
    SaveExchangeReward offer;
    offer.id = 1;
    const auto rewards = ExchangeAnswer::ApplyExchangeStartAnswer(answer, offer, paid);
    if (rewards.size() != answer.RewardList.size()) std::abort();
    for (const auto& reward : rewards)
        if (!reward) std::abort();
    if (offer.exchange_cnt_day != 1 || offer.exchange_cnt_month != 1 || offer.exchange_cnt_total != 1) std::abort();
    std::set<int32_t> ids;
    for (const auto& piece : SaveData::EquipmentList())
        if (!piece || !ids.insert(piece->id).second) std::abort();
    // A reward may bring a piece of any id, so only a paid piece no reward names must be gone.
    std::set<int32_t> rewarded;
    for (const auto& row : answer.RewardList) {
        if (Reads(row.UserEquipment.id)) rewarded.insert(*Tessera::TryParseInt32(*row.UserEquipment.id));
        for (const auto& piece : row.UserEquipmentList)
            if (Reads(piece.id)) rewarded.insert(*Tessera::TryParseInt32(*piece.id));
    }
    for (const int32_t id : paid)
        if (!rewarded.contains(id) && Held(id)) std::abort();
    for (const int32_t id : kept)
        if (!Held(id)) std::abort();
    if (answer.RewardList.empty()) {
        CheckStacks(items, Stacks(), answer.UserItemList, answer.UserItem, &net::wire::UserItem::item_id);
        CheckStacks(materials, MaterialStacks(), answer.UserMaterialList, answer.UserMaterial, &net::wire::UserMaterial::material_id);
        std::size_t distinct = std::set<int32_t>(paid.begin(), paid.end()).size() - 1;
        if (SaveData::EquipmentList().size() != before - distinct) std::abort();
    }
    before = SaveData::EquipmentList().size();
    CheckOffers(answer);
}

void ApplyExpansion(const net::wire::ResponseData& answer) {
    const std::shared_ptr<SaveUser> user = SaveData::User();
    const int32_t free = BillingManager::FreeGems(), paid = BillingManager::PaidGems();
    EquipmentExtensionAnswer::Apply(answer);
    if (!SaveData::User()) std::abort();
    const auto& profile = answer.UserMaster;
    if ((!profile.id || profile.id->empty() || !Reads(profile.inventory)) && SaveData::User() != user) std::abort();
    const auto& gems = answer.UserVirtualMoneySummary;
    if (!Reads(gems.free_amount) && BillingManager::FreeGems() != free) std::abort();
    if ((!Reads(gems.apple_amount) || !Reads(gems.google_amount)) && BillingManager::PaidGems() != paid) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    fuzz_sample::LoadSampleMap<MasterEquipment>("equipment.csv", MasterData::equipmentList());
    fuzz_sample::LoadSampleMap<MasterEquipmentSkillPassive>("equipment_skill_passive.csv", MasterData::equipmentSkillPassive());
    fuzz_sample::LoadSampleMap<MasterChara>("chara.csv", MasterData::charaList());
    fuzz_sample::LoadSampleMap<MasterCharaSkillActive>("chara_skill_active.csv", MasterData::charaSkillActive());
    fuzz_sample::LoadSampleMap<MasterElementStone>("element_stone.csv", MasterData::elementStoneList());
    fuzz_sample::LoadSampleMap<MasterElementSkillActive>("element_skill_active.csv", MasterData::elementSkillActive());
    fuzz_sample::LoadSampleMap<MasterElementSkillPassive>("element_skill_passive.csv", MasterData::elementSkillPassive());
    fuzz_sample::LoadSampleTable<MasterGameConstant>(
        "game_constant.csv", [](auto row) { MasterData::gameConstant().emplace(row->name(), std::move(row)); });
    ReadStarter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    auto answer = net::ReadRecord<net::wire::ResponseData>(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!answer) return 0;
    MirrorStarter();
    std::size_t before = SaveData::EquipmentList().size();
    switch (static_cast<Call>(data[0] % static_cast<std::uint8_t>(Call::Count))) {
        case Call::Lock:    // equipment/lock
        case Call::Unlock:  // equipment/unlock
            EquipmentLockAnswer::Apply(*answer);
            break;
        case Call::Expand:  // user/expandInventory
            ApplyExpansion(*answer);
            break;
        case Call::Sell:  // equipment/sell
            ApplySale(*answer, data[0] / static_cast<std::uint8_t>(Call::Count), before);
            break;
        case Call::EnhanceCharacter:     // enhancement/character
        case Call::EnhanceElementStone:  // enhancement/elementStone
        case Call::EnhanceEquipment:     // enhancement/equipment
            ApplyEnhancement(static_cast<Call>(data[0] % static_cast<std::uint8_t>(Call::Count)), *answer,
                             data[0] / static_cast<std::uint8_t>(Call::Count), before);
            break;
        case Call::Combine:    // alchemy/combine
        case Call::Transform:  // alchemy/transform
            ApplyAlchemy(static_cast<Call>(data[0] % static_cast<std::uint8_t>(Call::Count)), *answer,
                         data[0] / static_cast<std::uint8_t>(Call::Count), before);
            break;
        case Call::AwakenCharacter:      // awakening/character
        case Call::AwakenElementStone:   // awakening/elementStone
            ApplyAwakening(static_cast<Call>(data[0] % static_cast<std::uint8_t>(Call::Count)), *answer);
            break;
        case Call::ExchangeList:  // exchange/list
            ExchangeAnswer::ApplyExchangeListAnswer(*answer);
            CheckOffers(*answer);
            break;
        case Call::ExchangeStart:  // exchange/start
            ApplyExchangeStart(*answer, data[0] / static_cast<std::uint8_t>(Call::Count), before);
            // A reward's piece is taken as the server sends it, whatever its master.
            return 0;
        case Call::Count:
            break;
    }
    CheckEquipment(before);
    return 0;
}
