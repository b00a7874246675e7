#pragma once
// One row of "virtual_money_shop_pack.csv": a limited pack, its purchase limits and its sale window,
// which is either the shop entry's period or a window of its own that starts at a date of the user.

#include "net/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class SaveUser;
class TableCsvReader;

class MasterVirtualMoneyShopPack {
public:
    /// The object_name that names the user's own profile.
    static constexpr std::string_view OBJECT_USER_MASTER = "UserMaster";

    MasterVirtualMoneyShopPack(int32_t id, int32_t shop_type, int32_t shop_id, int32_t total_limit,
                               int32_t daily_limit, std::string object_name, std::string member_name,
                               int32_t control_period);
    /// The current row of "virtual_money_shop_pack.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterVirtualMoneyShopPack> FromRow(const TableCsvReader& reader);

    /// The id the user's pack purchase counters name.
    int32_t id() const { return id_; }
    int32_t shop_type() const { return shop_type_; }
    int32_t shop_id() const { return shop_id_; }
    /// 0: no limit.
    int32_t total_limit() const { return total_limit_; }
    /// 0: no limit.
    int32_t daily_limit() const { return daily_limit_; }
    const std::string& object_name() const { return object_name_; }
    const std::string& member_name() const { return member_name_; }
    /// Days of the user's own window; 0 for none.
    int32_t control_period() const { return control_period_; }

    /// -1 when neither limit is set; otherwise the limit (total_limit when set, else daily_limit) less
    /// the user's purchase count, and 0 rather than a negative count once the limit is passed.
    int32_t GetRemainCount(int32_t purchaseCount) const;
    /// control_period is set and both names are given: the pack has a window of its own for each user.
    bool IsPeriodControlled() const;
    /// Without a window of its own: start_at and end_at of the first MasterData::shopGems row with the
    /// pack's shop_id, the zero date-time when there is none. With one: it starts at the user's
    /// date-time named member_name (ActionPointRecoveryTime, LoginAt or tutorial_completed_at) when
    /// object_name is "UserMaster", else at the zero date-time, and ends control_period days later,
    /// held within year 1 to year 9999.
    DateTime GetStartAt(const SaveUser& user) const;
    DateTime GetEndAt(const SaveUser& user) const;

private:
    int32_t id_;
    int32_t shop_type_;
    int32_t shop_id_;
    int32_t total_limit_;
    int32_t daily_limit_;
    std::string object_name_;
    std::string member_name_;
    int32_t control_period_;
};
