#include "gacha/TreasureDetail.h"

#include <utility>

TreasureDetail* TreasureDetail::Create(std::vector<net::wire::TreasuresItemList> roadList, int moveNum) {
    (void)roadList;
    (void)moveNum;
    return nullptr;
}
