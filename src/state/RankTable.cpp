#include "state/RankTable.h"

namespace {

const RankTable*& Registered() {
    static const RankTable* table = nullptr;
    return table;
}

}  // namespace

void SetRankTable(const RankTable* table) { Registered() = table; }

const RankTable& GetRankTable() {
    static const RankTable empty;
    return Registered() ? *Registered() : empty;
}
