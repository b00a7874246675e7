#pragma once
// One odds row of a gacha odds file ("gacha_odds_" + group id + ".csv").

#include <cstdint>
#include <memory>

class TableCsvReader;

class TemporaryGachaOdds {
public:
    enum class RecommendedType : int32_t { None = 0, Recommended = 1, Epsode = 2, All = 3 };

    /// The current row; throws what the reader's getters throw.
    static std::shared_ptr<const TemporaryGachaOdds> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t gacha_odds_group_id() const { return gacha_odds_group_id_; }
    int32_t weight() const { return weight_; }
    int32_t reward_type() const { return reward_type_; }
    int32_t reward_id() const { return reward_id_; }
    RecommendedType recommended() const { return recommended_; }
    int32_t is_label() const { return is_label_; }
    int32_t sort_no() const { return sort_no_; }
    /// Shown as a recommended page of its banner.
    bool IsRecommended() const {
        return recommended_ == RecommendedType::Recommended || recommended_ == RecommendedType::All;
    }
    /// Its character's story scenes are offered beside the banner.
    bool IsEpisode() const { return recommended_ == RecommendedType::Epsode || recommended_ == RecommendedType::All; }

private:
    int32_t id_ = 0;
    int32_t gacha_odds_group_id_ = 0;
    int32_t weight_ = 0;
    int32_t reward_type_ = 0;
    int32_t reward_id_ = 0;
    RecommendedType recommended_ = RecommendedType::None;
    int32_t is_label_ = 0;
    int32_t sort_no_ = 0;
};
