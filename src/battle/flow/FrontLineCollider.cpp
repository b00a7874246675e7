/*
 * Keeps the list of enemies that hold the front and decides from it, at each update, whether the
 * ground scrolls and the party walks. The trigger callbacks here and those of the stop lines edit
 * the same list. Update first drops destroyed entries, since an enemy that dies inside the area
 * would otherwise block the march, and then acts on what is left.
 */
#include "battle/flow/FrontLineCollider.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/enemies/TreasureBox.h"
#include "battle/flow/Battle.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "engine/Collider2D.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>

void FrontLineCollider::AddOnce(engine::Object& enemy) {
    if (std::find(enemys.begin(), enemys.end(), &enemy) == enemys.end()) Add(enemy);
}

void FrontLineCollider::Remove(const engine::Object& enemy) {
    const auto found = std::find(enemys.begin(), enemys.end(), &enemy);
    if (found != enemys.end()) enemys.erase(found);
}

// Adds without looking for an earlier entry: an enemy that touches two areas is listed twice, so
// leaving one of them takes away one entry and the other still holds the front.
void FrontLineCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    const auto* collider = other.GetObject().GetComponent<EnemyCollider>();
    if (collider && collider->IsHitFront) Add(other.GetObject());
}

// Catches an enemy whose IsHitFront turned true after it had entered.
void FrontLineCollider::OnTriggerStay2D(engine::Collider2D& other) {
    const auto* collider = other.GetObject().GetComponent<EnemyCollider>();
    if (collider && collider->IsHitFront) AddOnce(other.GetObject());
}

// IsHitFront is not tested here, so an enemy that lost the flag while inside is still taken off
// the list.
void FrontLineCollider::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.GetObject().GetComponent<EnemyCollider>()) Remove(other.GetObject());
}

void FrontLineCollider::Update() {
    std::erase_if(enemys, [](const engine::Ref<engine::Object>& enemy) { return !enemy; });
    const Battle* battle = Battle::Instance();
    // In a cleared battle the ground stops, but the party gets no walk or stop order from here.
    if (battle && battle->State() == Battle::Status::Clear) {
        ScrollBgManager::SetGroundScrollSpeed(0);
        return;
    }
    March(enemys.empty() && (HasTreasureBox() || IsAdvance()));
}

bool FrontLineCollider::IsAdvance() const {
    const engine::Runtime& runtime = GetRuntime();
    engine::Object* enemies = runtime.Find("Enemies");
    if (auto* registry = enemies ? enemies->GetComponent<EnemiesBehaviour>() : nullptr)
        if (!registry->getAllAliveList().empty()) return true;
    if (const engine::Object* bosses = runtime.Find("BossGroup/Default"); bosses && bosses->ChildCount() > 0)
        return true;
    const auto* waves = enemies ? enemies->GetComponent<EnemyWaveCreator>() : nullptr;
    return waves && !waves->IsEnd();
}

bool FrontLineCollider::HasTreasureBox() const {
    const engine::Object* gimmicks = GetRuntime().Find("gimmick_middle");
    if (!gimmicks) return false;
    for (const engine::Object* child : gimmicks->Children())
        if (child->GetComponent<TreasureBox>()) return true;
    return false;
}

void FrontLineCollider::March(bool move) const {
    ScrollBgManager::SetGroundScrollSpeed(move ? ScrollBgManager::DefaultGroundScrollSpeed : 0);
    if (auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>()) party->PartyMove(move);
}
