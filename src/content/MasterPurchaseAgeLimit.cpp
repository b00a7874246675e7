/*
 * Loads age bands and picks the spending limit for a given age by scanning the table, which need
 * not be sorted.
 */
#include "content/MasterPurchaseAgeLimit.h"

#include "content/MasterData.h"
#include "content/TableCsvReader.h"

MasterPurchaseAgeLimit::MasterPurchaseAgeLimit(int32_t id, int32_t age, int32_t purchase_limit)
    : id_(id), age_(age), purchase_limit_(purchase_limit) {}

std::shared_ptr<const MasterPurchaseAgeLimit> MasterPurchaseAgeLimit::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterPurchaseAgeLimit>(
        MasterPurchaseAgeLimit{reader.GetInt("id"), reader.GetInt("age"), reader.GetInt("purchase_limit")});
}

int32_t MasterPurchaseAgeLimit::GetPurchaseLimit(int32_t age) {
    const MasterPurchaseAgeLimit* band = nullptr;
    // With bands 15, 19 and 99, age 15 takes band 15, age 17 takes 19, and age 100 finds none.
    for (const auto& row : MasterData::purchaseAgeLimit())
        if (row->age() >= age && (!band || row->age() < band->age())) band = row.get();
    return band ? band->purchase_limit() : 0;
}
