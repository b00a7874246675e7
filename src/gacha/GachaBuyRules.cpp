/*
 * Turns a group's rows, the catalogue's counts and the player's holdings into plain values for the
 * buy-button group, without touching a view. The functions share no state, but some feed others:
 * Split gives the two lists, CorrectedItemMode picks the one that can be shown, and ShowsSwitch
 * expects that corrected mode. PlaceButtons, PlanPages and RequirementLines are pure layout
 * choices. RefreshButton goes back to the catalogue for the draws left.
 */
#include "gacha/GachaBuyRules.h"

#include "engine/Log.h"
#include "net/DateTime.h"

#include <date/date.h>

#include <string>

namespace {

// The search resumes behind the inserted text, so a value that contains the placeholder is not
// replaced again. The placeholder must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string TwoDigits(unsigned value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

GachaBuyRules::ModeSplit GachaBuyRules::Split(const GachaCatalogue::Gachas& groupRows) {
    ModeSplit split;
    for (const auto& gacha : groupRows) (GachaCatalogue::IsItemPaid(*gacha) ? split.item : split.gem).push_back(gacha);
    return split;
}

bool GachaBuyRules::CorrectedItemMode(const ModeSplit& split, bool isItem) {
    // The order settles a group with neither kind: false becomes true here, then the next line
    // turns it back to false, so gem wins. With item gachas only, the second check leaves true
    // alone.
    if (split.gem.empty() && !isItem) isItem = true;
    if (split.item.empty() && isItem) isItem = false;
    return isItem;
}

bool GachaBuyRules::ShowsSwitch(const ModeSplit& split, bool isItem) {
    return isItem ? !split.gem.empty() : !split.item.empty();
}

std::vector<GachaBuyRules::SlotPlacement> GachaBuyRules::PlaceButtons(const GachaCatalogue::Gachas& shown) {
    if (shown.size() > 3)
        engine::Log(engine::LogLevel::Warning, "gacha: " + std::to_string(shown.size() - 3) +
                                                   " gachas of the mode past the third have no button");
    switch (shown.size()) {
    case 0:
        return {};
    case 1:
        // Slots fill from the right: a lone button is slot 3 moved to the centre, and two buttons
        // use slots 2 and 3.
        return {{3, 0, shown[0]}};
    case 2:
        return {{2, -135, shown[0]}, {3, 135, shown[1]}};
    default:
        return {{1, -240, shown[0]}, {2, 0, shown[1]}, {3, 240, shown[2]}};
    }
}

GachaBuyRules::PagePlan GachaBuyRules::PlanPages(const GachaCatalogue::OddsRows& recommended) {
    PagePlan plan;
    // Dots count distinct pages, not the copies that make the loop. Rewards A, B, C give the six
    // pages C, banner, A, B, C, banner, but four dots.
    plan.dots = static_cast<int>(recommended.size()) + 1;
    plan.loops = !recommended.empty();
    if (recommended.empty()) {
        plan.pages.push_back({PagePlan::Kind::Banner, nullptr});
        return plan;
    }
    // This copy lies before the first banner, so paging back from the banner reaches the last
    // reward; the closing banner does the same for paging forward.
    plan.pages.push_back({PagePlan::Kind::Reward, recommended.back()});
    plan.pages.push_back({PagePlan::Kind::Banner, nullptr});
    for (const auto& reward : recommended) plan.pages.push_back({PagePlan::Kind::Reward, reward});
    plan.pages.push_back({PagePlan::Kind::Banner, nullptr});
    return plan;
}

std::optional<GachaBuyRules::ButtonState> GachaBuyRules::RefreshButton(const GachaCatalogue& catalogue,
                                                                       const TemporaryGacha& gacha) {
    // Both rows are looked up afresh by id, so the state follows the catalogue passed in and not
    // the gacha the button was built with. A duplicated id counts as missing.
    const auto row = catalogue.GachaById(gacha.id());
    const TemporaryGachaGroup* group = catalogue.GroupById(gacha.gacha_group_id());
    if (!row || !group) return std::nullopt;
    ButtonState state;
    state.balloon = row->sub_title();
    // A daily limit of 0 means none, and the balloon is then left as written. With a limit of 5
    // and 3 draws made, "<n>" becomes "2".
    if (row->daily_draw_limit() != 0) {
        const int32_t left = catalogue.DailyDrawsLeft(*row);
        ReplaceAll(state.balloon, "<n>", std::to_string(left));
        if (LimitReached(left)) state.limitReached = true;
    }
    // Either limit alone closes the button; a group limit below 1 means the group has none.
    if (group->draw_limit >= 1 && LimitReached(catalogue.GroupDrawsLeft(*group))) state.limitReached = true;
    return state;
}

std::optional<std::string> GachaBuyRules::EndAtText(std::string_view labelTemplate, std::string_view endAt) {
    const auto when = TryParseDateTime(endAt);
    if (!when) return std::nullopt;
    const auto day = date::floor<date::days>(*when);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss time{date::floor<std::chrono::minutes>(*when - day)};
    static constexpr std::string_view kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    std::string text(labelTemplate);
    // The inserted values are digits and kanji, so no later pass can hit an earlier one.
    // 2024-03-05 09:07 gives "2024", "03", "05", "火", "09" and "07". Any other "w" in the template
    // would become a weekday too.
    ReplaceAll(text, "yyyy", std::to_string(static_cast<int>(ymd.year())));
    ReplaceAll(text, "mm", TwoDigits(static_cast<unsigned>(ymd.month())));
    ReplaceAll(text, "dd", TwoDigits(static_cast<unsigned>(ymd.day())));
    ReplaceAll(text, "w", kWeekdays[date::weekday{day}.c_encoding()]);
    ReplaceAll(text, "hh", TwoDigits(static_cast<unsigned>(time.hours().count())));
    ReplaceAll(text, "mi", TwoDigits(static_cast<unsigned>(time.minutes().count())));
    return text;
}

std::vector<GachaBuyRules::RequirementLine> GachaBuyRules::RequirementLines(const GachaCatalogue::Gachas& groupRows,
                                                                            bool isItem, int32_t itemId,
                                                                            int32_t item2Id, const Holdings& held) {
    if (isItem) {
        std::vector<RequirementLine> lines{{itemId, 0, "", held.item1}};
        if (item2Id != 0) lines.push_back({item2Id, 0, "", held.item2});
        return lines;
    }
    bool paidOnly = false, gems = false;
    for (const auto& gacha : groupRows) {
        paidOnly |= gacha->paid_type() == TemporaryGacha::PAID_TYPE::PURCHASE_GEM;
        gems |= gacha->paid_type() == TemporaryGacha::PAID_TYPE::GEM;
    }
    // Only a group offering both kinds splits the gems into a free and a paid line. A group with
    // neither kind falls through to the line with all gems.
    if (paidOnly && gems) return {{2, 2, "(無償)", held.freeGems}, {1, 1, "", held.paidGems}};
    if (paidOnly) return {{1, 1, "", held.paidGems}};
    return {{2, 2, "", held.allGems}};
}
