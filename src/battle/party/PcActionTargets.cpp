/*
 * Turns a skill's effect rows into the objects they reach, and marks those objects on screen
 * between SetDispTargetList and ResetDispTargetList. Each row's RangeType goes through
 * getTargetList, which gathers friends from board panels or enemies from the registry's lanes.
 * GetBuffTargets then narrows the result by boss lanes and the row's condition, and SkillTargets
 * merges the rows of the skill that m_SkillName selects. SetDispTargetList therefore stores that
 * name before it asks for targets. A missing enemy registry or skill gives an empty list, not an
 * error.
 */
#include "battle/party/PcActionTargets.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/TreasureBox.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/FormationPanelEffect.h"
#include "battle/party/LoopRotate.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterOriginalSkillActive.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterStatus.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "state/session/TemporaryBattleBuff.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "ui/SceneObjectExtentions.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Bare numbers name board panels, while pairs in brackets are offsets from the member's own panel;
// the two forms go to different Parse overloads.
constexpr std::string_view TargetsWholeBoard = "1_2_3_4_5_6_7_8_9";
constexpr std::string_view TargetsOwnPattern = "(0_0)";
constexpr std::string_view TargetsPurlieus4Pattern = "(0_0)_(-1_0)_(1_0)_(0_-1)_(0_1)";
// This pattern and the column one list the same nine offsets in a different order. FriendsOnPanels
// answers in party order, so the order here does not reach the friend lists.
constexpr std::string_view TargetsPurlieusRowPattern = "(0_0)_(0_-1)_(0_1)_(-1_0)_(-1_-1)_(-1_1)_(1_0)_(1_-1)_(1_1)";
constexpr std::string_view TargetsPurlieusColumnPattern =
    "(0_0)_(-1_0)_(1_0)_(0_-1)_(-1_-1)_(1_-1)_(0_1)_(-1_1)_(1_1)";
constexpr const char* TargetsMarkerMaterial = "NormalAdd";
constexpr float TargetsMarkerTurn = 12;
constexpr float TargetsMarkerShrinkTime = 0.6f;
constexpr float TargetsMarkerFadeTime = 0.1f;

using Objects = PcActionTargets::Objects;

std::vector<int32_t> TargetsPanelNumbers(const std::vector<FormationPanel*>& panels) {
    std::vector<int32_t> numbers;
    for (const FormationPanel* panel : panels) numbers.push_back(panel->PanelNumber());
    return numbers;
}

void TargetsAppend(Objects& to, const Objects& from) { to.insert(to.end(), from.begin(), from.end()); }

void TargetsDropDuplicates(Objects& objects) {
    // Keeps the first occurrence of each object, so A, B, A, C becomes A, B, C; sorting would lose
    // the order in which the ranges named the targets.
    Objects unique;
    for (engine::Object* object : objects)
        if (std::find(unique.begin(), unique.end(), object) == unique.end()) unique.push_back(object);
    objects = std::move(unique);
}

Objects TargetsOne(engine::Object* object) { return object ? Objects{object} : Objects{}; }

/// A boss's side lanes leave a range that also holds its middle lane, unless they stand for a part.
void TargetsCollapseBossLanes(Objects& objects) {
    int32_t areas = 0;
    bool middle = false;
    for (const engine::Object* object : objects) {
        if (!object->GetComponent<BossDamage>()) continue;
        ++areas;
        middle = middle || PanelGroup::GetLineNo(*object) == 2;
    }
    // With areas in lanes 1, 2 and 3 and no parts status, only lane 2 stays. Lanes 1 and 3 alone
    // have no middle, so both stay, as does a single area in whatever lane.
    if (areas < 2 || !middle) return;
    std::erase_if(objects, [](const engine::Object* object) {
        const auto* area = object->GetComponent<BossDamage>();
        return area && PanelGroup::GetLineNo(*object) != 2 && !area->BossPartsStatus();
    });
}

/// The skill's effect rows; none, logged, when the effect table lacks one of them.
MasterData::List<MasterOriginalSkillActive> TargetsEffectRows(const MasterCharaSkillActive& skill) {
    // One missing row costs the skill all its rows, not just that one, as the list is built in a
    // single call; callers then see a skill without targets and carry on.
    try {
        return skill.MasterOriginalSkillActiveList();
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Warning,
                    "PcActionTargets: skill " + std::to_string(skill.id()) + " names a missing effect row: " +
                        error.what());
        return {};
    }
}

bool TargetsOfType(const MasterOriginalSkillActive& row, EffectType type) { return row.effect_type() == type; }
bool TargetsAnyType(const MasterOriginalSkillActive& /*row*/, EffectType /*type*/) { return true; }

void TargetsLiftGreyOut(engine::Object& object) { SceneObjectExtentions::SetInactiveVisible(object, false, true, false); }

}  // namespace

engine::Object& PcActionTargets::Member() const { return owner_.GetObject(); }

int32_t PcActionTargets::OwnPanelNumber() const {
    const auto* data = Member().GetComponent<PcData>();
    return data && data->Data ? data->Data->LastPanelMoveData().GetDestinationPanelNumber()
                              : FormationPanel::INVALID_PANEL_NUMBER;
}

// The member's Column() doubles as the number of the enemy lane to search. 0 means it stands on no
// panel, and the callers return no enemies for it.
int32_t PcActionTargets::OwnLine() const {
    const FormationPanel* own = FormationPanel::GetFromPanelNumber(OwnPanelNumber());
    return own ? own->Column() : 0;
}

Objects PcActionTargets::FriendsOnPanels(const std::vector<int32_t>& panels) const {
    const auto* party = Member().GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    if (!party) return {};
    Objects friends;
    // The answer follows the party's alive main list, not the order of the panels given. A member
    // without a panel is left out even if the given numbers hold INVALID_PANEL_NUMBER, and one
    // whose PcActionStatus is missing counts as standing nowhere.
    for (engine::Object* member : party->GetAliveMainList()) {
        const auto* status = member->GetComponent<PcActionStatus>();
        const int32_t panel = status ? status->LastPanelMoveData().GetDestinationPanelNumber()
                                     : FormationPanel::INVALID_PANEL_NUMBER;
        if (panel != FormationPanel::INVALID_PANEL_NUMBER &&
            std::find(panels.begin(), panels.end(), panel) != panels.end())
            friends.push_back(member);
    }
    return friends;
}

Objects PcActionTargets::FriendsAroundOwn(std::string_view pattern) const {
    const FormationPanel* own = FormationPanel::GetFromPanelNumber(OwnPanelNumber());
    if (!own) return {};
    return FriendsOnPanels(TargetsPanelNumbers(FormationPanel::Parse(*own, pattern)));
}

Objects PcActionTargets::FriendsOnBoard(std::string_view pattern) const {
    return FriendsOnPanels(TargetsPanelNumbers(FormationPanel::Parse(pattern)));
}

// Goes through the alive main list like the other friend ranges, so the member does not find
// itself once it has left that list or stands on no panel.
Objects PcActionTargets::GetOwn() const { return FriendsAroundOwn(TargetsOwnPattern); }

Objects PcActionTargets::GetAllFriendsExceptOwn() const {
    auto panels = TargetsPanelNumbers(FormationPanel::Parse(TargetsWholeBoard));
    std::erase(panels, OwnPanelNumber());
    return FriendsOnPanels(panels);
}

Objects PcActionTargets::GetAllFriends() const { return FriendsOnBoard(TargetsWholeBoard); }

Objects PcActionTargets::GetFriendsInOwnRow() const {
    const FormationPanel* own = FormationPanel::GetFromPanelNumber(OwnPanelNumber());
    // The row range takes the panels that share Column(), and the column range below those that
    // share Row(); this matches OwnLine, which uses Column() as the lane number.
    return own ? FriendsOnPanels(TargetsPanelNumbers(FormationPanel::GetFromColumn(own->Column()))) : Objects{};
}

Objects PcActionTargets::GetFriendsInOwnColumn() const {
    const FormationPanel* own = FormationPanel::GetFromPanelNumber(OwnPanelNumber());
    return own ? FriendsOnPanels(TargetsPanelNumbers(FormationPanel::GetFromRow(own->Row()))) : Objects{};
}

Objects PcActionTargets::GetOwnPurlieusPanel4() const { return FriendsAroundOwn(TargetsPurlieus4Pattern); }
Objects PcActionTargets::GetOwnPurlieusRow() const { return FriendsAroundOwn(TargetsPurlieusRowPattern); }
Objects PcActionTargets::GetOwnPurlieusColumn() const { return FriendsAroundOwn(TargetsPurlieusColumnPattern); }
Objects PcActionTargets::GetLeftSlantPanel() const { return FriendsOnBoard("1_5_9"); }
Objects PcActionTargets::GetRightSlantPanel() const { return FriendsOnBoard("3_5_7"); }

Objects PcActionTargets::GetMostFrontEnemy() const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    return registry ? TargetsOne(registry->GetMostFrontEnemy(Member())) : Objects{};
}

Objects PcActionTargets::GetMostBackEnemy() const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    return registry ? TargetsOne(registry->GetMostBackEnemy(Member())) : Objects{};
}

Objects PcActionTargets::GetOneNearestEnemyInOwnLine() const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    const int32_t line = OwnLine();
    return registry && line != 0 ? TargetsOne(registry->GetNearestEnemyInSameLine(line, true)) : Objects{};
}

Objects PcActionTargets::GetOneFarestEnemyInOwnLine() const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    const int32_t line = OwnLine();
    if (!registry || line == 0) return {};
    auto enemies = registry->getEnemyListInLine(line);
    // Farthest means the greatest x, whatever the member's own position. With x of 3, 7 and 7 the
    // first of the two at 7 wins, because the stable sort keeps the registry's order among equals.
    std::stable_sort(enemies.begin(), enemies.end(), [](const engine::Object* a, const engine::Object* b) {
        return a->Position().x > b->Position().x;
    });
    return TargetsOne(enemies.empty() ? nullptr : enemies.front());
}

Objects PcActionTargets::GetEnemiesInOwnLine() const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    const int32_t line = OwnLine();
    return registry && line != 0 ? registry->getEnemyListInLineInDeath(line) : Objects{};
}

Objects PcActionTargets::GetEnemiesInOwnLinePurlieus() const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    const int32_t line = OwnLine();
    if (!registry || line == 0) return {};
    Objects enemies = registry->getEnemyListInLine(line);
    // The own lane comes first, then its neighbours: lane 1 gives 1 and 2, lane 2 gives 2, 1 and
    // 3, lane 3 gives 3 and 2.
    if (line >= 2) TargetsAppend(enemies, registry->getEnemyListInLine(line - 1));
    if (line <= 2) TargetsAppend(enemies, registry->getEnemyListInLine(line + 1));
    return enemies;
}

Objects PcActionTargets::GetMostFrontEnemyPurlieus(float radius) const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    return registry ? registry->GetMostFrontEnemyPurlieus(Member(), radius) : Objects{};
}

Objects PcActionTargets::GetMostBackEnemyPurlieus(float radius) const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    return registry ? registry->GetMostBackEnemyPurlieus(Member(), radius) : Objects{};
}

Objects PcActionTargets::GetAllEnemies() const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    if (!registry) return {};
    Objects enemies;
    for (const auto& entry : registry->getAllEnemyListInDeath()) enemies.push_back(entry.Get());
    return enemies;
}

Objects PcActionTargets::GetOneNearestEnemyInOwnLinePurlieus(float radius) const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    const Objects centre = GetOneNearestEnemyInOwnLine();
    return registry && !centre.empty() ? registry->GetEnemyPurlieus(centre.front(), radius) : Objects{};
}

Objects PcActionTargets::GetOneFarestEnemyInOwnLinePurlieus(float radius) const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    const Objects centre = GetOneFarestEnemyInOwnLine();
    return registry && !centre.empty() ? registry->GetEnemyPurlieus(centre.front(), radius) : Objects{};
}

Objects PcActionTargets::getTargetList(RangeType type) const {
    // There is no default label, so a compiler that checks enum switches can report a RangeType
    // left out here; None and values outside the enum end in the empty list. The mid and big
    // variants differ only in the radius they pass.
    switch (type) {
        case RangeType::Own: return GetOwn();
        case RangeType::AllFriendsExceptOwn: return GetAllFriendsExceptOwn();
        case RangeType::AllFriends: return GetAllFriends();
        case RangeType::FriendsInOwnRow: return GetFriendsInOwnRow();
        case RangeType::FriendsInOwnColumn: return GetFriendsInOwnColumn();
        case RangeType::OwnPurlieusPanel4: return GetOwnPurlieusPanel4();
        case RangeType::OwnPurlieusRow: return GetOwnPurlieusRow();
        case RangeType::OwnPurlieusColumn: return GetOwnPurlieusColumn();
        case RangeType::MostFrontOneEnemy: return GetMostFrontEnemy();
        case RangeType::MostBackOneEnemy: return GetMostBackEnemy();
        case RangeType::OneNearestEnemyInOwnLine: return GetOneNearestEnemyInOwnLine();
        case RangeType::OneFarestEnemyInOwnLine: return GetOneFarestEnemyInOwnLine();
        case RangeType::EnemiesInOwnLine: return GetEnemiesInOwnLine();
        case RangeType::EnemiesInOwnLinePurlieus: return GetEnemiesInOwnLinePurlieus();
        case RangeType::MostFrontEnemyMidPurlieus: return GetMostFrontEnemyPurlieus(MidPurlieusRadius);
        case RangeType::MostFrontEnemyBigPurlieus: return GetMostFrontEnemyPurlieus(BigPurlieusRadius);
        case RangeType::MostBackEnemyMidPurlieus: return GetMostBackEnemyPurlieus(MidPurlieusRadius);
        case RangeType::MostBackEnemyBigPurlieus: return GetMostBackEnemyPurlieus(BigPurlieusRadius);
        case RangeType::AllEnemies: return GetAllEnemies();
        case RangeType::OneNearestEnemyInOwnLinePurlieus: return GetOneNearestEnemyInOwnLinePurlieus(MidPurlieusRadius);
        case RangeType::OneNearestEnemyInOwnLineBigPurlieus:
            return GetOneNearestEnemyInOwnLinePurlieus(BigPurlieusRadius);
        case RangeType::OneFarestEnemyInOwnLinePurlieus: return GetOneFarestEnemyInOwnLinePurlieus(MidPurlieusRadius);
        case RangeType::OneFarestEnemyInOwnLineBigPurlieus: return GetOneFarestEnemyInOwnLinePurlieus(BigPurlieusRadius);
        case RangeType::None: break;
    }
    return {};
}

Objects PcActionTargets::GetBuffTargets(const MasterOriginalSkillActive& row) const {
    Objects targets = getTargetList(row.range_type());
    // Collapsing runs before the condition filter: if the middle lane fails the condition, side
    // lanes without a part are already gone and the boss is not reached through them. In the other
    // order they would stay.
    TargetsCollapseBossLanes(targets);
    std::erase_if(targets, [&row](const engine::Object* target) {
        const auto* status = target->GetComponent<CharacterStatus>();
        return !status || !status->ReferenceDataObject() ||
               !TemporaryBattleBuff::CheckActiveSpecialCondition(row, *status->ReferenceDataObject());
    });
    return targets;
}

std::vector<std::shared_ptr<TemporaryBattleStatusBase>> PcActionTargets::GetBuffTargets(
    const MasterCharaSkillActive& skill) const {
    // This overload takes the plain ranges: it neither collapses boss lanes nor checks a row's
    // condition. Duplicates go by object, before the records are read, so the records follow the
    // order in which the rows first reached each object.
    Objects reached;
    for (const auto& row : TargetsEffectRows(skill)) TargetsAppend(reached, getTargetList(row->range_type()));
    TargetsDropDuplicates(reached);
    std::vector<std::shared_ptr<TemporaryBattleStatusBase>> records;
    for (const engine::Object* object : reached)
        if (const auto* status = object->GetComponent<CharacterStatus>(); status && status->ReferenceDataObject())
            records.push_back(status->ReferenceDataObject());
    return records;
}

std::shared_ptr<const MasterCharaSkillActive> PcActionTargets::GetSkillActive() const {
    const auto* data = Member().GetComponent<PcData>();
    if (!data || !data->Data) return nullptr;
    if (m_SkillName == "BURST") return data->Data->GetBurstSkill();
    // Every name other than BURST and SKILL2 selects ActiveSkill1, and so does the name once
    // ResetDispTargetList has cleared it.
    const auto type = m_SkillName == "SKILL2" ? ActiveSkillType::ActiveSkill2 : ActiveSkillType::ActiveSkill1;
    const TemporaryBattleCharaActiveSkill* skill = data->Data->GetActiveSkill(type);
    return skill ? skill->MasterCharaSkillActive() : nullptr;
}

Objects PcActionTargets::SkillTargets(bool (*keep)(const MasterOriginalSkillActive&, EffectType),
                                      EffectType type) const {
    const auto skill = GetSkillActive();
    if (!skill) return {};
    Objects targets;
    // Each row is resolved and filtered on its own, so a target that fails one row's condition can
    // still come in through another. A target reached by two rows is listed once.
    for (const auto& row : TargetsEffectRows(*skill))
        if (keep(*row, type)) TargetsAppend(targets, GetBuffTargets(*row));
    TargetsDropDuplicates(targets);
    return targets;
}

Objects PcActionTargets::GetTargetList(EffectType type) const { return SkillTargets(TargetsOfType, type); }

Objects PcActionTargets::GetActiveTargetAllList() const { return SkillTargets(TargetsAnyType, EffectType::None); }

Objects PcActionTargets::GetActiveRecoverTarget() const { return GetTargetList(EffectType::RECOVER); }

Objects PcActionTargets::GetActiveDamageList() const {
    Objects targets;
    // Targets are unique within one effect type but not across them: an enemy reached by a DAMAGE
    // row and by a DAMAGE_UP_NOW_HP_HIGH row is listed twice. The order is that of the types here,
    // not of the skill's rows.
    for (EffectType type : {EffectType::DAMAGE, EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH, EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW,
                            EffectType::DAMAGE_UP_NOW_HP_HIGH, EffectType::DAMAGE_UP_NOW_HP_LOW})
        TargetsAppend(targets, GetTargetList(type));
    return targets;
}

void PcActionTargets::SetDispTargetList(const std::string& skillName) {
    m_DispTarget = true;
    // Has to be set before the target query below, since GetSkillActive picks the skill by this
    // name; it then stays set for later queries until ResetDispTargetList.
    m_SkillName = skillName;
    SetTargetEffect(GetActiveTargetAllList());
    const auto skill = GetSkillActive();
    // The rows are held only while PlayBuffEffect runs and are dropped right after it.
    m_activeSkillList = skill ? TargetsEffectRows(*skill) : MasterData::List<MasterOriginalSkillActive>{};
    owner_.PlayBuffEffect();
    m_activeSkillList.clear();
}

void PcActionTargets::SetTargetEffect(const Objects& targets) {
    engine::Runtime& runtime = Member().GetRuntime();
    engine::Object* back = runtime.Find("EffectBack");
    engine::Object* popups = runtime.Find(EnemiesBehaviour::PopupRootName);
    // Markers and grey-out have separate loops because a marker that fails to load skips the rest
    // of its turn, and its target must still have the grey-out lifted.
    for (engine::Object* target : targets) {
        const bool enemy = target->GetComponent<EnemyData>();
        engine::Object* marker =
            formation_panel::LoadPanelEffect(enemy ? EnemyMarkerId : FriendMarkerId, TargetsMarkerMaterial, back, true);
        if (!marker) continue;
        marker->AddComponent<LoopRotate>().Setup(enemy ? TargetsMarkerTurn : -TargetsMarkerTurn);
        const auto* body = target->GetComponent<CharacterBodyBehaviour>();
        marker->SetLocalPosition(body ? body->GetHitLocalPosition() : target->LocalPosition());
        marker->SetLocalScale({2, 2, 1});
        // ResetDispTargetList finds the markers as children of this root by MarkerName, so they
        // need both the parent and the name to be removed again.
        marker->SetParent(popups, false);
        marker->SetName(MarkerName);
    }
    for (engine::Object* target : targets) {
        // A boss area stands for its boss, so the grey-out is lifted on the boss object and not on
        // the area; several areas of one boss repeat the call on the same object.
        if (const auto* area = target->GetComponent<BossDamage>()) {
            if (engine::Object* boss = area->BossObject()) TargetsLiftGreyOut(*boss);
            continue;
        }
        TargetsLiftGreyOut(*target);
        if (const auto* box = target->GetComponent<TreasureBox>(); box && box->HpGauge())
            TargetsLiftGreyOut(*box->HpGauge());
    }
}

void PcActionTargets::ResetDispTargetList() {
    m_DispTarget = false;
    engine::Runtime& runtime = Member().GetRuntime();
    if (engine::Object* popups = runtime.Find(EnemiesBehaviour::PopupRootName)) {
        engine::TweenRunner& tweens = runtime.Tweens();
        engine::TweenSettings shrink, fade;
        // The fade takes 0.1 s and the shrink 0.6 s, so for about the last 0.5 s the marker
        // shrinks unseen.
        shrink.duration = TargetsMarkerShrinkTime;
        fade.duration = TargetsMarkerFadeTime;
        for (engine::Object* child : popups->Children()) {
            if (child->Name() != MarkerName) continue;
            // The tween outlives this loop and the marker may be destroyed before it ends, so the
            // callback holds a reference it can test instead of the bare pointer.
            const engine::Ref<engine::Object> marker(child);
            tweens.Value(*child, child->LocalScale(), {0.01f, 0.01f, 1}, shrink,
                         [marker](engine::Vector3 scale) {
                             if (engine::Object* object = marker.Get()) object->SetLocalScale(scale);
                         });
            tweens.Fade(*child, 1, 0, fade);
        }
    }
    if (TimeEventController* scheduler = TimeEventController::getInstance()) {
        auto removal = std::make_shared<TimeEvent>();
        // Runs after MarkerRemoveDelay, when this object or the battle may be gone, so it captures
        // nothing and looks up the runtime and the popup root afresh. It goes by name, so a child
        // called MarkerName at that moment is destroyed whichever call placed it.
        removal->SetDelay(MarkerRemoveDelay).SetEvent([] {
            engine::Runtime* current = engine::Runtime::Current();
            engine::Object* popups = current ? current->Find(EnemiesBehaviour::PopupRootName) : nullptr;
            if (!popups) return;
            for (engine::Object* child : popups->Children())
                if (child->Name() == MarkerName) current->Destroy(*child);
        });
        scheduler->Request(std::move(removal));
    }
    m_SkillName.clear();
}
