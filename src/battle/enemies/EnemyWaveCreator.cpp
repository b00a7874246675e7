/*
 * Turns the stage placements of a quest into waves and releases them group by group. OnEnable
 * builds the list in the battle record once. Update then saves a backup when the field is clear,
 * lets ReleaseTest take the front group off the list and passes it to StartGroup, which creates
 * the enemies directly or through the callbacks of a warning presentation. Music changes travel as
 * stored actions, one for the start of a group and one for the moment its enemies and items are
 * gone. AutoSave, endLock and the scroll counters carry the state from frame to frame.
 */
#include "battle/enemies/EnemyWaveCreator.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/BossVoiceBehaviour.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/enemies/EnemyVoiceBehaviour.h"
#include "battle/enemies/TreasureBox.h"
#include "battle/flow/Battle.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "content/AssetBundleCache.h"
#include "content/ItemType.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestReward.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "shell/TutorialSteps.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

namespace {

using engine::Log;
using engine::LogLevel;
using Type = StagePlacements::CreationType;

// Placements with one of these action ids get speed 0 from GetWaveSpeed, whatever their move_speed
// says.
constexpr int32_t StandingActionIds[] = {18, 1};
constexpr int32_t ForcingAttackActionId = 18;
constexpr const char* QuestZeroBgm = "bgm017";
constexpr const char* MemberTapAreasName = "FormationTapDetectionAreas";
constexpr std::array<const char*, 3> MemberTapAreas = {"Member1", "Member2", "Member3"};

// These are the types whose label must name a monster row. Other types enter the wave list without
// that test and have status id 0.
bool IsMonsterType(int32_t type) {
    return type == static_cast<int32_t>(Type::Enemy) || type == static_cast<int32_t>(Type::Boss) ||
           type == static_cast<int32_t>(Type::TreasureBox) || type == static_cast<int32_t>(Type::RareEneny);
}

bool Is(const StagePlacements& placement, Type type) { return placement.creation_type == static_cast<int32_t>(type); }

/// The monster row of the battle's quest with the label; nullptr when there is none.
const TemporaryMonsterBase* QuestMonsterRow(const std::string& label) {
    // Quest and label must both match, since the label alone could hit a row of another quest. The
    // result points into the record's own list, so it is valid only while that list stays
    // unchanged.
    const TemporaryBattleData& record = TemporaryData::BattleData();
    for (const TemporaryMonsterBase& row : record.monsterBaseList)
        if (row.quest_id == record.QuestId() && row.label == label) return &row;
    return nullptr;
}

const TemporaryMonsterBase* QuestMonsterRowOrLog(const StagePlacements& placement) {
    const TemporaryMonsterBase* row = QuestMonsterRow(placement.label);
    if (!row)
        Log(LogLevel::Warning, fmt::format("enemy waves: placement {} label '{}' has no monster of quest {}",
                                           placement.id, placement.label, TemporaryData::BattleData().QuestId()));
    return row;
}

// The text counts only as a whole: "12" gives 12, while "12a", " 12" and an empty text give none.
std::optional<int32_t> ParseDecimal(std::string_view text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The head gauge for the row's attribute, hung on the enemy's action.
void AttachGauge(engine::Object& enemy, const TemporaryMonsterBase& row) {
    // The action is looked up first, so that no view is created when there is nothing to hang it
    // on.
    auto* action = enemy.GetComponent<EnemyActionNormal>();
    if (EnemyUI* ui = action ? EnemyUI::Create(row.attribute) : nullptr) action->SetEnemyUI(*ui);
}

constexpr const char* BossBundlePrefix = "Download/Boss/Pack_";

/// A boss's buff or debuff mark: a hidden child beside "Body" holding a looping effect.
struct StatusHolder {
    const char* name;
    int32_t effectId;
    const char* material;
    const char* motion;
    /// Placed just after "Body" among the siblings, else just before.
    bool afterBody;
    /// The effect's own scale is doubled.
    bool doubled;
    int32_t spanFrames;
};
// The last three values are afterBody, doubled and spanFrames: the buff goes before the body at
// double size, the debuff after it at its own size.
constexpr StatusHolder BuffHolder{"Buff", 10071, "DefaultUIScreenMaterial", "e10071", false, true, 1};
constexpr StatusHolder DebuffHolder{"Debuff", 10072, "DefaultUIAddMaterial", "e10072", true, false, 3};
constexpr float StatusHolderScale = 2;

// The holder's scale applies on top of the effect's own, so the buff shows at 2 * 2 = 4 times its
// loaded scale and the debuff at 2 times.
void AddStatusHolder(CharacterManager& manager, engine::Object& boss, const StatusHolder& kind) {
    engine::Object& holder = boss.CreateChild(kind.name);
    holder.SetLocalPosition({});
    holder.SetLocalScale({StatusHolderScale, StatusHolderScale, StatusHolderScale});
    // Without a "Body" child the holder keeps the place CreateChild gave it.
    if (const engine::Object* body = boss.Find("Body"))
        holder.SetSiblingIndex(kind.afterBody ? body->SiblingIndex() + 1 : body->SiblingIndex());
    if (engine::Object* effect = manager.LoadCharacterEx("e", kind.effectId, kind.material, kind.motion, &holder)) {
        if (kind.doubled) effect->SetLocalScale(effect->LocalScale() * 2);
        if (auto* image = effect->GetComponent<CharacterBodyImage>()) {
            image->SetMotionSpanFrame(kind.spanFrames);
            image->SetMotionRepeat(true);
        }
    }
    // The holder is hidden whether or not its effect could be loaded, so a boss has both marks as
    // children in any case.
    holder.SetActive(false);
}

// As with ParseDecimal the text counts only as a whole, so "1.5" passes and "1.5s" does not.
std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The reward group of the gimmick id's stage reward; none, logged, for an id that is not decimal text
/// or names no reward.
std::optional<int32_t> GimmickRewardGroup(const std::string& gimmickId) {
    std::optional<int32_t> id = ParseDecimal(gimmickId);
    if (!id) {
        Log(LogLevel::Warning, fmt::format("enemy waves: gimmick id '{}' is not a number, skipped", gimmickId));
        return std::nullopt;
    }
    // The ids are compared as numbers, so the text "07" finds the reward with id 7. Empty entries
    // in the list are passed over.
    for (const auto& reward : TemporaryData::QuestData().StageReward)
        if (reward && reward->id() == *id) return reward->reward_group_no();
    return std::nullopt;
}

// A single boss placement makes StartGroup treat the whole group as a boss group.
bool HoldsBoss(const std::vector<EnemyWaveCreator::MonsterWave>& group) {
    return std::any_of(group.begin(), group.end(),
                       [](const EnemyWaveCreator::MonsterWave& wave) { return Is(wave.m_Data, Type::Boss); });
}

bool IsPotion(const TemporaryDropItem& drop) {
    if (drop.reward_type() != TemporaryDropItem::RewordType::Item) return false;
    auto reward = drop.ContentsReward();
    // An item drop without contents is not taken for a potion.
    return reward && reward->reward_id() == static_cast<int32_t>(ItemType::Potion);
}

/// The quest group's battle music of the quest; none, logged, when the quest is not in the progress.
std::optional<int32_t> BattleBgmNumber(int32_t questId) {
    if (auto group = Battle::QuestGroupById(questId)) return group->battle_bgm();
    Log(LogLevel::Warning, fmt::format("enemy waves: quest {} is not in the quest progress, music kept", questId));
    return std::nullopt;
}

void PlayBattleBgm(float fadeTime) {
    // A quest id below 1 is looked up as quest 1 here, whereas GroupMusic uses QuestZeroBgm for
    // it.
    const int32_t questId = std::max(TemporaryData::BattleData().QuestId(), 1);
    SoundManager* sound = SoundManager::Instance();
    // Without a number or a sound manager the current music simply goes on.
    if (auto number = BattleBgmNumber(questId); number && sound) sound->PlayBgm(*number, fadeTime);
}

}  // namespace

EnemyWaveCreator* EnemyWaveCreator::GetInstance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    // The creator is found by the object name of EnemiesBehaviour, so both components have to sit
    // on the same object. There is no stored instance that could go stale.
    engine::Object* object = runtime ? runtime->Find(EnemiesBehaviour::ObjectName) : nullptr;
    return object ? object->GetComponent<EnemyWaveCreator>() : nullptr;
}

int32_t EnemyWaveCreator::StatusId(const MonsterWave& wave) {
    // The result is 0 both for a type that is not a monster and for a label without a row, and
    // neither case is logged here.
    if (!IsMonsterType(wave.m_Data.creation_type)) return 0;
    const TemporaryMonsterBase* row = QuestMonsterRow(wave.m_Data.label);
    return row ? row->id : 0;
}

float EnemyWaveCreator::GetWaveSpeed(const MonsterWave& wave) {
    const int32_t action = wave.m_Data.action_id;
    if (std::find(std::begin(StandingActionIds), std::end(StandingActionIds), action) != std::end(StandingActionIds))
        return 0;
    // Enemies walk towards smaller x, so a move_speed of 5 becomes -5.
    return -static_cast<float>(wave.m_Data.move_speed);
}

EnemyWaveCreator::PrePerformanceType EnemyWaveCreator::GetPrePerformanceType(const std::vector<MonsterWave>& waves) {
    for (const MonsterWave& wave : waves) {
        const int32_t pre = wave.m_Data.pre_performance;
        // The first value other than 0 decides for the whole group; the waves after it are not
        // looked at.
        if (pre == 0) continue;
        // Any value but Warning would hold the group for ever: nothing would create it.
        return pre == static_cast<int32_t>(PrePerformanceType::Warning) ? PrePerformanceType::Warning
                                                                         : PrePerformanceType::None;
    }
    return PrePerformanceType::None;
}

std::string EnemyWaveCreator::GetBgmSwitch(const std::vector<MonsterWave>& waves) {
    // The first wave that names music decides, in list order.
    for (const MonsterWave& wave : waves)
        if (!wave.m_Data.bgm_switch.empty()) return wave.m_Data.bgm_switch;
    return {};
}

// This replaces the list with the placements just as given, without the label and gimmick tests of
// BuildWaveList.
void EnemyWaveCreator::SetStart(const std::vector<StagePlacements>& placements) {
    auto& waves = TemporaryData::BattleData().m_Waves;
    waves.clear();
    for (const StagePlacements& placement : placements) waves.push_back(MonsterWave{false, placement});
}

// An empty list does not yet mean the end: a group behind a warning has already left the list but
// is not created yet, and endLock covers that gap.
bool EnemyWaveCreator::IsEnd() const { return !endLock && TemporaryData::BattleData().m_Waves.empty(); }

void EnemyWaveCreator::InvokeSwitchBgmAction() {
    if (!m_SwitchBgmAction) return;
    // The action is taken out of the member before it runs. It therefore runs once, and an action
    // that the call itself stores is not wiped afterwards.
    Action action = std::move(m_SwitchBgmAction);
    m_SwitchBgmAction = nullptr;
    action();
}

void EnemyWaveCreator::OnEnable() {
    // Enabling the object again must not rebuild the list, as that would bring back groups already
    // released.
    if (built_) return;
    built_ = true;
    BuildWaveList();
}

void EnemyWaveCreator::BuildWaveList() {
    TemporaryBattleData& record = TemporaryData::BattleData();
    // This is a copy, and ordinary keeps pointers into it, so it has to live until
    // AssignUngroupedDrops has run at the end.
    const std::vector<StagePlacements> placements = record.stagePlacementList;
    std::vector<const StagePlacements*> ordinary;
    for (const StagePlacements& placement : placements)
        if (Is(placement, Type::Enemy)) ordinary.push_back(&placement);

    // A battle resumed from a backup after its start keeps the waves stored in the record; in any
    // other case the list is built anew from the placements.
    if (!(record.BackupLoad() && record.IsBattleStart())) {
        record.m_Waves.clear();
        for (const StagePlacements& placement : placements) {
            const int32_t type = placement.creation_type;
            // Only monster types need a row with their label; a placement of another type goes on
            // to the list.
            if (IsMonsterType(type) &&
                std::none_of(record.monsterBaseList.begin(), record.monsterBaseList.end(),
                             [&](const TemporaryMonsterBase& row) { return row.label == placement.label; })) {
                Log(LogLevel::Warning, fmt::format("enemy waves: placement {} label '{}' has no monster, skipped",
                                                   placement.id, placement.label));
                continue;
            }
            // Rare enemies and treasure boxes appear only when a gimmick of this battle belongs to
            // their reward group. All other placements are queued without that condition.
            if (!Is(placement, Type::RareEneny) && !Is(placement, Type::TreasureBox)) {
                record.m_Waves.push_back(MonsterWave{false, placement});
                continue;
            }
            const TemporaryMonsterBase* row = QuestMonsterRowOrLog(placement);
            if (!row) continue;
            bool found = false;
            // A box starts out as a mimic and turns real when one matching gimmick id is among the
            // granted rewards. With matching ids "3" and "4" and only "4" granted, the box is
            // real.
            bool mimic = true;
            for (const std::string& gimmickId : record.GimmickIdList) {
                // An empty optional differs from every number, so a gimmick id without a reward
                // group is passed over here.
                if (GimmickRewardGroup(gimmickId) != row->reward_group_no) continue;
                found = true;
                // For a rare enemy one match is enough, because the mimic flag is stored for boxes
                // only.
                if (Is(placement, Type::RareEneny)) break;
                const auto& granted = record.QuestRewardIdList();
                if (std::find(granted.begin(), granted.end(), gimmickId) != granted.end()) mimic = false;
            }
            if (found) record.m_Waves.push_back(MonsterWave{Is(placement, Type::TreasureBox) && mimic, placement});
        }
    }
    // This also runs for a resumed battle, whose waves were left as they are.
    AssignUngroupedDrops(ordinary);
}

void EnemyWaveCreator::AssignUngroupedDrops(const std::vector<const StagePlacements*>& ordinary) const {
    // Without an ordinary enemy there is nobody to carry the drops, and the draw below would have
    // an empty range.
    if (ordinary.empty()) return;
    for (const auto& drop : TemporaryData::BattleData().DropItemList) {
        // Drops with a reward group find their enemy through that group in CreateEnemy, and
        // potions are left out altogether.
        if (!drop || IsPotion(*drop) || drop->RewardGroupNo() > 0) continue;
        const int32_t index = BattleRandom::Range(0, static_cast<int32_t>(ordinary.size()));
        // CreateEnemy later compares this id with its placement. Each drop is drawn on its own, so
        // one enemy may receive several and another none.
        drop->SetPlacementIdAtNoSet(ordinary[static_cast<std::size_t>(index)]->id);
    }
}

void EnemyWaveCreator::Update() {
    // The backup goes first, so that the saved list still contains the group ReleaseTest may take
    // out in this same frame.
    Backup();
    std::vector<MonsterWave> group = ReleaseTest();
    if (!group.empty()) StartGroup(std::move(group));
    EnemiesBehaviour* registry = GetObject().GetComponent<EnemiesBehaviour>();
    if (registry && registry->IsEnemyAndItemEmpty() && m_DefeatedCurrentEnemiesAction) {
        // Clearing the member before the call makes this a one-time event; otherwise it would run
        // in every frame in which the field stays empty.
        Action action = std::move(m_DefeatedCurrentEnemiesAction);
        m_DefeatedCurrentEnemiesAction = nullptr;
        action();
    }
}

void EnemyWaveCreator::Backup() {
    EnemiesBehaviour* registry = GetObject().GetComponent<EnemiesBehaviour>();
    const Battle* battle = Battle::Instance();
    // AutoSave means that the current pause between groups is already saved. The state is compared
    // by its place in the enum, so states listed after Battle pass as well.
    if (AutoSave || !registry || !registry->IsEnemyEmpty() || !battle ||
        static_cast<int>(battle->State()) < static_cast<int>(Battle::Status::Battle))
        return;
    if (!GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone))
        if (auto saved = BattleBackupFile::Save(TemporaryData::BattleData()); !saved)
            Log(LogLevel::Error, fmt::format("enemy waves: battle backup failed: {}", saved.Error()));
    // The flag is set even when the save was skipped or failed, so neither is tried again every
    // frame. StartGroup clears it for the next pause.
    AutoSave = true;
}

std::vector<EnemyWaveCreator::MonsterWave> EnemyWaveCreator::ReleaseTest() {
    EnemiesBehaviour* registry = GetObject().GetComponent<EnemiesBehaviour>();
    const Battle* battle = Battle::Instance();
    auto& waves = TemporaryData::BattleData().m_Waves;
    // A group is released only onto a field without enemies and without a main boss, and only in
    // the Battle state itself, which is narrower than the test in Backup.
    if (!registry || !registry->IsEnemyEmpty() || registry->GetBossMain() || waves.empty() || !battle ||
        battle->State() != Battle::Status::Battle)
        return {};
    // The distance must be exceeded, not just reached. From 0, with a ScrollNext of 10 and 4 per
    // frame, three calls add up to 12 and the fourth releases the group.
    if (!(ScrollLength > ScrollNext)) {
        ScrollLength += ScrollBgManager::GroundScrollSpeedPerFrame();
        return {};
    }
    // The front entry decides which group comes next, so groups follow the order of the list and
    // not their numbers.
    const int32_t number = waves.front().m_Data.wave_group;
    std::vector<MonsterWave> group;
    std::vector<MonsterWave> rest;
    // Members of a group need not be neighbours: with groups 2, 1, 2 the first and third leave
    // together and the 1 stays. Both halves keep their order.
    for (MonsterWave& wave : waves) (wave.m_Data.wave_group == number ? group : rest).push_back(std::move(wave));
    waves = std::move(rest);
    // The count starts again for the next group. It does not grow while enemies are on the field,
    // because the test above returns first.
    ScrollLength = 0;
    ScrollNext = ReleaseScrollNext;
    EnableTouchInputs();
    return group;
}

// This runs at each release, not just the first, and a control that cannot be found is passed over
// without holding up the group.
void EnemyWaveCreator::EnableTouchInputs() const {
    engine::Runtime& runtime = GetRuntime();
    if (engine::Object* prism = runtime.Find("PrismGaugeTouchArea"))
        if (auto* button = prism->GetComponent<engine::Button>()) button->SetInteractable(true);
    FormationPanelTapHandler::SetIntaractable(true);
    // The battle template holds the tap areas wherever its canvas puts them.
    Battle* battle = Battle::Instance();
    engine::Object* areas = battle ? battle->GetObject().FindDescendant(MemberTapAreasName) : nullptr;
    if (!areas) return;
    for (const char* name : MemberTapAreas)
        if (engine::Object* area = areas->Find(name))
            if (auto* button = area->GetComponent<engine::Button>()) button->SetInteractable(true);
}

// Music named by the group itself comes first. Without it, RestartBgm decides whether the quest's
// battle music is named instead or the result stays empty.
std::string EnemyWaveCreator::GroupMusic(const std::vector<MonsterWave>& group) {
    std::string music = GetBgmSwitch(group);
    if (RestartBgm && music.empty()) {
        // A battle music number is padded to three digits, so 5 becomes "bgm005".
        const int32_t questId = TemporaryData::BattleData().QuestId();
        if (questId < 1)
            music = QuestZeroBgm;
        else if (auto number = BattleBgmNumber(questId))
            music = fmt::format("bgm{:03}", *number);
        RestartBgm = false;
    }
    // The flag is set again whenever a name was found, so it stays off only after a search for the
    // quest's music that gave none.
    if (!music.empty()) RestartBgm = true;
    return music;
}

void EnemyWaveCreator::StartGroup(std::vector<MonsterWave> group) {
    // These three are worked out before the group is moved into shared storage further down.
    // GroupMusic also changes RestartBgm, so it must be called just once per group.
    const PrePerformanceType pre = GetPrePerformanceType(group);
    const std::string music = GroupMusic(group);
    const bool boss = HoldsBoss(group);
    if (pre == PrePerformanceType::None) {
        Create(group, false);
        // The new group opens the next pause, so the backup is allowed again once its enemies are
        // gone.
        AutoSave = false;
        m_SwitchBgmAction = PlainSwitch(music);
        // The switch of a boss group stays stored until InvokeSwitchBgmAction is called for it.
        // Other groups change the music right away.
        if (!boss) InvokeSwitchBgmAction();
        return;
    }
    // The group has already left the list, so from here to the first callback IsEnd must not go by
    // the empty list.
    endLock = true;
    // monsters holds the resource ids of the enemies that CreateEnemy has made, which are the
    // sprites to be dropped ahead of the boss.
    if (boss)
        if (auto* sprites = CharaMotionSpriteResouces::GetInstance()) sprites->ClearEnemySprite(monsters);
    Battle* battle = Battle::Instance();
    if (!battle) return;
    // The presentation outlives nothing it captures: the creator dies with the battle scene.
    engine::Ref<EnemyWaveCreator> self(*this);
    // Both callbacks need the waves after this function has returned, so they share one unchanging
    // list.
    auto shared = std::make_shared<const std::vector<MonsterWave>>(std::move(group));
    // A boss group is created in the first callback and any other group in the second. For both
    // kinds the first callback releases endLock, allows the next backup and prepares the music.
    battle->StartWarningEffect(
        [self, shared, boss, music] {
            EnemyWaveCreator* creator = self.Get();
            if (!creator) return;
            if (boss) creator->Create(*shared, true);
            creator->AutoSave = false;
            creator->endLock = false;
            creator->m_SwitchBgmAction = creator->WarningSwitch(music);
            if (!boss) creator->InvokeSwitchBgmAction();
        },
        [self, shared, boss] {
            if (EnemyWaveCreator* creator = self.Get(); creator && !boss) creator->Create(*shared, true);
        });
}

EnemyWaveCreator::Action EnemyWaveCreator::ReturnToBattleBgm() const {
    engine::Ref<const EnemyWaveCreator> self(*this);
    return [self] {
        // IsEnd is asked when the action runs, not when it is made: after the last group the
        // battle music is not brought back.
        if (const EnemyWaveCreator* creator = self.Get(); creator && !creator->IsEnd())
            PlayBattleBgm(Battle::BGM_CROSSFADE_TIME);
    };
}

EnemyWaveCreator::Action EnemyWaveCreator::PlainSwitch(const std::string& music) {
    // With no music named there is no action at all, so the current track and the stored defeat
    // action both stay.
    if (music.empty()) return nullptr;
    engine::Ref<EnemyWaveCreator> self(*this);
    return [self, music] {
        EnemyWaveCreator* creator = self.Get();
        if (!creator) return;
        if (SoundManager* sound = SoundManager::Instance()) {
            // The time must be read before PlayBgm changes the track. The two times are swapped:
            // with 0 stored and 30000 ms played, this call passes 0 and the next plain switch
            // passes 30000.
            const int64_t playing = sound->GetCurrentBgmPlayingTimeMs();
            sound->PlayBgm(music, WaveBgmFadeTime, creator->stopBGMTime);
            creator->stopBGMTime = playing;
        }
        // This replaces any earlier defeat action, and Update runs it once the enemies and items
        // are gone.
        creator->m_DefeatedCurrentEnemiesAction = creator->ReturnToBattleBgm();
    };
}

// Unlike PlainSwitch this always returns an action: without named music it fades the quest's
// battle music in. Named music is started with 0, and stopBGMTime is neither used nor changed.
EnemyWaveCreator::Action EnemyWaveCreator::WarningSwitch(const std::string& music) {
    engine::Ref<EnemyWaveCreator> self(*this);
    return [self, music] {
        EnemyWaveCreator* creator = self.Get();
        if (!creator) return;
        if (music.empty()) {
            PlayBattleBgm(Battle::BGM_FADEIN_TIME);
            return;
        }
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(music, Battle::BGM_FADEIN_TIME, 0);
        // The way back is needed only after named music, since the branch above already plays the
        // battle music.
        creator->m_DefeatedCurrentEnemiesAction = creator->ReturnToBattleBgm();
    };
}

// The last flag reaches ordinary and rare enemies only. A wave of a type not listed here creates
// nothing.
void EnemyWaveCreator::Create(const std::vector<MonsterWave>& waves, bool last) {
    for (const MonsterWave& wave : waves) {
        if (Is(wave.m_Data, Type::Enemy) || Is(wave.m_Data, Type::RareEneny))
            CreateEnemy(wave, last);
        else if (Is(wave.m_Data, Type::Boss))
            CreateBoss(wave);
        else if (Is(wave.m_Data, Type::TreasureBox))
            CreateTreasureBox(wave);
    }
}

engine::Object* EnemyWaveCreator::CreateEnemy(const MonsterWave& wave, bool isLast) {
    const StagePlacements& placement = wave.m_Data;
    const TemporaryMonsterBase* row = QuestMonsterRowOrLog(placement);
    EnemiesBehaviour* registry = GetObject().GetComponent<EnemiesBehaviour>();
    if (!row || !registry) return nullptr;
    engine::Object* enemy =
        registry->CreateEnemyAtLine(row->id, placement.line_y, placement.offset_x, GetWaveSpeed(wave), true);
    if (!enemy) return nullptr;
    auto* action = enemy->GetComponent<EnemyActionNormal>();
    auto* data = enemy->GetComponent<EnemyData>();
    // An enemy without these parts is still returned, but it gets no drops, voice or gauge and is
    // not added to monsters.
    if (!action || !data || !data->Data) return enemy;
    action->FirstWait = false;
    if (placement.action_id == ForcingAttackActionId) action->ForcingAttack = true;
    action->ActionId = placement.action_id;
    action->IsLastWave = isLast;

    // The list is filled afresh in three steps: drops of the row's reward group, drops assigned to
    // this placement, and one blank drop at the end.
    auto& drops = data->Data->DropList;
    drops.clear();
    const auto& all = TemporaryData::BattleData().DropItemList;
    // Group 0 means no group, so it is excluded; otherwise ungrouped drops would all match a row
    // whose own group is 0.
    for (const auto& drop : all)
        if (drop && drop->RewardGroupNo() != 0 && drop->RewardGroupNo() == row->reward_group_no) drops.push_back(drop);
    // These are the drops that AssignUngroupedDrops has tied to this placement.
    for (const auto& drop : all)
        if (drop && drop->PlacementIdAtNoSet() == placement.id) drops.push_back(drop);
    // Because of this entry the list is never empty, even for an enemy that matched no drop.
    drops.push_back(std::make_shared<TemporaryDropItem>());

    // An enemy placed beyond the target line starts out as no valid target.
    if (enemy->LocalPosition().x > EnemyActionNormal::TargetLine) data->SetIsEnableTarget(false);
    data->IsAttack = true;
    data->Label = placement.label;
    // The voice component reads its resource id from the enemy's record, which the test above has
    // shown to be there.
    enemy->AddComponent<EnemyVoiceBehaviour>();
    AttachGauge(*enemy, *row);

    if (placement.line_change_prob != 0) {
        const std::string& interval = placement.line_change_interval;
        const std::size_t dash = interval.find('-');
        // Exactly one dash is expected: "1.5-3" gives 1.5 and 3. A text with no dash or with two
        // is passed over without a log line, while "a-3" reaches the warning below.
        if (dash != std::string::npos && interval.find('-', dash + 1) == std::string::npos) {
            auto low = ParseFloat(std::string_view(interval).substr(0, dash));
            auto high = ParseFloat(std::string_view(interval).substr(dash + 1));
            if (low && high) {
                auto& mover = enemy->AddComponent<EnemyActionLineMoveByDot>();
                mover.m_IntervalMin = *low;
                mover.m_IntervalMax = *high;
                mover.m_Prob = static_cast<float>(placement.line_change_prob);
            } else {
                Log(LogLevel::Warning, fmt::format("enemy waves: placement {} lane interval '{}' is not two numbers",
                                                   placement.id, interval));
            }
        }
    }
    // The ids are collected for StartGroup, which has these sprites cleared before a boss arrives;
    // an id may occur several times.
    monsters.push_back(row->resource_id);
    return enemy;
}

engine::Object* EnemyWaveCreator::CreateBoss(const MonsterWave& wave) {
    BossActionNormal::DebugEnd = false;
    // A label without a row arrives as id 0, and the other overload gives up when no status comes
    // back for it.
    return CreateBoss(StatusId(wave));
}

engine::Object* EnemyWaveCreator::CreateBoss(int32_t statusId) {
    std::shared_ptr<TemporaryBattleBoss> status = TemporaryBattleBoss::Create(statusId);
    if (!status) return nullptr;
    // The battle record, BossActionNormal and BossData are all given this one status object. The
    // assignment replaces the whole list, so it holds a single boss.
    TemporaryData::BattleData().BossList() = {status};
    const std::string& resource = status->Data().resource_id;
    // A failed bundle is only logged; whether the boss can appear is decided by the body test
    // below.
    if (auto loaded = AssetBundleCache::LoadAssetBundle(BossBundlePrefix + resource); !loaded)
        Log(LogLevel::Warning, "enemy waves: boss bundle: " + loaded.Error());
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* boss = manager ? manager->LoadSkeleton(resource) : nullptr;
    if (!boss) {
        Log(LogLevel::Error, "enemy waves: the boss " + resource + " has no body");
        return nullptr;
    }
    boss->SetParent(GetRuntime().Find(EnemiesBehaviour::BossHolderPath), false);
    // The position is cleared after the parent is set, so the boss stands at the origin of its
    // holder.
    boss->SetLocalPosition({});
    boss->AddComponent<PauseBehaviour>();
    boss->AddComponent<BossActionNormal>().Setup(status);
    boss->AddComponent<BossData>().mainData = status;
    // manager cannot be null here, because the body was loaded through it.
    AddStatusHolder(*manager, *boss, BuffHolder);
    AddStatusHolder(*manager, *boss, DebuffHolder);
    boss->AddComponent<BossVoiceBehaviour>();
    return boss;
}

engine::Object* EnemyWaveCreator::CreateTreasureBox(const MonsterWave& wave) {
    const StagePlacements& placement = wave.m_Data;
    const TemporaryMonsterBase* row = QuestMonsterRowOrLog(placement);
    EnemiesBehaviour* registry = GetObject().GetComponent<EnemiesBehaviour>();
    if (!row || !registry) return nullptr;
    // A box is made through the same registry call as an enemy, so it takes its lane, offset and
    // speed from the placement in the same way.
    engine::Object* box =
        registry->CreateEnemyAtLine(row->id, placement.line_y, placement.offset_x, GetWaveSpeed(wave), true);
    if (!box) return nullptr;
    if (auto* data = box->GetComponent<EnemyData>()) {
        data->IsDamageScroll = false;
        // With this off, an EnemyKnockback added to the box removes itself before it moves
        // anything.
        data->IsKnockBack = false;
        data->IsAttack = false;
    }
    AttachGauge(*box, *row);
    auto& treasure = box->AddComponent<TreasureBox>();
    treasure.PlacementId = placement.id;
    treasure.RewrdGroupId = row->reward_group_no;
    // This was settled in BuildWaveList from the granted rewards and is only passed on here.
    treasure.IsMimmick = wave.IsMimmick;
    treasure.EnemyStatusId = row->id;
    Log(LogLevel::Debug, "**** treasureBox ****");
    return box;
}
