#pragma once
// The codes the server puts in a data link answer's LinkError, RecoveryError and UnlinkError; 0 is no
// error. They are not result codes of the envelope.

#include <cstdint>

enum class DataLinkErrorCode : int32_t {
    None = 0,
    /// The signed-in account already links another account of that service.
    DataAlreadyExistAtLink = 1000,
    /// The account linked to the service's account is this device's own.
    DataAlreadyExistAtRecovery = 1001,
    /// No game account is linked to the service's account.
    DataNotExistAtDataRecovery = 1002,
    /// The account-ID service must be signed in to again; the next attempt carries its code.
    OrvikIDNeedRelogin = 1003,
};

inline bool IsDataLinkError(int32_t code, DataLinkErrorCode expected) { return code == static_cast<int32_t>(expected); }
