/*
 * Computes what a limited pack's banner and offer show from plain values: callers pass in the
 * current time, the purchases left and whether the picture was found, so nothing here reads a
 * clock or keeps state. NoEndAt is the one sentinel that HasNoEnd and PeriodEndText agree on.
 */
#include "shop/LimitedPackRules.h"

#include <fmt/format.h>

#include <chrono>

namespace LimitedPackRules {

DateTime NoEndAt() { return DateTime{date::local_days{date::year{2200} / 12 / 31}}; }

bool HasNoEnd(DateTime end) { return end == NoEndAt(); }

std::string BannerPicturePath(int32_t shopId) { return fmt::format("{}{:05d}.png", BannerPicturePrefix, shopId); }

BannerLook JudgeBanner(bool pictureFound, int32_t remain, int32_t displayType, DateTime end, DateTime now) {
    if (!pictureFound) return BannerLook::SoldOut;
    // Tested before the end date, so a pack without a limit stays visible even when its end has
    // passed.
    if (remain == -1) return BannerLook::NoCount;
    if (remain != 0) return end < now ? BannerLook::Hidden : BannerLook::Count;
    return displayType == 1 ? BannerLook::Hidden : BannerLook::SoldOut;
}

Countdown CountDown(DateTime end, DateTime now) {
    using namespace std::chrono;
    const auto left = end - now;
    if (left < seconds{1}) return {CountdownUnit::Expired, 0};
    // The casts drop the remainder: 90 minutes left gives Hours 1, and 59.9 seconds gives Seconds
    // 59.
    const auto days = duration_cast<date::days>(left).count();
    if (days >= 1) return {CountdownUnit::Days, days};
    const auto hours = duration_cast<std::chrono::hours>(left).count();
    if (hours >= 1) return {CountdownUnit::Hours, hours};
    const auto minutes = duration_cast<std::chrono::minutes>(left).count();
    if (minutes >= 1) return {CountdownUnit::Minutes, minutes};
    return {CountdownUnit::Seconds, duration_cast<seconds>(left).count()};
}

std::string PeriodText(DateTime value) {
    // floor, unlike a truncating cast, also rounds dates before 1970 down to their own midnight,
    // so the time of day stays non-negative.
    const auto day = date::floor<date::days>(value);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<std::chrono::microseconds> time{value - day};
    return fmt::format("{:04d}/{:02d}/{:02d} {}:{:02d}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), time.hours().count(), time.minutes().count());
}

bool HasPeriod(DateTime start, DateTime end) { return start != ZeroDateTime() && end != ZeroDateTime(); }

std::string PeriodEndText(DateTime end) { return HasNoEnd(end) ? std::string() : PeriodText(end); }

}  // namespace LimitedPackRules
