/*
 * Takes the image's height, cut to a whole number, as the priority (182.7 gives 182); without an
 * image the value stays unchanged.
 */
#include "battle/enemies/EnemyFlontBehaviour.h"

#include "battle/enemies/EnemyParts.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

void EnemyFlontBehaviour::Start() {
    EnemyParts parts;
    const engine::Object* image = parts.Find(GetObject(), EnemyParts::Part::Image);
    const auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) linePriority_ = static_cast<int32_t>(rect->LocalRect().height);
}
