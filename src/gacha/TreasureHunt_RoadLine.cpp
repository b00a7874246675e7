#include "gacha/TreasureHunt_RoadLine.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/RawImage.h"

void TreasureHunt_RoadLine::CorrectIndicatingLine() {}
void TreasureHunt_RoadLine::ResetPos() {}
void TreasureHunt_RoadLine::SetFinalStepPos() {}
void TreasureHunt_RoadLine::SetStartRoadPos() {}
void TreasureHunt_RoadLine::VerticalWidthClear() {}
engine::RawImage* TreasureHunt_RoadLine::image() { return nullptr; }
engine::Vector2 TreasureHunt_RoadLine::CalcNormal(std::optional<engine::Vector2>, engine::Vector2,
                                                  std::optional<engine::Vector2>) {
    return {};
}
void TreasureHunt_RoadLine::ReadFields(const engine::FieldReader&) {}
void TreasureHunt_RoadLine::WriteFields(engine::FieldWriter&) const {}
void TreasureHunt_RoadLine::SetUp() {}
void TreasureHunt_RoadLine::LateUpdate() {}
