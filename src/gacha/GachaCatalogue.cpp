/*
 * Answers lookups over five session lists by scanning them from the front on each call. The
 * catalogue holds bare pointers and copies no list, so it is cheap to make but must not outlive
 * the lists. The odds queries all go through OddsOfGroup and then filter their own copy of the
 * rows. The draw counts join a gacha or group to its history rows by id.
 */
#include "gacha/GachaCatalogue.h"

#include "state/session/TemporaryData.h"

#include <algorithm>

namespace {

// Each list type gets one static empty list that lives as long as the program. The members are
// therefore never null, and the loops below need no check.
template <typename T>
const T* OrEmpty(const T* list) {
    static const T empty;
    return list ? list : &empty;
}

}  // namespace

GachaCatalogue GachaCatalogue::Held() {
    return GachaCatalogue(TemporaryData::GachaList(), TemporaryData::GachaOddsList(), TemporaryData::GachaGroupList(),
                          TemporaryData::GachaHistoryList(), TemporaryData::GachaGroupHistoryList());
}

GachaCatalogue::GachaCatalogue(const Gachas* gachas, const OddsRows* odds,
                               const std::vector<TemporaryGachaGroup>* groups,
                               const std::vector<TemporaryGachaHistory>* histories,
                               const std::vector<TemporaryGachaGroupHistory>* groupHistories)
    : gachas_(OrEmpty(gachas)), odds_(OrEmpty(odds)), groups_(OrEmpty(groups)), histories_(OrEmpty(histories)),
      groupHistories_(OrEmpty(groupHistories)) {}

GachaCatalogue::Gachas GachaCatalogue::GachasOfGroup(int32_t groupId) const {
    Gachas rows;
    for (const auto& gacha : *gachas_)
        if (gacha->gacha_group_id() == groupId) rows.push_back(gacha);
    return rows;
}

std::shared_ptr<const TemporaryGacha> GachaCatalogue::MainGachaOf(const Gachas& rows) {
    // A lone row is taken whatever its type or last odds group; the tests below only choose among
    // several.
    if (rows.size() == 1) return rows.front();
    for (const auto& gacha : rows) {
        const bool drawKind = gacha->type() == 1 || gacha->type() == 3;
        // Of several rows sharing one last odds group, the one whose id equals that group passes.
        // With ids 10 and 12 both pointing at 12, 10 is skipped and 12 is returned.
        const bool ownLast = gacha->last_gacha_odds_group_id() == 0 || gacha->last_gacha_odds_group_id() == gacha->id();
        if (drawKind && ownLast) return gacha;
    }
    return nullptr;
}

std::shared_ptr<const TemporaryGacha> GachaCatalogue::GachaById(int32_t id) const {
    std::shared_ptr<const TemporaryGacha> found;
    for (const auto& gacha : *gachas_) {
        if (gacha->id() != id) continue;
        // A second match makes the id ambiguous, so the scan gives up instead of trusting the
        // first row.
        if (found) return nullptr;
        found = gacha;
    }
    return found;
}

// The result points into the held vector, so it is valid only while that vector is neither changed
// nor replaced.
const TemporaryGachaGroup* GachaCatalogue::GroupById(int32_t id) const {
    const TemporaryGachaGroup* found = nullptr;
    for (const auto& group : *groups_) {
        if (group.id != id) continue;
        if (found) return nullptr;
        found = &group;
    }
    return found;
}

GachaCatalogue::OddsRows GachaCatalogue::OddsOfGroup(int32_t oddsGroupId) const {
    OddsRows rows;
    for (const auto& odds : *odds_)
        if (odds->gacha_odds_group_id() == oddsGroupId) rows.push_back(odds);
    return rows;
}

GachaCatalogue::OddsRows GachaCatalogue::OrdinaryOdds(const TemporaryGacha& gacha) const {
    return OddsOfGroup(gacha.gacha_odd_group_id());
}

GachaCatalogue::OddsRows GachaCatalogue::LastOdds(const TemporaryGacha& gacha) const {
    return OddsOfGroup(gacha.last_gacha_odds_group_id());
}

GachaCatalogue::OddsRows GachaCatalogue::Recommended(const TemporaryGacha& gacha) const {
    // The rows are a fresh list of shared pointers, so erasing and sorting here leave the
    // session's list untouched.
    OddsRows rows = OrdinaryOdds(gacha);
    std::erase_if(rows, [](const auto& odds) { return !odds->IsRecommended(); });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->sort_no() < b->sort_no(); });
    return rows;
}

GachaCatalogue::OddsRows GachaCatalogue::Episodes(const TemporaryGacha& gacha) const {
    OddsRows rows = OrdinaryOdds(gacha);
    std::erase_if(rows, [](const auto& odds) { return !odds->IsEpisode(); });
    return rows;
}

// Without a history row the whole limit is left. The result can be negative, and a limit of 0 is
// not treated as unlimited here: 0 with 3 draws gives -3. Callers must test the limit first, as
// RefreshButton does.
int32_t GachaCatalogue::DailyDrawsLeft(const TemporaryGacha& gacha) const {
    for (const auto& history : *histories_)
        if (history.gacha_id == gacha.id()) return gacha.daily_draw_limit() - history.draw_cnt;
    return gacha.daily_draw_limit();
}

// Stops at the first matching row, unlike GroupDrawsSummed. With a limit of 10 and rows of 2 and 3
// draws, 8 are left here while the sum there is 5.
int32_t GachaCatalogue::GroupDrawsLeft(const TemporaryGachaGroup& group) const {
    for (const auto& history : *groupHistories_)
        if (history.gacha_group_id == group.id) return group.draw_limit - history.draw_cnt;
    return group.draw_limit;
}

int32_t GachaCatalogue::GroupDrawsSummed(int32_t groupId) const {
    int32_t drawn = 0;
    for (const auto& history : *groupHistories_)
        if (history.gacha_group_id == groupId) drawn += history.draw_cnt;
    return drawn;
}
