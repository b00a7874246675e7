/*
 * Works out how many purchases of a pack are left and when it is on sale. The sale window has two
 * sources, chosen by IsPeriodControlled: the matching shop entry in MasterData, or a date in the
 * user's profile plus control_period days. GetStartAt and GetEndAt make the same choice, so both
 * ends come from one source. The results are computed on each call, so they follow changes in the
 * user and the master data.
 */
#include "content/MasterVirtualMoneyShopPack.h"

#include "content/MasterData.h"
#include "content/MasterShopGem.h"
#include "content/TableCsvReader.h"
#include "state/SaveUser.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace {

// Linear search; the first match wins. The pointer is borrowed from the list in MasterData and
// must not be kept past a change of that list.
const MasterShopGem* ShopEntry(int32_t shop_id) {
    for (const auto& entry : MasterData::shopGems())
        if (entry->id() == shop_id) return entry.get();
    return nullptr;
}

// The date-time properties of the user's profile that a pack may start at, by their names.
DateTime UserDateTime(const SaveUser& user, const std::string& member_name) {
    // The names are compared exactly, case included; an unknown name falls through to the zero
    // date-time instead of failing.
    if (member_name == "ActionPointRecoveryTime") return user.ActionPointRecoveryTime;
    if (member_name == "LoginAt") return user.LoginAt;
    if (member_name == "tutorial_completed_at") return user.tutorial_completed_at;
    return ZeroDateTime();
}

// A window of int-many days can pass the last representable moment; it stops at the end of year 9999.
DateTime AddDaysWithinCalendar(const DateTime& start, int32_t days) {
    const DateTime latest = DateTime{date::local_days{date::year{10000} / 1 / 1}} - std::chrono::microseconds{1};
    constexpr int32_t CalendarDays = 3652059;  // year 1 to year 9999
    // The day count is clamped before the addition, not just the result after it: 2147483647 days
    // are about 1.9e20 microseconds, more than a 64-bit count can hold.
    const DateTime end = start + date::days{std::clamp(days, -CalendarDays, CalendarDays)};
    return std::clamp(end, ZeroDateTime(), latest);
}

}  // namespace

MasterVirtualMoneyShopPack::MasterVirtualMoneyShopPack(int32_t id, int32_t shop_type, int32_t shop_id,
                                                       int32_t total_limit, int32_t daily_limit,
                                                       std::string object_name, std::string member_name,
                                                       int32_t control_period)
    : id_(id), shop_type_(shop_type), shop_id_(shop_id), total_limit_(total_limit), daily_limit_(daily_limit),
      object_name_(std::move(object_name)), member_name_(std::move(member_name)), control_period_(control_period) {}

std::shared_ptr<const MasterVirtualMoneyShopPack> MasterVirtualMoneyShopPack::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterVirtualMoneyShopPack>(MasterVirtualMoneyShopPack{
        reader.GetInt("id"), reader.GetInt("shop_type"), reader.GetInt("shop_id"), reader.GetInt("total_limit"),
        reader.GetInt("daily_limit"), reader.GetString("object_name"), reader.GetString("member_name"),
        reader.GetInt("control_period")});
}

int32_t MasterVirtualMoneyShopPack::GetRemainCount(int32_t purchaseCount) const {
    if (total_limit_ == 0 && daily_limit_ == 0) return -1;
    // total_limit takes precedence, and daily_limit is then ignored: with limits 5 and 2, a count
    // of 3 leaves 2 and a count of 7 leaves 0. The 64-bit type keeps the subtraction from
    // overflowing on a negative count.
    const int64_t limit = total_limit_ != 0 ? total_limit_ : daily_limit_;
    // A count past the limit is sold out: left negative, it could read as -1, unlimited.
    return static_cast<int32_t>(std::clamp<int64_t>(limit - purchaseCount, 0, std::numeric_limits<int32_t>::max()));
}

bool MasterVirtualMoneyShopPack::IsPeriodControlled() const {
    return control_period_ != 0 && !object_name_.empty() && !member_name_.empty();
}

DateTime MasterVirtualMoneyShopPack::GetStartAt(const SaveUser& user) const {
    if (!IsPeriodControlled()) {
        const MasterShopGem* entry = ShopEntry(shop_id_);
        return entry ? entry->start_at() : ZeroDateTime();
    }
    return object_name_ == OBJECT_USER_MASTER ? UserDateTime(user, member_name_) : ZeroDateTime();
}

DateTime MasterVirtualMoneyShopPack::GetEndAt(const SaveUser& user) const {
    if (!IsPeriodControlled()) {
        const MasterShopGem* entry = ShopEntry(shop_id_);
        return entry ? entry->end_at() : ZeroDateTime();
    }
    // Counted from the exact start moment, not from midnight: a start on 10 May at 12:00 with 7
    // days ends on 17 May at 12:00.
    return AddDaysWithinCalendar(GetStartAt(user), control_period_);
}
