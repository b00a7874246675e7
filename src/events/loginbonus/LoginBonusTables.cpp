/*
 * Turns the login-bonus CSV tables into vectors of row structs. The Read overloads differ only in
 * where their reader comes from; ReadRows then steps through it and lets the struct's FromRow pick
 * its columns by name. Ids and dates kept as text are converted separately, through ParseId and
 * ParseDate, so a malformed one does not fail the read.
 */
#include "events/loginbonus/LoginBonusTables.h"

#include "content/MasterCells.h"
#include "content/TableCsvReader.h"

#include <charconv>
#include <stdexcept>

namespace {

// T needs a static FromRow. A runtime_error from any row fails the whole read and drops the rows
// gathered so far; an empty table gives an empty vector.
template <typename T>
engine::Result<std::vector<T>> ReadRows(engine::Result<TableCsvReader> reader) {
    if (!reader) return engine::Fail(reader.Error());
    std::vector<T> rows;
    try {
        while (reader->Step()) rows.push_back(T::FromRow(*reader));
    } catch (const std::runtime_error& error) {
        return engine::Fail(error.what());
    }
    return rows;
}

}  // namespace

TemporaryLoginBonus TemporaryLoginBonus::FromRow(const TableCsvReader& reader) {
    return {reader.GetString("id"), reader.GetString("start_at"), reader.GetString("end_at")};
}

TemporaryLoginBonusSheet TemporaryLoginBonusSheet::FromRow(const TableCsvReader& reader) {
    return {reader.GetString("id"), reader.GetString("login_bonus_id"), reader.GetString("loop_cnt")};
}

// The values fill the struct in member order. The five numbers share one type, so swapped columns
// would still compile.
TemporaryLoginBonusReward TemporaryLoginBonusReward::FromRow(const TableCsvReader& reader) {
    return {reader.GetString("id"),          reader.GetInt("login_bonus_sheet_id"), reader.GetInt("days"),
            reader.GetInt("reward_type"),    reader.GetInt("reward_id"),            reader.GetInt("reward_num")};
}

TemporaryLoginBonusEvent TemporaryLoginBonusEvent::FromRow(const TableCsvReader& reader) {
    return {reader.GetString("id"), reader.GetString("start_at"), reader.GetString("end_at"),
            reader.GetInt("sort_no")};
}

TemporaryLoginBonusEventReward TemporaryLoginBonusEventReward::FromRow(const TableCsvReader& reader) {
    return {reader.GetString("id"),       reader.GetInt("login_bonus_event_id"), reader.GetInt("days"),
            reader.GetInt("reward_type"), reader.GetInt("reward_id"),            reader.GetInt("reward_num")};
}

template <typename T>
engine::Result<std::vector<T>> LoginBonusTables::Read() {
    return ReadRows<T>(TableCsvReader::Load(T::FileName));
}

template <typename T>
engine::Result<std::vector<T>> LoginBonusTables::Read(std::string name, std::string text) {
    return ReadRows<T>(TableCsvReader::Load(std::move(name), std::move(text)));
}

template <typename T>
engine::Result<std::vector<T>> LoginBonusTables::Read(engine::Result<TableCsvReader> reader) {
    return ReadRows<T>(std::move(reader));
}

// Only InvalidValue becomes an empty result; other exceptions pass through.
std::optional<DateTime> LoginBonusTables::ParseDate(std::string_view text) {
    try {
        return MasterCells::StrictDateTime(text);
    } catch (const MasterCells::InvalidValue&) {
        return std::nullopt;
    }
}

std::optional<int32_t> LoginBonusTables::ParseId(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops early and gives none, as do a leading space or
    // plus sign and the out-of-range "2147483648". "007" gives 7 and "-3" gives -3.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

#define LOGIN_BONUS_TABLE(T)                                                                           \
    template engine::Result<std::vector<T>> LoginBonusTables::Read<T>();                               \
    template engine::Result<std::vector<T>> LoginBonusTables::Read<T>(std::string, std::string);       \
    template engine::Result<std::vector<T>> LoginBonusTables::Read<T>(engine::Result<TableCsvReader>);
// The Read templates are defined in this source file, so other files can link only against the row
// types instantiated here; a new table needs its own line.
LOGIN_BONUS_TABLE(TemporaryLoginBonus)
LOGIN_BONUS_TABLE(TemporaryLoginBonusSheet)
LOGIN_BONUS_TABLE(TemporaryLoginBonusReward)
LOGIN_BONUS_TABLE(TemporaryLoginBonusEvent)
LOGIN_BONUS_TABLE(TemporaryLoginBonusEventReward)
#undef LOGIN_BONUS_TABLE
