#pragma once
// The three tables the regular login bonus board reads when it is filled, read together, and their
// read on a worker thread ahead of the board.

#include "engine/Result.h"
#include "events/loginbonus/LoginBonusTables.h"

#include <memory>
#include <string>
#include <vector>

class MasterTables;
template <typename T>
class MasterTablesReadAhead;

struct LoginBonusBoardTables {
    std::vector<TemporaryLoginBonusReward> rewards;
    std::vector<TemporaryLoginBonus> periods;
    std::vector<TemporaryLoginBonusSheet> sheets;

    static std::vector<std::string> FileNames();
    /// Reads every table; fails with the first failure in the order rewards, periods, sheets.
    static engine::Result<LoginBonusBoardTables> Read();
    /// The same from tables extracted ahead (each named in FileNames, taken once).
    static engine::Result<LoginBonusBoardTables> Read(MasterTables& tables);
};

/// The board's tables read on a worker thread. Main thread only.
class LoginBonusBoardTablesReadAhead {
public:
    LoginBonusBoardTablesReadAhead();
    /// Waits for a read still running.
    ~LoginBonusBoardTablesReadAhead();

    /// Starts a read, dropping one not taken.
    void Start();
    bool IsRunning() const;
    /// The tables, waiting for a read still running, when it succeeded and read the archives the
    /// download bookkeeping names now; nullptr otherwise (none started, a failure, a newer table), so
    /// that the caller reads them itself and meets the failure there. The read-ahead is gone after.
    std::shared_ptr<LoginBonusBoardTables> Take();

private:
    std::unique_ptr<MasterTablesReadAhead<LoginBonusBoardTables>> readAhead_;
};
