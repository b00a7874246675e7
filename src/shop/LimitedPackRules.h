#pragma once
// The limited packs' rules without their views: the banner picture's name, how a banner looks by its
// picture, purchases left and period, the countdown in its coarsest unit, and the offer's period texts.

#include "net/DateTime.h"

#include <cstdint>
#include <string>

namespace LimitedPackRules {

constexpr const char* BannerPicturePrefix = "Download/UiPopup/Pack_GemPurchase/LimitedPackBannerImage/LimitedPack_Banner_p";

/// 2200-12-31 00:00:00: a pack end that means the period has no end to show.
DateTime NoEndAt();
bool HasNoEnd(DateTime end);
/// The prefix, the shop id as five digits with leading zeros, ".png".
std::string BannerPicturePath(int32_t shopId);

enum class BannerLook {
    NoCount,  ///< no limit: the count is hidden
    Count,    ///< the purchases left are shown
    Hidden,   ///< the whole banner is hidden
    SoldOut,  ///< the sold-out mark, not tappable
};
/// The first matching row of the banner's table: a missing picture is never offered; a pack without
/// limits shows no count; one with purchases left is hidden past its end; a sold-out one is hidden
/// with DisplayType 1 and marked sold out otherwise.
BannerLook JudgeBanner(bool pictureFound, int32_t remain, int32_t displayType, DateTime end, DateTime now);

enum class CountdownUnit { Days, Hours, Minutes, Seconds, Expired };
struct Countdown {
    CountdownUnit Unit = CountdownUnit::Expired;
    int64_t Number = 0;
};
/// The time left in its coarsest unit only; under one second left, or past the end, is Expired.
Countdown CountDown(DateTime end, DateTime now);

/// The short date-and-time form of the Japanese culture: "2019/04/01 9:05".
std::string PeriodText(DateTime value);
/// Whether the offer shows a period: neither end is the zero date-time.
bool HasPeriod(DateTime start, DateTime end);
/// The end's text: empty for the end without one.
std::string PeriodEndText(DateTime end);

}  // namespace LimitedPackRules
