/*
 * Declares a catalogue entry that is filled once by FromRow and then only read. The fields are
 * private and have getters but no setters, and FromRow returns a pointer to const, so several
 * holders can share one entry without seeing it change.
 */
#pragma once
// One draw button of the gacha catalogue: a row of "gacha.csv".

#include <cstdint>
#include <memory>
#include <string>

// A forward declaration is enough, as the reader is only taken by reference here; users of this
// header need not include it.
class TableCsvReader;

class TemporaryGacha {
public:
    // The values are the numbers in the "paid_type" column, which FromRow casts directly.
    // Renumbering them would change the meaning of existing rows.
    enum class PAID_TYPE : int32_t { GEM = 0, PURCHASE_GEM = 1, ITEM = 2 };

    /// The current row; throws what the reader's getters throw.
    static std::shared_ptr<const TemporaryGacha> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t gacha_group_id() const { return gacha_group_id_; }
    int32_t type() const { return type_; }
    /// From the column "gacha_odds_group_id"; 0 names no odds file.
    int32_t gacha_odd_group_id() const { return gacha_odd_group_id_; }
    int32_t last_gacha_odds_group_id() const { return last_gacha_odds_group_id_; }
    int32_t number() const { return number_; }
    PAID_TYPE paid_type() const { return paid_type_; }
    int32_t item_id() const { return item_id_; }
    int32_t price() const { return price_; }
    int32_t button_no() const { return button_no_; }
    // The text getters return references into the entry, so keep the shared pointer alive for as
    // long as such a reference is used.
    const std::string& reference_gacha_name() const { return reference_gacha_name_; }
    const std::string& title() const { return title_; }
    const std::string& sub_title() const { return sub_title_; }
    int32_t daily_draw_limit() const { return daily_draw_limit_; }

private:
    // A new field needs its default here, a getter above and a read in FromRow at the place its
    // column has in the table.
    int32_t id_ = 0;
    int32_t gacha_group_id_ = 0;
    int32_t type_ = 0;
    int32_t gacha_odd_group_id_ = 0;
    int32_t last_gacha_odds_group_id_ = 0;
    int32_t number_ = 0;
    PAID_TYPE paid_type_ = PAID_TYPE::GEM;
    int32_t item_id_ = 0;
    int32_t price_ = 0;
    int32_t button_no_ = 0;
    std::string reference_gacha_name_;
    std::string title_;
    std::string sub_title_;
    int32_t daily_draw_limit_ = 0;
};
