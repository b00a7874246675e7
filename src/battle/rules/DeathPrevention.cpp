/*
 * Holds the state of an armed death prevention.
 */
#include "battle/rules/DeathPrevention.h"

#include "engine/Runtime.h"

#include <fmt/format.h>

void DeathPrevention::Setup(const std::shared_ptr<TemporaryBattleBoss>& /*status*/, int32_t /*hp*/, int32_t nextMode) {
    modeChange_ = false;
    // Mode 2 gives "MODE_02", mode 12 "MODE_12".
    nextMode_ = fmt::format("MODE_{:02d}", nextMode);
}

void DeathPrevention::Clear() { GetRuntime().Destroy(*this); }
