#pragma once
// What the buy-button group shows for a group and payment mode, worked out apart from its views.

#include "gacha/GachaCatalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GachaBuyRules {

/// A group's gachas split by payment: the item-paid ones and all others, each in list order.
struct ModeSplit {
    GachaCatalogue::Gachas gem;
    GachaCatalogue::Gachas item;
};
ModeSplit Split(const GachaCatalogue::Gachas& groupRows);

/// The mode actually shown for the one asked: item when the group has no gem gacha, gem when it has
/// no item gacha (so gem for a group with neither).
bool CorrectedItemMode(const ModeSplit& split, bool isItem);
/// Whether the switch to the other mode is shown in that (corrected) mode.
bool ShowsSwitch(const ModeSplit& split, bool isItem);

/// One used button slot: 1 left, 2 middle, 3 right.
struct SlotPlacement {
    int slot = 0;
    float x = 0;
    std::shared_ptr<const TemporaryGacha> gacha;
};
/// The slots of the shown rows, leftmost first, the last row always in slot 3. Rows past the third
/// have no slot and are logged.
std::vector<SlotPlacement> PlaceButtons(const GachaCatalogue::Gachas& shown);

/// The centre pages of a group: its recommended rewards around its big banner.
struct PagePlan {
    enum class Kind { Banner, Reward };
    struct Page {
        Kind kind = Kind::Banner;
        std::shared_ptr<const TemporaryGachaOdds> reward;  // for Kind::Reward
    };
    std::vector<Page> pages;
    int dots = 1;
    /// With rewards: arrows, loop mode started on the first banner; else one page standing still.
    bool loops = false;
};
/// The last reward, the banner, every reward, the banner again; with no reward the banner alone.
PagePlan PlanPages(const GachaCatalogue::OddsRows& recommended);

/// A draw count at 0 or below counts as used up: the server decides, but a count past the limit
/// must not open the button again.
inline bool LimitReached(int32_t drawsLeft) { return drawsLeft <= 0; }

/// A button's refreshed state; none when its gacha or its group is not in the lists.
struct ButtonState {
    bool limitReached = false;
    std::string balloon;
};
std::optional<ButtonState> RefreshButton(const GachaCatalogue& catalogue, const TemporaryGacha& gacha);

/// The end label's text: "yyyy", "mm", "dd", "w" (the weekday letter, Sunday first), "hh" and "mi"
/// replaced in that order, every occurrence. None when end_at does not read as a date and time.
std::optional<std::string> EndAtText(std::string_view labelTemplate, std::string_view endAt);

/// One line of the requirement panel; a nameItem of 0 shows no name.
struct RequirementLine {
    int32_t iconItem = 0;
    int32_t nameItem = 0;
    std::string nameSuffix;
    int64_t count = 0;
    bool operator==(const RequirementLine&) const = default;
};
/// What the player holds to pay with.
struct Holdings {
    int64_t item1 = 0;  // the held number of the group's first item
    int64_t item2 = 0;  // of its second item
    int64_t freeGems = 0;
    int64_t paidGems = 0;
    int64_t allGems = 0;
};
/// Master item 1 stands for paid gems and 2 for gems.
std::vector<RequirementLine> RequirementLines(const GachaCatalogue::Gachas& groupRows, bool isItem, int32_t itemId,
                                              int32_t item2Id, const Holdings& held);

}  // namespace GachaBuyRules
