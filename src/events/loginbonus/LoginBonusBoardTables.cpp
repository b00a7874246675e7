/*
 * Reads the board's three tables through one template, so that the direct read and the read from
 * extracted tables differ only in where the rows come from. The read-ahead uses the second form in
 * its worker callback. One failing table fails the whole set, so a caller gets all three or none.
 */
#include "events/loginbonus/LoginBonusBoardTables.h"

#include "content/MasterTablesReadAhead.h"

#include <type_traits>
#include <utility>

namespace {

/// read(std::type_identity<Row>) gives a table's rows.
template <typename ReadTable>
engine::Result<LoginBonusBoardTables> ReadEach(ReadTable read) {
    // All three reads run before the first check, so a failed rewards table does not keep the
    // other two from being read.
    auto rewards = read(std::type_identity<TemporaryLoginBonusReward>{});
    auto periods = read(std::type_identity<TemporaryLoginBonus>{});
    auto sheets = read(std::type_identity<TemporaryLoginBonusSheet>{});
    if (!rewards) return engine::Fail(rewards.Error());
    if (!periods) return engine::Fail(periods.Error());
    if (!sheets) return engine::Fail(sheets.Error());
    return LoginBonusBoardTables{std::move(*rewards), std::move(*periods), std::move(*sheets)};
}

}  // namespace

std::vector<std::string> LoginBonusBoardTables::FileNames() {
    return {TemporaryLoginBonusReward::FileName, TemporaryLoginBonus::FileName, TemporaryLoginBonusSheet::FileName};
}

engine::Result<LoginBonusBoardTables> LoginBonusBoardTables::Read() {
    // The argument only carries the row type into the lambda; its value is never used.
    return ReadEach([](auto row) { return LoginBonusTables::Read<typename decltype(row)::type>(); });
}

engine::Result<LoginBonusBoardTables> LoginBonusBoardTables::Read(MasterTables& tables) {
    return ReadEach([&tables](auto row) {
        using Row = typename decltype(row)::type;
        return LoginBonusTables::Read<Row>(tables.Take(Row::FileName));
    });
}

LoginBonusBoardTablesReadAhead::LoginBonusBoardTablesReadAhead()
    : readAhead_(std::make_unique<MasterTablesReadAhead<LoginBonusBoardTables>>()) {}

LoginBonusBoardTablesReadAhead::~LoginBonusBoardTablesReadAhead() = default;

void LoginBonusBoardTablesReadAhead::Start() {
    // Three small tables: the reading thread extracts them itself.
    readAhead_->Start(LoginBonusBoardTables::FileNames(), 1, [](LoginBonusBoardTables& board, MasterTables& tables) -> engine::Result<void> {
        // A failure returns before the assignment, so the board's rows are left as they were.
        auto read = LoginBonusBoardTables::Read(tables);
        if (!read) return engine::Fail(read.Error());
        board = std::move(*read);
        return {};
    });
}

bool LoginBonusBoardTablesReadAhead::IsRunning() const { return readAhead_->IsRunning(); }

std::shared_ptr<LoginBonusBoardTables> LoginBonusBoardTablesReadAhead::Take() { return readAhead_->Take(); }
