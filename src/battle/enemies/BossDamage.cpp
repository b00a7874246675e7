#include "battle/enemies/BossDamage.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "engine/Object.h"
#include "script/TvActionScript.h"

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
