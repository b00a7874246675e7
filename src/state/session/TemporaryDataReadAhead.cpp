#include "state/session/TemporaryDataReadAhead.h"

#include "content/MasterData.h"
#include "content/MasterTablesReadAhead.h"
#include "state/session/TemporaryDataTables.h"

#include <utility>

namespace {

MasterTablesReadAhead<TemporaryDataTables>& TheReadAhead() {
    static MasterTablesReadAhead<TemporaryDataTables> readAhead;
    return readAhead;
}

}  // namespace

void TemporaryDataReadAhead::Start() {
    // A handful of small tables: the reading thread extracts them itself. An odds table outside the
    // list taken ahead is a std::logic_error there: the read-ahead fails and the plain loaders say why.
    TheReadAhead().Start(TemporaryDataTables::FileNames(MasterData::metadataList()), 1,
                         [](TemporaryDataTables& holders, MasterTables& tables) { return holders.ReadAll(&tables); });
}

bool TemporaryDataReadAhead::IsRunning() { return TheReadAhead().IsRunning(); }

bool TemporaryDataReadAhead::Take() {
    const std::shared_ptr<TemporaryDataTables> read = TheReadAhead().Take();
    if (!read) return false;
    TemporaryDataTables::Shared() = std::move(*read);
    return true;
}

void TemporaryDataReadAhead::Drop() { TheReadAhead().Drop(); }
