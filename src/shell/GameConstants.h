#pragma once
// The master game constants as the shell reads them, which the master data owns. Until the master
// data registers its table at start-up, every constant reads 0.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <string>

class GameConstants {
public:
    virtual ~GameConstants() = default;
    /// The named row's value as a decimal integer; 0 when it does not parse as one.
    virtual int32_t GetInt(const std::string& /*name*/) const { return 0; }
};

/// nullptr restores the default; the table must outlive its registration.
inline void SetGameConstants(const GameConstants* constants) { SeamRegistration<const GameConstants>::Set(constants); }
inline const GameConstants& GetGameConstants() { return SeamRegistration<const GameConstants>::Get(); }
