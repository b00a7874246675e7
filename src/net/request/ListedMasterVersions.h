#pragma once
// The master version sum of the tables the server listed at login, which the login procedure keeps.
// Until it registers itself at start-up, no table is listed and the sum is 0.

#include "state/SeamRegistration.h"

#include <cstdint>

class ListedMasterVersions {
public:
    virtual ~ListedMasterVersions() = default;
    /// Over the tables listed at login, the sum of the version stored for each (0 for one not stored).
    virtual int64_t GetVersionSum() const { return 0; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetListedMasterVersions(const ListedMasterVersions* versions) {
    SeamRegistration<const ListedMasterVersions>::Set(versions);
}
inline const ListedMasterVersions& GetListedMasterVersions() {
    return SeamRegistration<const ListedMasterVersions>::Get();
}
