/*
 * Turns hits, heals and breaks on one lane of a boss into HP changes, pop-up numbers, flashes,
 * shakes and voices. SetDamage is the main path: it lowers the HP in the boss status, then breaks
 * the lane's part, shows the hit or starts BossDeath. TvUpdate repeats the break and death checks,
 * so HP lost by another route ends the same way, and moves the lane object after the body's slots.
 * While the part lives, slots and numbers are the lane's own; afterwards hits use the body's slots
 * and the MAIN number. Boss object and status must be set before a hit counts.
 */
#include "battle/enemies/BossDamage.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossApparentDeath.h"
#include "battle/enemies/BossDeath.h"
#include "battle/enemies/BossPartsDeath.h"
#include "battle/enemies/BossPartsDeathEffect.h"
#include "battle/enemies/BossVoiceBehaviour.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/Prism.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/StunCondition.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossParts.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <vector>

namespace {

// Parent of the pop-up nodes, and the source of the depth at which slots are placed; without it
// the depth is 0 and no number is shown.
constexpr const char* BossDamageCanvasName = "CanvasBeforeUI";
constexpr const char* BossDamageMarkerName = "dm";
constexpr float BossDamageBreakDepth = 50;
constexpr float BossDamageDepthInFront = 10;
// A slot fainter than this counts as hidden in Place, so a part that has all but faded out no
// longer holds the lane object.
constexpr float BossDamageHiddenAlpha = 0.01f;
constexpr engine::Color BossDamageFlashColor{1, 0, 0, 1};

// The enum's number is the suffix of the table key: for a lane of value 2, "hit_null_line" becomes
// "hit_null_line2". Renumbering the enum would therefore break the lookup in the slot tables.
std::string BossDamageLaneKey(const char* key, BossDamage::Line line) {
    return key + std::to_string(static_cast<int32_t>(line));
}

/// Each slot red at once, then back to white over the flash time by one record that goes at its end.
/// The red is no record of its own: one that kept writing it would outlast the fade.
void FlashSlots(engine::Object& boss, SkeletonSlotColorAnimation& colours, const std::vector<std::string>& slots) {
    auto* skeleton = boss.GetComponent<CharacterBodySkeleton>();
    for (const std::string& slot : slots) {
        if (skeleton) skeleton->SlotColor(slot, BossDamageFlashColor);
        colours.setData(slot, engine::Color::White(), BossDamage::FlashTime, true);
    }
}

}  // namespace

// Compares the body object as well as the lane, so the MAIN lane of another boss in the registry
// is not taken for this one. Empty registry entries are skipped.
engine::Object* BossDamage::MainDamage() const {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    engine::Object* boss = BossObject();
    if (!registry || !boss) return nullptr;
    for (const auto& entry : registry->getAllEnemyListInDeath()) {
        const auto* area = entry ? entry->GetComponent<BossDamage>() : nullptr;
        if (area && area->BossObject() == boss && area->LineNo() == Line::MAIN) return entry.Get();
    }
    return nullptr;
}

std::string BossDamage::BossSection() const {
    const engine::Object* boss = BossObject();
    const auto* script = boss ? boss->GetComponent<TvActionScript>() : nullptr;
    return script ? script->CurrentAction() : std::string();
}

void BossDamage::SetBossPartsLabel(const std::string& label) {
    m_BosspartsLabel = label;
    // Dropped before the search, so a label that matches nothing leaves the lane without a part
    // instead of bound to the previous one.
    m_PartsStatus.reset();
    if (m_BossStatus) {
        const auto& parts = m_BossStatus->GetPartsList();
        const auto found = std::find_if(parts.begin(), parts.end(),
                                        [&label](const auto& part) { return part->GetMasterData().label() == label; });
        if (found != parts.end()) {
            m_PartsStatus = *found;
            return;
        }
    }
    engine::Log(engine::LogLevel::Warning, "BossDamage: no part labelled \"" + label + "\", the lane has no part");
}

float BossDamage::PrismPoints(const TemporaryBattleBoss& boss, const DamageData& ddata) {
    return EnemyDamageBehavior::PrismPoints(boss.Data().prism, ddata.Damage, boss.AllPartsTotalMaxHp(), ddata.PrismDropProb);
}

bool BossDamage::PartAlive() const { return m_PartsStatus && m_PartsStatus->Hp() > 0; }

// The table changes with the part's HP: on the lane of value 1 it is "hit_null_line1" while the
// part has HP, and "hit_null" from the moment it reaches 0 or when the lane has no part.
std::optional<SkeletonSlotFollow::SlotFollow> BossDamage::GetHitSlotForrow(const std::string& tag) const {
    const engine::Object* boss = BossObject();
    const auto* follow = boss ? boss->GetComponent<SkeletonSlotFollow>() : nullptr;
    if (!follow) return std::nullopt;
    const std::string key = PartAlive() ? BossDamageLaneKey(LaneSlotKey, lineNo_) : BodySlotKey;
    return follow->GetAliveSlotFirst(key, tag, true);
}

// A living part whose lane table has no shown "stun" entry falls through to the body's head table
// as well, so the body lookup is the last resort in both cases.
std::optional<SkeletonSlotFollow::SlotFollow> BossDamage::GetHeadStunSlotForrow() const {
    const engine::Object* boss = BossObject();
    const auto* follow = boss ? boss->GetComponent<SkeletonSlotFollow>() : nullptr;
    if (!follow) return std::nullopt;
    if (PartAlive())
        if (auto entry = follow->GetAliveSlotFirst(BossDamageLaneKey(LaneHeadSlotKey, lineNo_), "stun", false))
            return entry;
    return follow->GetAliveSlotFirst(BodyHeadSlotKey, "stun", true);
}

// Nodes are found again by name, so successive hits on a lane share one node and one
// BattleDamagePopUp. The first request creates both; later ones return at the Find.
engine::Object* BossDamage::PopUpNode(int32_t lane) const {
    engine::Object* canvas = GetRuntime().Find(BossDamageCanvasName);
    if (!canvas) return nullptr;
    const std::string name = PopUpNodeName + std::to_string(lane);
    if (engine::Object* node = canvas->Find(name)) return node;
    engine::Object& node = GetRuntime().CreateObject(name, canvas);
    node.AddComponent<BattleDamagePopUp>();
    return &node;
}

void BossDamage::PlaceOnSlot(engine::Object& node, const std::string& tag) const {
    const engine::Object* boss = BossObject();
    const auto* skeleton = boss ? boss->GetComponent<CharacterBodySkeleton>() : nullptr;
    const auto entry = GetHitSlotForrow(tag);
    if (!entry || !skeleton) {
        // Without a shown entry the point is the lane object itself.
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no shown slot tagged \"" + tag + "\"");
        node.SetPosition(GetObject().Position());
        return;
    }
    const engine::Vector3 slot = skeleton->GetSlotWorldPosition(entry->SlotName, false);
    const engine::Object* canvas = GetRuntime().Find(BossDamageCanvasName);
    // The slot gives only x and y; the depth comes from the canvas, so the node lies in the canvas
    // plane whatever the depth of the skeleton.
    node.SetPosition({slot.x, slot.y, canvas ? canvas->Position().z : 0});
    // The entry's offset is added to the local position, after the world position is set, so it
    // counts in the units of the node's parent. Setting the position afterwards would lose it.
    node.SetLocalPosition(node.LocalPosition() + entry->Offset);
}

void BossDamage::PlacePopUp(engine::Object& node) const {
    PlaceOnSlot(node, "popup");
    node.SetLocalScale({1, 1, 1});
}

// Uses the scene's one marker as a converter: it is moved to the slot in world space and its local
// position is read back. Each call moves the marker again, so the result must be taken as a value
// and not read from the marker later.
engine::Vector3 BossDamage::HitLocalPosition() const {
    engine::Object* marker = GetRuntime().Find(BossDamageMarkerName);
    if (!marker) return {};
    PlaceOnSlot(*marker, "hit");
    engine::Vector3 local = marker->LocalPosition();
    local.z -= BossDamageDepthInFront;
    return local;
}

engine::Vector3 BossDamage::HitBreakPosition() const {
    const engine::Object* boss = BossObject();
    const auto* follow = boss ? boss->GetComponent<SkeletonSlotFollow>() : nullptr;
    const auto* skeleton = boss ? boss->GetComponent<CharacterBodySkeleton>() : nullptr;
    engine::Object* marker = GetRuntime().Find(BossDamageMarkerName);
    // Asks for the lane's table directly. GetHitSlotForrow would answer with the body's table
    // here, because a part that has just broken has no HP left.
    const auto entry = follow ? follow->GetAliveSlotFirst(BossDamageLaneKey(LaneSlotKey, lineNo_), "hit", true)
                              : std::nullopt;
    if (!entry || !skeleton || !marker) {
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no shown lane slot tagged \"hit\"");
        return GetObject().Position();
    }
    const engine::Vector3 slot = skeleton->GetSlotWorldPosition(entry->SlotName, false);
    const engine::Object* canvas = GetRuntime().Find(BossDamageCanvasName);
    marker->SetPosition({slot.x, slot.y, canvas ? canvas->Position().z : 0});
    engine::Vector3 local = marker->LocalPosition();
    local.x += entry->Offset.x;
    local.z -= BossDamageBreakDepth;
    marker->SetLocalPosition(local);
    // The offset and the depth were applied in the marker's local frame, so the world position is
    // read back from the marker rather than computed from the slot.
    return marker->Position();
}

engine::Vector3 BossDamage::PartsBreakPosition() const {
    const engine::Object* boss = BossObject();
    const auto* follow = boss ? boss->GetComponent<SkeletonSlotFollow>() : nullptr;
    const auto* skeleton = boss ? boss->GetComponent<CharacterBodySkeleton>() : nullptr;
    const auto entry = follow ? follow->GetAliveSlotFirst(BossDamageLaneKey(LaneSlotKey, lineNo_), "break", true)
                              : std::nullopt;
    if (!entry || !skeleton) {
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no shown lane slot tagged \"break\"");
        return GetObject().Position();
    }
    engine::Vector3 at = skeleton->GetSlotWorldPosition(entry->SlotName, true);
    at.z -= BossDamageBreakDepth;
    return at + entry->Offset;
}

void BossDamage::TvStart() {
    auto* image = GetComponent<CharacterBodyImage>();
    if (!image) return;
    // The body image keeps the callback and may call it after this component is gone, so it holds
    // a Ref and answers with the zero vector then.
    engine::Ref<BossDamage> self(this);
    image->SetFuncHitPosition([self] {
        const BossDamage* area = self.Get();
        return area ? area->HitLocalPosition() : engine::Vector3{};
    });
}

// A lane object without EnemyData counts as targetable. Heals do not ask this, so SetRecover also
// works on a lane that cannot be targeted at the moment.
bool BossDamage::TakesHits() const {
    const engine::Object* boss = BossObject();
    const auto* data = GetComponent<EnemyData>();
    return boss && m_BossStatus && !boss->GetComponent<BossDeath>() && (!data || data->IsEnableTarget());
}

// The order of the steps matters: the number is placed while the part still has its HP from before
// the hit, then the HP falls, and the stun, break and death checks read the HP that is left.
void BossDamage::SetDamage(const DamageData& ddata, bool isDropPrism) {
    if (!TakesHits()) return;
    engine::Object* boss = BossObject();
    // Kept from before the damage, so that the break below happens only on the hit that takes the
    // part from above 0 to 0. A hit on a part already broken goes to the MAIN lane and breaks
    // nothing.
    const bool alive = PartAlive();
    const int32_t popUpLane = alive ? static_cast<int32_t>(lineNo_) : static_cast<int32_t>(Line::MAIN);

    // Must come before the damage: PlacePopUp looks up the slot by the part's HP, and after a
    // killing hit the lane's number would jump to the body.
    if (engine::Object* node = PopUpNode(popUpLane)) {
        PlacePopUp(*node);
        if (auto* popUp = node->GetComponent<BattleDamagePopUp>()) popUp->Damage(ddata);
    }
    TemporaryBattleData& record = TemporaryData::BattleData();
    record.PcMaxDamage = std::max(record.PcMaxDamage, ddata.Damage);

    // The lane returned by the status, not the one passed in, picks the gauge to shake and is
    // handed to the break.
    const int32_t damagedLane = m_BossStatus->Damage(ddata.Damage, popUpLane, false);
    m_BossStatus->ModeAddDamage(ddata.Damage);

    if (isDropPrism) {
        const engine::Vector3 at = GetObject().LocalPosition();
        Prism::Generate({at.x, at.y}, PrismPoints(*m_BossStatus, ddata));
    }
    // Runs after the HP has fallen, so a stunning hit that also breaks the part is judged as a
    // stun on the boss and no longer on the lane.
    if (ddata.IsPiyori) Stun();

    // With DeathPrevention a boss at 30 HP that takes 50 is put back to 1 and gets
    // BossApparentDeath, once. This stands before the break and death checks because they read the
    // HP it leaves.
    if (boss->GetComponent<DeathPrevention>() && m_BossStatus->Hp() <= 0) {
        m_BossStatus->SetHp(1);
        if (!boss->GetComponent<BossApparentDeath>()) boss->AddComponent<BossApparentDeath>();
    }
    if (m_BossStatus->BodyHp() <= 0)
        if (auto* skeleton = boss->GetComponent<CharacterBodySkeleton>()) skeleton->MotionEnd(true);

    if (!LockDied() && alive && m_PartsStatus->Hp() <= 0) PartsBreak(damagedLane);

    if (LockDied() || m_BossStatus->BodyHp() > 0) {
        // A tween running on the lane object itself suppresses shake, flash and voice for this
        // hit; its damage has been counted already.
        if (GetRuntime().Tweens().IsTweening(GetObject())) return;
        Shake(damagedLane);
        // Asked anew instead of using the value from before the hit: the hit that breaks the part
        // flashes the body, not the broken part.
        if (PartAlive())
            FlashParts();
        else
            FlashBody();
    } else if (!boss->GetComponent<BossDeath>()) {
        // The flash records are cleared and their slots set back to white first, so the body does
        // not go into its death with red slots.
        DestoryFlashParts();
        boss->AddComponent<BossDeath>();
        OnDyingVoice();
        GetRuntime().Destroy(GetObject());
    }
}

// Display only, no HP changes here. If an earlier hit of the series broke the part, the total
// appears on the MAIN number.
void BossDamage::SetTotalDamage(const DamageData& ddata) {
    if (!TakesHits()) return;
    const int32_t lane = PartAlive() ? static_cast<int32_t>(lineNo_) : static_cast<int32_t>(Line::MAIN);
    engine::Object* node = PopUpNode(lane);
    if (!node) return;
    PlacePopUp(*node);
    if (auto* popUp = node->GetComponent<BattleDamagePopUp>()) popUp->Total(ddata);
}

void BossDamage::SetRecover(int32_t value, bool parts) {
    if (!m_BossStatus) return;
    engine::Object* node = PopUpNode(static_cast<int32_t>(lineNo_));
    // A heal is damage with the sign turned: 200 is passed on as -200. It is applied even when
    // there is no node to show the number on.
    m_BossStatus->Damage(-value, static_cast<int32_t>(lineNo_), parts);
    if (!node) return;
    PlacePopUp(*node);
    if (auto* popUp = node->GetComponent<BattleDamagePopUp>()) popUp->Recovery(value);
}

// The HP must be back before IsDeathEffect is cleared, since TvUpdate breaks a part that has no HP
// and no such mark. Clearing the mark also lets that check catch the next break.
void BossDamage::Revives(int32_t value, float /*time*/) {
    engine::Object* boss = BossObject();
    if (!boss || !m_PartsStatus) return;
    SetRecover(value, true);
    m_PartsStatus->RepopCount += 1;
    m_PartsStatus->IsDeathEffect = false;
    auto& alphas = boss->GetOrAddComponent<SkeletonSlotAlphaAnimation>();
    auto& colours = boss->GetOrAddComponent<SkeletonSlotColorAnimation>();
    for (const std::string& slot : m_PartsStatus->BreakPartsSlotList.value_or(std::vector<std::string>{})) {
        // Leftover records for the slot go first; an unfinished break fade would otherwise keep
        // writing to the slot while the new one brings it back.
        std::erase_if(alphas.AlphaAnimInfo(), [&slot](const AlphaAnimInfo& info) { return info.m_name == slot; });
        std::erase_if(colours.ColorAnimInfo(), [&slot](const ColorAnimInfo& info) { return info.m_name == slot; });
        colours.setData(slot, engine::Color::White(), 0, false);
        alphas.setData(slot, 1, FadeTime);
    }
    for (const std::string& slot : m_PartsStatus->BreakSwitchPartsSlotDic) alphas.setData(slot, 0, FadeTime);
}

// The part takes the stun itself only while it lives and its row's stun_target is 1; otherwise the
// boss does. The one that takes it is checked for DisableStunTimeCondition, and a boss already
// stunned gets no second stun.
void BossDamage::Stun() {
    engine::Object* boss = BossObject();
    const bool onLane = PartAlive() && m_PartsStatus->GetMasterData().stun_target() == 1;
    const engine::Object& holder = onLane ? GetObject() : *boss;
    if (holder.GetComponent<DisableStunTimeCondition>() || m_BossStatus->IsStun()) return;
    auto& stun = GetObject().AddComponent<StunCondition>();
    engine::Ref<engine::Object> body(boss);
    engine::Ref<engine::Object> self(&GetObject());
    // The head slot is looked up when the effect asks for it, so the part's HP at that time
    // decides between lane and body. Both objects are held by Ref because either may be gone by
    // then.
    stun.EffectFunc = [body, self](engine::Object& effect) {
        engine::Object* lane = self.Get();
        const auto* area = lane ? lane->GetComponent<BossDamage>() : nullptr;
        const auto entry = area ? area->GetHeadStunSlotForrow() : std::nullopt;
        if (!entry) {
            engine::Log(engine::LogLevel::Warning, "BossDamage: no shown slot tagged \"stun\", the stun effect stays");
            return;
        }
        auto& follow = effect.GetOrAddComponent<CharacterFollowSkeletonSlotPos>();
        follow.SetFollowing(body.Get());
        follow.SetSlotName(entry->SlotName);
        follow.SetOffset(entry->Offset);
    };
}

// Reached from SetDamage with the lane the status reported, and from TvUpdate with this object's
// own lane when the part lost its HP in another way.
void BossDamage::PartsBreak(int32_t lane) {
    engine::Object* boss = BossObject();
    if (!boss || !m_PartsStatus) return;
    m_PartsStatus->RepopTime = m_PartsStatus->GetMasterData().repop_time();
    boss->AddComponent<BossPartsDeath>().StartDeath(m_PartsStatus->BreakPartsSlotList.value_or(std::vector<std::string>{}),
                                                    m_PartsStatus->BreakSwitchPartsSlotDic, lane);
    // The effect component doubles as a guard: while one is still on the lane object, neither a
    // second effect nor a second dying voice starts.
    if (!GetComponent<BossPartsDeathEffect>()) {
        GetObject().AddComponent<BossPartsDeathEffect>().Setup(static_cast<int32_t>(lineNo_));
        OnDyingVoice();
    }
    // Keeps TvUpdate from breaking the part again on each following frame while its HP stays at 0.
    m_PartsStatus->IsDeathEffect = true;
}

// Returns before the voice too: a tween on the lane object's own "Body" child leaves the hit
// without shake and without damage voice.
void BossDamage::Shake(int32_t damagedLane) {
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    if (const engine::Object* own = GetObject().Find("Body"); own && tweens.IsTweening(*own)) return;
    engine::Object* boss = BossObject();
    if (engine::Object* image = boss->Find("Body/Image")) SetDamageShakeTween(Restart(*image, BodyShakeAmount));
    const auto* controller = boss->GetComponent<BossActionNormal>();
    engine::Object* gauge = nullptr;
    if (controller) {
        if (damagedLane == static_cast<int32_t>(Line::PARTS_1)) gauge = controller->BossPartsUI1();
        else if (damagedLane == static_cast<int32_t>(Line::PARTS_2)) gauge = controller->BossPartsUI2();
        else gauge = controller->BossUI();
    }
    if (engine::Object* root = gauge ? gauge->Find("ShakeRoot") : nullptr) Restart(*root, GaugeShakeAmount);
    OnDamageVoice();
}

// A shake stopped halfway leaves its target displaced. Without the reset to the local origin,
// quick hits would add up and the image or gauge would drift, so targets must rest at local zero.
engine::TweenId BossDamage::Restart(engine::Object& target, engine::Vector3 amount) const {
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    if (tweens.IsTweening(target, engine::TweenKind::Shake)) {
        tweens.Stop(target, engine::TweenKind::Shake);
        target.SetLocalPosition({0, 0, 0});
    }
    return tweens.Shake(target, amount, ShakeTime);
}

// The part stays bound after it breaks, so its label is still passed for the dying voice of the
// break itself.
void BossDamage::PlayVoice(BossVoiceType type) const {
    engine::Object* boss = BossObject();
    auto* voice = boss ? boss->GetComponent<BossVoiceBehaviour>() : nullptr;
    if (voice) voice->PlayVoice(type, m_PartsStatus ? m_PartsStatus->GetMasterData().label() : std::string());
}

void BossDamage::OnDamageVoice() const { PlayVoice(BossVoiceType::Damage); }

void BossDamage::OnDyingVoice() const { PlayVoice(BossVoiceType::Dying); }

void BossDamage::FlashParts() {
    engine::Object* boss = BossObject();
    if (!boss || !m_PartsStatus) return;
    auto& colours = boss->GetOrAddComponent<SkeletonSlotColorAnimation>();
    const std::vector<std::string>& slots = m_PartsStatus->DamageColorSlotList;
    auto& pending = colours.ColorAnimInfo();
    // Older fades of these slots are removed so that each has one record: a second hit 0.2 seconds
    // after the first starts a full 0.4 second fade instead of sharing the slot with the old one.
    std::erase_if(pending, [&slots](const ColorAnimInfo& info) {
        return std::find(slots.begin(), slots.end(), info.m_name) != slots.end();
    });
    FlashSlots(*boss, colours, slots);
}

// Starts from the skeleton's whole slot list and takes away the slots of parts that still have HP.
// A broken part's slots stay in the list and flash with the body.
void BossDamage::FlashBody() {
    engine::Object* boss = BossObject();
    const auto* skeleton = boss ? boss->GetComponent<CharacterBodySkeleton>() : nullptr;
    if (!skeleton || !m_BossStatus) return;
    std::vector<std::string> slots = skeleton->GetSlotNameList();
    for (const auto& part : m_BossStatus->GetPartsList()) {
        if (part->Hp() <= 0) continue;
        const auto& own = part->DamageColorSlotList;
        std::erase_if(slots, [&own](const std::string& slot) { return std::find(own.begin(), own.end(), slot) != own.end(); });
    }
    FlashSlots(*boss, boss->GetOrAddComponent<SkeletonSlotColorAnimation>(), slots);
}

void BossDamage::DestoryFlashParts() {
    engine::Object* boss = BossObject();
    if (!boss) return;
    if (auto* colours = boss->GetComponent<SkeletonSlotColorAnimation>()) {
        auto* skeleton = boss->GetComponent<CharacterBodySkeleton>();
        // The records hold the names of the coloured slots, so white has to be written before the
        // list is cleared.
        for (const ColorAnimInfo& info : colours->ColorAnimInfo())
            if (skeleton) skeleton->SlotColor(info.m_name, engine::Color::White());
        colours->ColorAnimInfo().clear();
    }
    if (auto* alphas = boss->GetComponent<SkeletonSlotAlphaAnimation>()) alphas->AlphaAnimInfo().clear();
}

void BossDamage::TvUpdate() {
    isTarget_ = true;
    if (!LockDied() && m_BossStatus) {
        if (m_BossStatus->BodyHp() <= 0) {
            engine::Object* boss = BossObject();
            // The first lane object to see the empty body adds BossDeath and plays the voice; the
            // others find it there and only remove themselves.
            if (boss && !boss->GetComponent<BossDeath>()) {
                boss->AddComponent<BossDeath>();
                OnDyingVoice();
                DestoryFlashParts();
            }
            GetRuntime().Destroy(GetObject());
        }
        if (m_PartsStatus && m_PartsStatus->Hp() <= 0 && !m_PartsStatus->IsDeathEffect)
            PartsBreak(static_cast<int32_t>(lineNo_));
    }
    // Place uses the body without a check of its own, so a missing boss must end the update here.
    if (!BossObject()) {
        GetRuntime().Destroy(GetObject());
        return;
    }
    Place();
    if (m_PartsStatus && m_PartsStatus->RepopTime > 0) m_PartsStatus->RepopTime -= TimeUtil::AnimationTimestep();
}

// Follows the hit slot sideways only: x comes from the slot and y from the lane's panel line, so
// the object stays on its row however the body moves. Without any shown entry it keeps its last
// position.
void BossDamage::Place() {
    engine::Object* boss = BossObject();
    const auto* follow = boss->GetComponent<SkeletonSlotFollow>();
    const auto* skeleton = boss->GetComponent<CharacterBodySkeleton>();
    if (!follow || !skeleton) return;
    std::optional<SkeletonSlotFollow::SlotFollow> entry;
    if (m_PartsStatus) entry = follow->GetAliveSlotFirst(BossDamageLaneKey(LaneSlotKey, lineNo_), "hit", true);
    // A part's slot that has faded below the limit is passed over for the body's entry, as is a
    // lane whose table shows none.
    if (!entry || skeleton->GetSlotAlpha(entry->SlotName) < BossDamageHiddenAlpha)
        entry = follow->GetAliveSlotFirst(BodySlotKey, "hit", true);
    if (!entry) {
        engine::Log(engine::LogLevel::Debug, skeleton->getMotionName() + " time:" +
                                                 std::to_string(skeleton->MotionSecTime() * 30));
        engine::Log(engine::LogLevel::Debug, "NULL!!!!!!!");
        return;
    }
    const engine::Vector3 slot = skeleton->GetSlotWorldPosition(entry->SlotName, false);
    const engine::Object* canvas = GetRuntime().Find(BossDamageCanvasName);
    GetObject().SetPosition({slot.x, PanelGroup::getPanelLineY(static_cast<int32_t>(lineNo_)),
                             canvas ? canvas->Position().z : 0});
    engine::Vector3 local = GetObject().LocalPosition();
    local.x += entry->Offset.x;
    local.z -= BossDamageDepthInFront;
    GetObject().SetLocalPosition(local);
}
