/*
 * Keeps the list of enemies on the field, builds new ones on the lanes and answers the targeting
 * queries. A created enemy gets one battle record, given to its components and to the session's
 * monster list, and then joins the list here. Entries are references that turn empty when their
 * object is destroyed, so queries prune them or skip them. The queries differ in three tests:
 * whether the enemy may be targeted, whether its HP allows it, and whether a boss hit area, which
 * has no record, counts.
 */
#include "battle/enemies/EnemiesBehaviour.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyFlontBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/CharacterStatusMarks.h"
#include "battle/rules/MonsterBaseRow.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/BoxCollider2D.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "script/CharaPosZSetBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* EnemiesLaneNames[] = {"LineA", "LineB", "LineC"};

const EnemyData* EnemiesRecordOf(const engine::Object& enemy) { return enemy.GetComponent<EnemyData>(); }

bool EnemiesIsTargetable(const engine::Object& enemy) {
    const EnemyData* data = EnemiesRecordOf(enemy);
    return data && data->IsEnableTarget();
}

/// A boss hit area carries no monster record.
bool EnemiesIsHitArea(const engine::Object& enemy) {
    const EnemyData* data = EnemiesRecordOf(enemy);
    return data && !data->Data;
}

// An empty result means no record, which is different from HP 0; both HP tests below therefore
// refuse boss hit areas, and callers that want those must ask for them separately.
std::optional<int32_t> EnemiesHp(const engine::Object& enemy) {
    const EnemyData* data = EnemiesRecordOf(enemy);
    if (!data || !data->Data) return std::nullopt;
    return data->Data->Hp();
}

bool EnemiesHpAbove0(const engine::Object& enemy) {
    const auto hp = EnemiesHp(enemy);
    return hp && *hp > 0;
}

// Differs from the test above only for a negative HP: -5 passes here and fails there.
bool EnemiesHpNot0(const engine::Object& enemy) {
    const auto hp = EnemiesHp(enemy);
    return hp && *hp != 0;
}

// Ignores z and compares local positions, so the result is a true distance only between objects
// under the same parent space.
float EnemiesLocalDistance(const engine::Object& a, const engine::Object& b) {
    const engine::Vector3 p = a.LocalPosition(), q = b.LocalPosition();
    return std::hypot(p.x - q.x, p.y - q.y);
}

/// The id after the resource name's type letter; none unless the rest is decimal digits.
std::optional<int32_t> EnemiesResourceNumber(const std::string& resourceId) {
    if (resourceId.size() < 2) return std::nullopt;
    const char* first = resourceId.data() + 1;
    const char* last = resourceId.data() + resourceId.size();
    int32_t id = 0;
    const auto [end, error] = std::from_chars(first, last, id);
    // "m120" gives 120, while "m12a" stops before the end and is refused. The sign test is needed
    // because from_chars accepts a minus, as in "m-5".
    if (error != std::errc{} || end != last || id < 0) return std::nullopt;
    return id;
}

void EnemiesLogRefused(int32_t statusId, const std::string& why) {
    engine::Log(engine::LogLevel::Warning,
                "EnemiesBehaviour.CreateEnemyAtLine: status " + std::to_string(statusId) + ": " + why);
}

}  // namespace

void EnemiesBehaviour::SetUp() { instance_ = this; }

void EnemiesBehaviour::OnDestroy() {
    enemiesList.clear();
    // Cleared only by its own holder, so destroying an older instance leaves a newer one
    // registered.
    if (instance_ == this) instance_ = nullptr;
}

void EnemiesBehaviour::Prune() {
    std::erase_if(enemiesList, [](const engine::Ref<engine::Object>& entry) { return !entry; });
}

void EnemiesBehaviour::AddEnemy(engine::Object& enemy) { enemiesList.emplace_back(enemy); }

void EnemiesBehaviour::ClearEnemy() {
    // The list is emptied before the children go, and every child of this object is destroyed,
    // whether it was listed or not.
    enemiesList = {};
    for (engine::Object* child : GetObject().Children()) GetRuntime().Destroy(*child);
}

// Builds an enemy on lane 1 to 3. Each refusal returns before the battle record is made or the
// list is touched, so a nullptr result leaves no half-registered enemy behind.
engine::Object* EnemiesBehaviour::CreateEnemyAtLine(int32_t status_id, int32_t lineId, int32_t offset, float speed,
                                                    bool startLine) {
    // Server data the placements trust; a row, resource or lane that does not resolve places no enemy.
    const auto row = SingleMonsterBaseRow(status_id, "enemy");
    if (!row) {
        EnemiesLogRefused(status_id, "no single monster row");
        return nullptr;
    }
    const auto id = EnemiesResourceNumber(row->resource_id);
    if (!id) {
        EnemiesLogRefused(status_id, "resource_id \"" + row->resource_id + "\" has no number");
        return nullptr;
    }
    engine::Object* lane = lineId >= 1 && lineId <= 3 ? GetRuntime().Find(EnemiesLaneNames[lineId - 1]) : nullptr;
    if (!lane) {
        EnemiesLogRefused(status_id, "no lane " + std::to_string(lineId));
        return nullptr;
    }
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* body = manager ? manager->LoadCharacterEx("m", *id, std::string(CharacterManager::CharaMaterial),
                                                              "step", &GetObject())
                                   : nullptr;
    if (!body) {
        EnemiesLogRefused(status_id, "no body " + CharacterManager::ResourceName("m", *id));
        return nullptr;
    }
    auto* image = body->GetComponent<CharacterBodyImage>();
    if (image) {
        const auto motions = image->GetMotionNames();
        // The body was loaded for the "step" motion; a character without it is switched to "wait"
        // instead.
        if (std::find(motions.begin(), motions.end(), "step") == motions.end()) image->SetMotion("wait", 0);
    }
    body->AddComponent<EnemyFlontBehaviour>();
    // A random start within the first second keeps enemies created together from moving in unison.
    if (image) image->SetMotionSecTime(BattleRandom::Range(0.0f, 1.0f));

    auto& data = body->AddComponent<EnemyData>();
    auto& action = body->AddComponent<EnemyActionNormal>();
    // The speed is divided by 30, so 60 becomes 2; the current and the default value start out
    // equal.
    action.m_SpeedX = speed / 30;
    action.m_DefaultSpeed = speed / 30;
    action.m_AttackInterval = BattleRandom::Range(row->interval_min, row->interval_max);
    body->AddComponent<EnemyCollider>();
    body->AddComponent<CharaPosZSetBehaviour>();
    auto& status = body->AddComponent<CharacterStatus>();
    auto& buffs = body->AddComponent<CharacterBuffStatus>();

    // One shared record: the session list, the status, the buffs and EnemyData all receive this
    // same pointer rather than records of their own.
    auto record = std::make_shared<TemporaryBattleMonster>(*row);
    TemporaryData::BattleData().MonsterList().push_back(record);
    status.AttachReferenceDataObject(record);
    buffs.AttachReferenceDataObject(record);
    // Must be set before the enemy joins the list, since an EnemyData without a record is taken
    // for a boss hit area and would pass the HP filters of several queries.
    data.Data = record;

    auto* script = body->GetComponent<TvActionScript>();
    if (!script) script = &body->AddComponent<TvActionScript>();
    script->Setup("m", *id, "");
    enemiesList.emplace_back(*body);

    PlaceAtLine(*body, *lane, offset, startLine);
    AddStatusMarks(*body, 0);
    AddDamagePopUp(*body, image ? image->GetHitLocalOffset() : engine::Vector3{});
    return body;
}

// Sets the position and the collider size from the body's image. The lane gives only the y; the x
// comes from the offset, counted from the start line when startLine is set.
void EnemiesBehaviour::PlaceAtLine(engine::Object& body, engine::Object& lane, int32_t offset, bool startLine) const {
    const auto* image = body.GetComponent<CharacterBodyImage>();
    const auto* rect = image && image->Image() ? image->Image()->GetObject().GetComponent<engine::RectTransform>()
                                               : nullptr;
    // Without an image the width is 0, which leaves out the half-width shift and gives the
    // collider no width.
    const float width = rect ? rect->LocalRect().width : 0;
    float x = static_cast<float>(offset);
    if (startLine) {
        const engine::Object* start = GetRuntime().Find(StartLineName);
        // With the start line at 300, a width of 80 and an offset of 20, x is 20 + 300 + 40 = 360.
        // A missing start line counts as 0.
        x += (start ? start->LocalPosition().x : 0) + width / 2;
    }
    body.SetLocalPosition({x, lane.LocalPosition().y, 0});
    auto* collider = body.GetComponent<engine::BoxCollider2D>();
    if (!collider) collider = &body.AddComponent<engine::BoxCollider2D>();
    collider->SetSize({width, 30});
}

// Re-sorts the draw order each frame: a greater y gets a lower sibling index. Being on the front
// line adds 5 to the key, so y 100 there counts as 105 and comes before y 103. Objects without
// EnemyActionNormal, such as bare hit areas, are not placed.
void EnemiesBehaviour::Update() {
    if (enemiesList.empty()) return;
    Prune();
    struct Keyed {
        engine::Object* enemy;
        float key;
    };
    std::vector<Keyed> ordered;
    for (const auto& entry : enemiesList)
        if (const auto* action = entry->GetComponent<EnemyActionNormal>())
            ordered.push_back({entry.Get(), entry->LocalPosition().y + (action->FrontLine() ? 5.0f : 0.0f)});
    // Stable, so enemies with equal keys keep their list order and do not swap places between
    // frames.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    // Indices are given from 0 upwards, so placing a later enemy does not shift those already
    // placed; other children end up after them.
    for (std::size_t index = 0; index < ordered.size(); ++index)
        ordered[index].enemy->SetSiblingIndex(static_cast<int>(index));
}

// Keeps the list's order and skips empty references, so it also works on a list that has not been
// pruned.
template <typename Keep>
static std::vector<engine::Object*> EnemiesSelect(const std::vector<engine::Ref<engine::Object>>& list, Keep keep) {
    std::vector<engine::Object*> found;
    for (const auto& entry : list)
        if (engine::Object* enemy = entry.Get(); enemy && keep(*enemy)) found.push_back(enemy);
    return found;
}

std::vector<engine::Object*> EnemiesBehaviour::getAllAliveList() {
    Prune();
    // Boss hit areas never appear here, because they have no HP of their own to read.
    return EnemiesSelect(enemiesList, EnemiesHpAbove0);
}

std::vector<engine::Object*> EnemiesBehaviour::getAllEnemyList() {
    Prune();
    // A hit area needs only to be targetable; an enemy with a record must also have an HP other
    // than 0.
    return EnemiesSelect(enemiesList, [](const engine::Object& enemy) {
        return EnemiesIsTargetable(enemy) && (EnemiesIsHitArea(enemy) || EnemiesHpNot0(enemy));
    });
}

// Returns the live list, not a copy: adding, clearing or a later query that prunes changes it
// under a caller who is still iterating.
const std::vector<engine::Ref<engine::Object>>& EnemiesBehaviour::getAllEnemyListInDeath() {
    Prune();
    return enemiesList;
}

std::vector<engine::Object*> EnemiesBehaviour::getCreatedEnemyList() {
    Prune();
    // The same HP rule as getAllEnemyList but without the targetable test, so enemies that cannot
    // be targeted yet are included.
    return EnemiesSelect(enemiesList,
                         [](const engine::Object& enemy) { return EnemiesIsHitArea(enemy) || EnemiesHpNot0(enemy); });
}

std::vector<engine::Object*> EnemiesBehaviour::getEnemyListInLine(int32_t lineNo) {
    Prune();
    // HP is not tested, so an enemy at 0 HP stays in the result for as long as it is targetable.
    return EnemiesSelect(enemiesList, [lineNo](const engine::Object& enemy) {
        return EnemiesIsTargetable(enemy) && PanelGroup::GetLineNo(enemy) == lineNo;
    });
}

std::vector<engine::Object*> EnemiesBehaviour::getEnemyListInLineInDeath(int32_t lineNo) {
    Prune();
    return EnemiesSelect(enemiesList,
                         [lineNo](const engine::Object& enemy) { return PanelGroup::GetLineNo(enemy) == lineNo; });
}

engine::Object* EnemiesBehaviour::GetMostFrontEnemy(const engine::Object& obj) { return MostFrontOrBack(obj, true); }

engine::Object* EnemiesBehaviour::GetMostBackEnemy(const engine::Object& obj) { return MostFrontOrBack(obj, false); }

// Front means the smallest local x, back the greatest. Enemies within 1 of that x count as level,
// and among them the lane of obj decides: the same lane first, then an adjacent lane, then the
// nearest lane. For obj in lane 1 and enemies at x 100 in lane 3, 100.5 in lane 2 and 101.5 in
// lane 1, the front one is the lane 2 enemy, since 101.5 is out of reach.
engine::Object* EnemiesBehaviour::MostFrontOrBack(const engine::Object& obj, bool front) {
    const int32_t lane = PanelGroup::GetLineNo(obj);
    Prune();
    const auto candidates = EnemiesSelect(enemiesList, EnemiesIsTargetable);
    if (candidates.empty()) return nullptr;
    engine::Object* reference = candidates.front();
    for (engine::Object* enemy : candidates) {
        const float x = enemy->LocalPosition().x, best = reference->LocalPosition().x;
        // On equal x the front search keeps the earlier entry and the back search takes the later
        // one.
        if (front ? x < best : x >= best) reference = enemy;
    }
    std::vector<engine::Object*> near;
    for (engine::Object* enemy : candidates)
        if (std::abs(enemy->LocalPosition().x - reference->LocalPosition().x) <= 1) near.push_back(enemy);
    for (engine::Object* enemy : near)
        if (PanelGroup::GetLineNo(*enemy) == lane) return enemy;
    engine::Object* neighbour = nullptr;
    // With level enemies in both adjacent lanes the one with the greater y wins, and on equal y
    // the later entry.
    for (engine::Object* enemy : near)
        if (std::abs(PanelGroup::GetLineNo(*enemy) - lane) == 1 &&
            (!neighbour || enemy->LocalPosition().y >= neighbour->LocalPosition().y))
            neighbour = enemy;
    if (neighbour) return neighbour;
    // Reached only when every level enemy is two or more lanes away; the reference itself is
    // always among them, so the result is not null.
    engine::Object* closest = nullptr;
    for (engine::Object* enemy : near)
        if (!closest || std::abs(PanelGroup::GetLineNo(*enemy) - lane) < std::abs(PanelGroup::GetLineNo(*closest) - lane))
            closest = enemy;
    return closest;
}

// A null target, as the front and back searches give on an empty field, yields an empty list. The
// target itself is included when it passes getAllEnemyList and r is above 0.
std::vector<engine::Object*> EnemiesBehaviour::PurlieusAround(const engine::Object* target, float r) {
    if (!target) return {};
    auto found = getAllEnemyList();
    // The limit is exclusive: an enemy 30 across and 40 up is at distance 50 and is left out for r
    // = 50.
    std::erase_if(found, [&](const engine::Object* enemy) { return !(EnemiesLocalDistance(*enemy, *target) < r); });
    return found;
}

std::vector<engine::Object*> EnemiesBehaviour::GetEnemyPurlieus(const engine::Object* obj, float r) {
    return PurlieusAround(obj, r);
}

std::vector<engine::Object*> EnemiesBehaviour::GetMostFrontEnemyPurlieus(const engine::Object& obj, float r) {
    return PurlieusAround(GetMostFrontEnemy(obj), r);
}

std::vector<engine::Object*> EnemiesBehaviour::GetMostBackEnemyPurlieus(const engine::Object& obj, float r) {
    return PurlieusAround(GetMostBackEnemy(obj), r);
}

// Picks the smallest world x, where the front and back searches use local x. Sorting a copy leaves
// the caller's list alone, and equal x keeps list order. Targetability is required even when
// checkHp is off.
engine::Object* EnemiesBehaviour::FirstTarget(const std::vector<engine::Object*>& byX, bool checkHp) const {
    auto ordered = byX;
    std::stable_sort(ordered.begin(), ordered.end(), [](const engine::Object* a, const engine::Object* b) {
        return a->Position().x < b->Position().x;
    });
    // A boss hit area passes the HP test while its receiver takes targets.
    const auto living = [](const engine::Object& enemy) {
        const auto* area = enemy.GetComponent<BossDamage>();
        return area ? area->IsTarget() : EnemiesHpAbove0(enemy);
    };
    for (engine::Object* enemy : ordered)
        if (EnemiesIsTargetable(*enemy) && (!checkHp || living(*enemy))) return enemy;
    return nullptr;
}

engine::Object* EnemiesBehaviour::GetNearestEnemyInSameLine(int32_t lineNo, bool checkHp) {
    Prune();
    return FirstTarget(
        EnemiesSelect(enemiesList, [lineNo](const engine::Object& enemy) { return PanelGroup::GetLineNo(enemy) == lineNo; }),
        checkHp);
}

engine::Object* EnemiesBehaviour::GetNearestEnemyInMoveEnemy(int32_t lineNo, bool checkHp) {
    return FirstTarget(EnemiesSelect(enemiesList,
                                     [lineNo](const engine::Object& enemy) {
                                         const auto* move = enemy.GetComponent<EnemyActionLineMoveByDot>();
                                         if (!move) return false;
                                         const int32_t lane = PanelGroup::GetLineNo(enemy);
                                         // Finds enemies on their way into the lane: for lane 2,
                                         // those in lane 3 moving up and those in lane 1 moving
                                         // down.
                                         return (lane == lineNo + 1 && move->IsMoveUp()) ||
                                                (lane == lineNo - 1 && move->IsMoveDown());
                                     }),
                       checkHp);
}

engine::Object* EnemiesBehaviour::GetBossMain() const {
    const engine::Object* holder = GetRuntime().Find(BossHolderPath);
    return holder && holder->ChildCount() > 0 ? &holder->Child(0) : nullptr;
}

bool EnemiesBehaviour::IsEnemyAlive() const {
    // The boss's HP counts only while its body is in the holder, and only the first boss record is
    // read. Hit areas do not keep the battle alive, having no record.
    if (GetBossMain()) {
        const auto& bosses = TemporaryData::BattleData().BossList();
        if (!bosses.empty() && bosses.front() && bosses.front()->Hp() > 0) return true;
    }
    return std::any_of(enemiesList.begin(), enemiesList.end(),
                       [](const engine::Ref<engine::Object>& entry) { return entry && EnemiesHpAbove0(*entry); });
}

// Counts entries, not HP: an enemy at 0 HP still fills the field until its object is destroyed and
// the entry pruned, which Update does.
bool EnemiesBehaviour::IsEnemyEmpty() const { return !GetBossMain() && enemiesList.empty(); }

bool EnemiesBehaviour::IsEnemyAndItemEmpty() const {
    const engine::Object* popups = GetRuntime().Find(PopupRootName);
    // Anything left under the popup root holds this back, even once the boss and the enemies are
    // gone.
    if (popups && popups->ChildCount() > 0) return false;
    return IsEnemyEmpty();
}
