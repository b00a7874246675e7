#pragma once
// The queries every gacha screen runs over the session's five gacha lists, in list order.

#include "content/MasterData.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaGroup.h"
#include "state/session/TemporaryGachaOdds.h"

#include <cstdint>
#include <vector>

class GachaCatalogue {
public:
    using Gachas = MasterData::List<TemporaryGacha>;
    using OddsRows = MasterData::List<TemporaryGachaOdds>;

    /// The lists TemporaryData holds now; a list it lacks reads as empty.
    static GachaCatalogue Held();
    /// Lists the caller keeps alive for as long as the catalogue is used; null reads as empty.
    GachaCatalogue(const Gachas* gachas, const OddsRows* odds, const std::vector<TemporaryGachaGroup>* groups,
                   const std::vector<TemporaryGachaHistory>* histories,
                   const std::vector<TemporaryGachaGroupHistory>* groupHistories);

    Gachas GachasOfGroup(int32_t groupId) const;
    static bool IsItemPaid(const TemporaryGacha& gacha) { return gacha.paid_type() == TemporaryGacha::PAID_TYPE::ITEM; }
    /// The first row, or with more than one the first of type 1 or 3 whose last odds group is 0 or
    /// its own id; null when none is left.
    static std::shared_ptr<const TemporaryGacha> MainGachaOf(const Gachas& rows);

    /// The one row with that id; null when there is none or more than one.
    std::shared_ptr<const TemporaryGacha> GachaById(int32_t id) const;
    const TemporaryGachaGroup* GroupById(int32_t id) const;

    OddsRows OrdinaryOdds(const TemporaryGacha& gacha) const;
    OddsRows LastOdds(const TemporaryGacha& gacha) const;
    /// The ordinary odds rows shown as recommended pages, by sort_no (ties keep list order).
    OddsRows Recommended(const TemporaryGacha& gacha) const;
    /// The ordinary odds rows whose characters' story scenes are offered.
    OddsRows Episodes(const TemporaryGacha& gacha) const;

    /// The daily limit less the first history row's draws of the gacha.
    int32_t DailyDrawsLeft(const TemporaryGacha& gacha) const;
    /// The group's limit less the first group history row's draws of the group.
    int32_t GroupDrawsLeft(const TemporaryGachaGroup& group) const;
    /// The draws of the group summed over all its group history rows.
    int32_t GroupDrawsSummed(int32_t groupId) const;

    const std::vector<TemporaryGachaGroup>& Groups() const { return *groups_; }

private:
    OddsRows OddsOfGroup(int32_t oddsGroupId) const;

    const Gachas* gachas_;
    const OddsRows* odds_;
    const std::vector<TemporaryGachaGroup>* groups_;
    const std::vector<TemporaryGachaHistory>* histories_;
    const std::vector<TemporaryGachaGroupHistory>* groupHistories_;
};
