#pragma once
// The five login-bonus tables: periods, their sheets, the sheets' rewards, event bonuses and their
// rewards. Read from the downloaded master archives each time a board needs them, never kept.

#include "engine/Result.h"
#include "net/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TableCsvReader;

/// A row of "login_bonus.csv": one login-bonus period.
struct TemporaryLoginBonus {
    static constexpr const char* FileName = "login_bonus.csv";
    std::string Id;
    std::string StartAt;
    std::string EndAt;
    static TemporaryLoginBonus FromRow(const TableCsvReader& reader);
};

/// A row of "login_bonus_sheet.csv": a sheet of a period, for one loop count.
struct TemporaryLoginBonusSheet {
    static constexpr const char* FileName = "login_bonus_sheet.csv";
    std::string Id;
    std::string LoginBonusId;
    std::string LoopCnt;
    static TemporaryLoginBonusSheet FromRow(const TableCsvReader& reader);
};

/// A row of "login_bonus_reward.csv": a reward of a sheet. Days is read but does not place it.
struct TemporaryLoginBonusReward {
    static constexpr const char* FileName = "login_bonus_reward.csv";
    std::string Id;
    int32_t LoginBonusSheetId = 0;
    int32_t Days = 0;
    int32_t RewardType = 0;
    int32_t RewardId = 0;
    int32_t RewardNum = 0;
    static TemporaryLoginBonusReward FromRow(const TableCsvReader& reader);
};

/// A row of "login_bonus_event.csv": an event bonus and its display rank.
struct TemporaryLoginBonusEvent {
    static constexpr const char* FileName = "login_bonus_event.csv";
    std::string Id;
    std::string StartAt;
    std::string EndAt;
    int32_t SortNo = 0;
    static TemporaryLoginBonusEvent FromRow(const TableCsvReader& reader);
};

/// A row of "login_bonus_event_reward.csv": one day's reward of an event bonus.
struct TemporaryLoginBonusEventReward {
    static constexpr const char* FileName = "login_bonus_event_reward.csv";
    std::string Id;
    int32_t LoginBonusEventId = 0;
    int32_t Days = 0;
    int32_t RewardType = 0;
    int32_t RewardId = 0;
    int32_t RewardNum = 0;
    static TemporaryLoginBonusEventReward FromRow(const TableCsvReader& reader);
};

class LoginBonusTables {
public:
    /// Every row of T's table in file order. Fails, with the reader's message, for a table that
    /// cannot be opened, a missing column and a number cell that is no number.
    template <typename T>
    static engine::Result<std::vector<T>> Read();
    /// The same from a CSV text already in memory (name is the file name of the messages).
    template <typename T>
    static engine::Result<std::vector<T>> Read(std::string name, std::string text);
    /// The same from a reader already opened, or its failure.
    template <typename T>
    static engine::Result<std::vector<T>> Read(engine::Result<TableCsvReader> reader);

    /// A period's start or end text as a point in time; none when the text is no date-time.
    static std::optional<DateTime> ParseDate(std::string_view text);
    /// An id read as text as an integer; none when it is no decimal.
    static std::optional<int32_t> ParseId(std::string_view text);
};
