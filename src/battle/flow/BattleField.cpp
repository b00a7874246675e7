#include "battle/flow/BattleField.h"

#include "battle/flow/Battle.h"
#include "battle/flow/ScrollBgMaterialManager.h"
#include "engine/Object.h"

void BattleField::UIOutBoss() {
    if (Battle* battle = Battle::Instance()) battle->UIOutBoss();
}

void BattleField::SlideInUI(bool stay) {
    if (Battle* battle = Battle::Instance()) battle->SlideInUI(stay);
}

std::optional<bool> BattleField::IsBgWorldNormal(const engine::Object& canvas) const {
    const auto* switcher = canvas.GetComponent<ScrollBgMaterialManager>();
    return switcher ? std::optional<bool>(switcher->IsNormal) : std::nullopt;
}

bool BattleField::AddBgWorldSwitcher(engine::Object& canvas) {
    if (!canvas.GetComponent<ScrollBgMaterialManager>()) canvas.AddComponent<ScrollBgMaterialManager>();
    return true;
}

void BattleField::SetBgWorldCenter(engine::Object& canvas, engine::Vector2 center) {
    if (auto* switcher = canvas.GetComponent<ScrollBgMaterialManager>()) switcher->Center = center;
}

void BattleField::StartBGNormalToShadowWorld(engine::Object& canvas) {
    if (auto* switcher = canvas.GetComponent<ScrollBgMaterialManager>()) switcher->StartBGNormalToShadowWorld();
}

void BattleField::StartBGShadowWorldToNormal(engine::Object& canvas) {
    if (auto* switcher = canvas.GetComponent<ScrollBgMaterialManager>()) switcher->StartBGShadowWorldToNormal();
}
