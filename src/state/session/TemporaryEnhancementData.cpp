#include "state/session/TemporaryEnhancementData.h"

namespace {

EnhancementTopItem& Selected() {
    static EnhancementTopItem selected = EnhancementTopItem::None;
    return selected;
}

}  // namespace

EnhancementTopItem& TemporaryEnhancementData::SelectedTopItem() { return Selected(); }

void TemporaryEnhancementData::Reset() { Selected() = EnhancementTopItem::None; }
