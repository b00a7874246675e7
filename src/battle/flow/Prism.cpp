/*
 * Creates a prism from its template, gives it its points and a random launch velocity, and
 * registers it with the vacuum that will collect it. Missing parents or templates are logged and
 * end the attempt before anything is set up.
 */
#include "battle/flow/Prism.h"

#include "battle/flow/Battle.h"
#include "battle/flow/PrismVacuum.h"
#include "battle/rules/BattleRandom.h"
#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

Prism* Prism::Generate(engine::Vector2 positionOnCanvas, float point) {
    Battle* battle = Battle::Instance();
    engine::Object* parent = battle ? battle->GetObject().Find(ParentPath) : nullptr;
    if (!parent) {
        engine::Log(engine::LogLevel::Warning, "prism: no battle view with " + std::string(ParentPath));
        return nullptr;
    }
    engine::Object* object = AssetBundleCache::GetInstantiatedTemplate(TemplatePath, parent);
    if (!object) {
        engine::Log(engine::LogLevel::Warning, "prism: no template " + std::string(TemplatePath));
        return nullptr;
    }
    // The component is added only when the template does not already carry one, so an object never
    // gets a second Prism here.
    auto* prism = object->GetComponent<Prism>();
    if (!prism) prism = &object->AddComponent<Prism>();
    object->SetLocalPosition({positionOnCanvas.x, positionOnCanvas.y, 0});
    prism->m_Point = point;
    // The horizontal range lies wholly above the vertical one, so each prism starts flatter than
    // 45 degrees.
    prism->SetVelocity({BattleRandom::Range(600.0f, 800.0f), BattleRandom::Range(100.0f, 200.0f), 0});
    if (engine::Object* vacuum = object->GetRuntime().Find(VacuumName))
        if (auto* pull = vacuum->GetComponent<PrismVacuum>()) pull->AddPrism(*prism);
    prism->AerodynamicDrag = 0.02f;
    return prism;
}
