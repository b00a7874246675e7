/*
 * Turns a battle record into JSON text and back by walking one list of named fields per record
 * type. Write enters through Encode and Read through Decode; both pick a branch by the static type
 * of the value, and for a record they call its Fields overload with a Writer or a Reader, which
 * calls Encode or Decode again for each field. The recursion ends at numbers, flags and texts.
 * While reading, errors travel up as UnreadableField, gathering field names on the way, and Read
 * turns them into a failed result.
 */
#include "state/session/BattleRecordJson.h"

#include "state/possession/SaveParty.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryDropItem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using net::wire::Text;

// One field list per record serves both the writer and the reader, so the two cannot drift apart.
template <typename R, typename T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// V is the Writer or the Reader, and R is const when writing and mutable when reading; RecordOf
// accepts both. The quoted names are the stored JSON keys and nothing ties them to the members, so
// renaming one makes the reader skip that field in texts written before. The order of the calls is
// the order of the keys in the text.
template <typename V, RecordOf<TemporaryBattleBuff> R>
void Fields(V& v, R& r) {
    v("m_ActiveId", r.m_ActiveId);
    v("m_PassiveId", r.m_PassiveId);
    v("m_TimeLeft", r.m_TimeLeft);
    v("m_Level", r.m_Level);
    v("m_Invoker", r.m_Invoker);
    v("m_Rate", r.m_Rate);
    v("m_CharaSkillActiveId", r.m_CharaSkillActiveId);
    v("m_extendTime", r.m_extendTime);
}

template <typename V, RecordOf<TemporaryBattleEquipment> R>
void Fields(V& v, R& r) {
    v("m_MasterEquipmentId", r.m_MasterEquipmentId);
    v("m_Hp", r.m_Hp);
    v("m_Attack", r.m_Attack);
    v("m_Defense", r.m_Defense);
    v("m_SkillLevel", r.m_SkillLevel);
    v("m_CriticalProb", r.m_CriticalProb);
    v("m_AvoidanceProb", r.m_AvoidanceProb);
}

template <typename V, RecordOf<TemporaryBattleCharaActiveSkill> R>
void Fields(V& v, R& r) {
    v("m_CharaSkillActiveId", r.m_CharaSkillActiveId);
    v("m_ActiveSkillType", r.m_ActiveSkillType);
    v("m_MaxUsableCount", r.m_MaxUsableCount);
    v("m_UsableCount", r.m_UsableCount);
}

// A new member is kept across a resume only once it has a line here. Texts written without it
// still read, and the member then keeps its default.
template <typename V, RecordOf<TemporaryBattleCharacter> R>
void Fields(V& v, R& r) {
    v("hp", r.hp);
    v("Level", r.Level);
    v("isStun", r.isStun);
    v("stunTime", r.stunTime);
    v("disableStunTime", r.disableStunTime);
    v("IsAutoRecover", r.IsAutoRecover);
    v("AutoRecoverActiveTime", r.AutoRecoverActiveTime);
    v("AutoRecoverIntervalTime", r.AutoRecoverIntervalTime);
    v("AutoRecoverRate", r.AutoRecoverRate);
    v("buffList", r.buffList);
    v("staticStoneBuffList", r.staticStoneBuffList);
    v("staticEquipmentBuffList", r.staticEquipmentBuffList);
    v("m_IsMaxAwakening", r.m_IsMaxAwakening);
    v("m_BaseMaxHp", r.m_BaseMaxHp);
    v("m_BaseAttack", r.m_BaseAttack);
    v("m_BaseDefense", r.m_BaseDefense);
    v("m_BaseCriticalProb", r.m_BaseCriticalProb);
    v("m_BaseAvoidanceProb", r.m_BaseAvoidanceProb);
    v("m_BaseStunProb", r.m_BaseStunProb);
    v("m_BaseStunAtkProb", r.m_BaseStunAtkProb);
    v("m_MasterCharaId", r.m_MasterCharaId);
    v("m_MasterElementStoneId", r.m_MasterElementStoneId);
    v("m_UserCharacterId", r.m_UserCharacterId);
    v("m_ElementStoneLevel", r.m_ElementStoneLevel);
    v("m_Equipments", r.m_Equipments);
    v("m_FormationCoolTimeLeft", r.m_FormationCoolTimeLeft);
    v("m_lastPanelNum", r.m_lastPanelNum);
    v("m_ActiveSkills", r.m_ActiveSkills);
    v("m_partyIndex", r.m_partyIndex);
    v("m_IsFriend", r.m_IsFriend);
    v("SkillAwakeningRate", r.SkillAwakeningRate);
}

template <typename V, RecordOf<TemporaryBattleData::FormationBuffInfo> R>
void Fields(V& v, R& r) {
    v("invokerIndex", r.invokerIndex);
    v("buff", r.buff);
}

template <typename V, RecordOf<TemporaryDropItem> R>
void Fields(V& v, R& r) {
    v("id", r.id);
    v("rewardGroupNo_", r.rewardGroupNo_);
    v("placementIdAtNoSet_", r.placementIdAtNoSet_);
    v("isGet_", r.isGet_);
}

// The key names, here and in the other lists, must be unique within one record: a second call with
// the same name would overwrite the first value when writing and read the same value into both
// members.
template <typename V, RecordOf<StagePlacements> R>
void Fields(V& v, R& r) {
    v("id", r.id);
    v("creation_type", r.creation_type);
    v("wave_group", r.wave_group);
    v("pre_performance", r.pre_performance);
    v("bgm_switch", r.bgm_switch);
    v("label", r.label);
    v("offset_x", r.offset_x);
    v("line_y", r.line_y);
    v("move_speed", r.move_speed);
    v("action_id", r.action_id);
    v("creation_prob", r.creation_prob);
    v("line_change_interval", r.line_change_interval);
    v("line_change_prob", r.line_change_prob);
}

template <typename V, RecordOf<TemporaryMonsterBase> R>
void Fields(V& v, R& r) {
    v("id", r.id);
    v("quest_id", r.quest_id);
    v("label", r.label);
    v("monster_type", r.monster_type);
    v("resource_id", r.resource_id);
    v("attribute", r.attribute);
    v("ai_label", r.ai_label);
    v("hp", r.hp);
    v("attack", r.attack);
    v("defense", r.defense);
    v("hit_prob", r.hit_prob);
    v("critical_prob", r.critical_prob);
    v("stun_atk_prob", r.stun_atk_prob);
    v("stun_prob", r.stun_prob);
    v("target_panel", r.target_panel);
    v("interval_min", r.interval_min);
    v("interval_max", r.interval_max);
    v("prism", r.prism);
    v("reward_group_no", r.reward_group_no);
}

template <typename V, RecordOf<TemporaryBattleAfterProcess::Params> R>
void Fields(V& v, R& r) {
    v("AlchemyUnlockQuestHasCleared", r.AlchemyUnlockQuestHasCleared);
    v("BeforeExtendCharaActiveSkill1Count", r.BeforeExtendCharaActiveSkill1Count);
    v("BeforeExtendCharaActiveSkill2Count", r.BeforeExtendCharaActiveSkill2Count);
    v("BeforeExtendCharaAttack", r.BeforeExtendCharaAttack);
    v("BeforeExtendCharaDefense", r.BeforeExtendCharaDefense);
    v("BeforeExtendCharaHp", r.BeforeExtendCharaHp);
    v("EpisodeMapDestinationQuestGroupId", r.EpisodeMapDestinationQuestGroupId);
    v("EpisodeMapOriginationQuestGroupId", r.EpisodeMapOriginationQuestGroupId);
    v("ExtendCharaId", r.ExtendCharaId);
    v("FirstQuestGroupIdInUnlockedRoute", r.FirstQuestGroupIdInUnlockedRoute);
    v("LatestMainScenarioHasCleared", r.LatestMainScenarioHasCleared);
    v("UnlockedDifficulty", r.UnlockedDifficulty);
}

// The single field keeps its own level in the text: the record is written as an object with the
// one key m_Params, not as the parameters themselves.
template <typename V, RecordOf<TemporaryBattleAfterProcess> R>
void Fields(V& v, R& r) {
    v("m_Params", r.m_Params);
}

template <typename V, RecordOf<TemporaryBattleData::MonsterWave> R>
void Fields(V& v, R& r) {
    v("IsMimmick", r.IsMimmick);
    v("m_Data", r.m_Data);
}

// The wire form of a party and, of a party record, only its numbers: the friend and guest owners are
// not kept.
template <typename V, typename R>
    requires RecordOf<R, net::wire::UserParty> || RecordOf<R, SaveParty>
void Fields(V& v, R& r) {
    // Both types need these seven members under the same names, or the template does not compile
    // for them. Anything else a SaveParty holds comes back as a new object has it.
    v("id", r.id);
    v("party_number", r.party_number);
    v("user_character_id", r.user_character_id);
    v("user_equipment_id_1", r.user_equipment_id_1);
    v("user_equipment_id_2", r.user_equipment_id_2);
    v("user_equipment_id_3", r.user_equipment_id_3);
    v("user_element_stone_id", r.user_element_stone_id);
}

// The root of the record. The two format version numbers are read like other fields, and the
// reader does not choose its way by them.
template <typename V, RecordOf<TemporaryBattleData> R>
void Fields(V& v, R& r) {
    v("m_MajorFormatVersion", r.m_MajorFormatVersion);
    v("m_MinorFormatVersion", r.m_MinorFormatVersion);
    v("UseContinueCount", r.UseContinueCount);
    v("characterList", r.characterList);
    v("friendCharacterList", r.friendCharacterList);
    v("parties", r.parties);
    v("formationBuffInfoList", r.formationBuffInfoList);
    v("GimmickIdList", r.GimmickIdList);
    v("prism", r.prism);
    v("DropItemList", r.DropItemList);
    v("PcMaxDamage", r.PcMaxDamage);
    v("UseFormationCnt", r.UseFormationCnt);
    v("UsePrismBurstCnt", r.UsePrismBurstCnt);
    v("UseFullBurstCnt", r.UseFullBurstCnt);
    v("UseActiveSkillCnt", r.UseActiveSkillCnt);
    v("KilledMonsterMasterIds", r.KilledMonsterMasterIds);
    v("KilledBossMasterIds", r.KilledBossMasterIds);
    v("stagePlacementList", r.stagePlacementList);
    v("monsterBaseList", r.monsterBaseList);
    v("m_AfterProcess", r.m_AfterProcess);
    v("m_Waves", r.m_Waves);
    v("m_BattleStart", r.m_BattleStart);
    v("m_QuestId", r.m_QuestId);
    v("m_PartyNumber", r.m_PartyNumber);
    v("m_UserPartyList", r.m_UserPartyList);
    v("m_FriendParty", r.m_FriendParty);
    v("m_FriendSearchId", r.m_FriendSearchId);
}

// The wire records' text of a text field that holds none.
constexpr const char* NullText = "<null>";

template <typename T>
struct IsVector : std::false_type {};
// Only std::vector is treated as a list. Another container would fall through to the last branch
// of Encode and Decode and be left to the JSON library.
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Declared ahead because Writer and Reader call these templates, while the definitions below in
// turn make a Writer or a Reader.
template <typename T>
Json Encode(const T& value);
template <typename T>
void Decode(const Json& json, T& value);

struct Writer {
    Json& out;
    template <typename T>
    void operator()(const char* name, const T& value) {
        // Assigning to a new name appends it, and ordered_json keeps that order, so equal records
        // give equal text. BattleBackupFile relies on this when it compares digests.
        out[name] = Encode(value);
    }
};

/// The path of the field that could not be read, innermost last.
struct UnreadableField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Reader {
    const Json& in;
    template <typename T>
    void operator()(const char* name, T& value) {
        const auto it = in.find(name);
        // A missing key is no error: the field keeps the value it already has. Keys in the text
        // that no Fields list names are not looked at.
        if (it == in.end()) return;
        try {
            Decode(*it, value);
        } catch (const UnreadableField& inner) {
            // Each level puts its own name in front, so a text in place of a number deep inside
            // gives a path such as m_AfterProcess.m_Params.ExtendCharaId. List positions are not
            // part of the path.
            throw UnreadableField(std::string(name) + "." + inner.what());
        } catch (const nlohmann::json::exception&) {
            // An exception of the JSON library starts the path with the field's name alone; the
            // library's own message is dropped.
            throw UnreadableField(name);
        }
    }
};

template <typename T>
Json Encode(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        // Enums are stored as their numbers, so renumbering an enumerator changes the meaning of
        // texts already written.
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, Text>) {
        // Text is tested before the optional branch because one without a value is written as the
        // text NullText, not as JSON null.
        return value ? *value : NullText;
    } else if constexpr (IsVector<T>::value) {
        // Starts as an array, since a default Json is null: an empty vector must come out as [],
        // as Decode refuses null for a list.
        Json list = Json::array();
        for (const auto& entry : value) list.push_back(Encode(entry));
        return list;
    } else if constexpr (IsShared<T>::value || IsOptional<T>::value) {
        // The object pointed to is written in place. Two pointers to one object therefore become
        // two separate objects when read back.
        return value ? Encode(*value) : Json(nullptr);
    } else if constexpr (requires(Writer& writer) { Fields(writer, value); }) {
        // Taken when some Fields overload accepts the type, so adding an overload is enough to
        // make a new record type storable.
        Json object = Json::object();
        Writer writer{object};
        Fields(writer, value);
        return object;
    } else {
        return value;
    }
}

/// A number of the text as the field's type; a fraction read as a whole number is truncated. A number
/// outside the type's range is refused: its conversion would be undefined, or it would be written back
/// as null.
template <typename T>
T Number(const Json& json) {
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // The limits lie one beyond the type's range because the fraction is cut off afterwards.
        // For a 32-bit int 2147483647.5 passes and becomes 2147483647, while 2147483648.0 is
        // refused. For floating-point types the size is compared with the largest finite value.
        const bool inRange = std::is_floating_point_v<T>
                                 ? std::abs(number) <= static_cast<double>(std::numeric_limits<T>::max())
                                 : number > static_cast<double>(std::numeric_limits<T>::min()) - 1 &&
                                       number < static_cast<double>(std::numeric_limits<T>::max()) + 1;
        if (!inRange) throw UnreadableField("(out of range)");
    }
    return json.get<T>();
}

template <typename T>
void Decode(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(Number<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_same_v<T, Text>) {
        // Both JSON null and the writer's NullText give a text without a value.
        if (json.is_null() || json == NullText) value.reset();
        else value = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw UnreadableField("(not a list)");
        // The list may already have entries from the record's defaults; without this the read ones
        // would be added after them.
        value.clear();
        for (const Json& entry : json) {
            // The writer leaves no holes in a list, and the record's users rely on it.
            if (IsShared<typename T::value_type>::value && entry.is_null()) throw UnreadableField("(null entry)");
            // The entry is created in the list first and filled in place, so keys missing from it
            // leave that entry's defaults.
            Decode(entry, value.emplace_back());
        }
    } else if constexpr (IsShared<T>::value) {
        if (json.is_null()) return value.reset();
        // A new object rather than the one already pointed to: missing keys then take the type's
        // defaults, and other holders of the old object do not see the change.
        value = std::make_shared<typename T::element_type>();
        Decode(json, *value);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) return value.reset();
        // emplace replaces a value that is already there, so nothing of it shows through where
        // keys are missing.
        Decode(json, value.emplace());
    } else if constexpr (requires(Reader& reader) { Fields(reader, value); }) {
        // find on a JSON value that is not an object reports nothing found. Without this check a
        // number or a list here would count as a record with all its keys missing and be read as
        // defaults.
        if (!json.is_object()) throw UnreadableField("(not an object)");
        Reader reader{json};
        Fields(reader, value);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        value = Number<T>(json);
    } else {
        // Flags and strings end here. bool is kept out of the number branch although it is an
        // arithmetic type; get throws when the JSON holds another kind, and the Reader above names
        // the field.
        value = json.get<T>();
    }
}

}  // namespace

// Without an indent argument dump writes compact text on one line. Its exact bytes matter, as the
// backup's name is the digest of them.
std::string BattleRecordJson::Write(const TemporaryBattleData& data) { return Encode(data).dump(); }

engine::Result<TemporaryBattleData> BattleRecordJson::Read(std::string_view json) {
    // With exceptions turned off, a syntax error gives a discarded value, which must be tested
    // before anything is read from it.
    const Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return engine::Fail("battle record: the text is not JSON");
    TemporaryBattleData data;
    try {
        // A root that is not an object fails with "battle record: cannot read (not an object)",
        // while {} gives a record of defaults. A record filled in part before a failure is
        // dropped, so callers get a whole record or none.
        Decode(parsed, data);
    } catch (const UnreadableField& field) {
        return engine::Fail(std::string("battle record: cannot read ") + field.what());
    }
    return data;
}
