#pragma once
// One row of "purchase_age_limit.csv": the monthly spending limit of an age band.

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterPurchaseAgeLimit {
public:
    MasterPurchaseAgeLimit(int32_t id, int32_t age, int32_t purchase_limit);
    /// The current row of "purchase_age_limit.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterPurchaseAgeLimit> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// The highest age of the band.
    int32_t age() const { return age_; }
    /// Yen a month.
    int32_t purchase_limit() const { return purchase_limit_; }

    /// The purchase_limit of the row of MasterData::purchaseAgeLimit with the smallest age not below
    /// the user's (the first in table order among equal ages); 0 when every band is younger.
    static int32_t GetPurchaseLimit(int32_t age);

private:
    int32_t id_;
    int32_t age_;
    int32_t purchase_limit_;
};
