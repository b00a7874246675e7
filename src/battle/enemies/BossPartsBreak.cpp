/*
 * Sorts one banner among its siblings; an equal lane does not move it, so of two banners in one
 * lane the last ordered draws in front.
 */
#include "battle/enemies/BossPartsBreak.h"

#include "engine/Object.h"

void BossPartsBreak::Order(engine::Object& banner) {
    const auto* own = banner.GetComponent<BossPartsBreak>();
    banner.SetAsLastSibling();
    if (!own || !banner.Parent()) return;
    for (const engine::Object* sibling : banner.Parent()->Children()) {
        const auto* other = sibling != &banner ? sibling->GetComponent<BossPartsBreak>() : nullptr;
        if (other && other->line_ > own->line_) banner.SetSiblingIndex(banner.SiblingIndex() - 1);
    }
}
