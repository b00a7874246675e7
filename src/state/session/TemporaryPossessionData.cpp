#include "state/session/TemporaryPossessionData.h"

namespace {

PossessionCategory& Category() {
    static PossessionCategory category = PossessionCategory::Item;
    return category;
}

}  // namespace

PossessionCategory& TemporaryPossessionData::DeeplinkCategory() { return Category(); }

void TemporaryPossessionData::Reset() { Category() = PossessionCategory::Item; }
