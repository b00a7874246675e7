#pragma once
// Whether the login procedure has passed its download step: only then are downloaded content files
// read instead of the built-in copies. Until the login procedure registers itself, it has not.

#include "state/SeamRegistration.h"

class AssetDownloadFlow {
public:
    virtual ~AssetDownloadFlow() = default;
    virtual bool PassedAssetDownloadFlow() const { return false; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetAssetDownloadFlow(const AssetDownloadFlow* flow) { SeamRegistration<const AssetDownloadFlow>::Set(flow); }
inline const AssetDownloadFlow& GetAssetDownloadFlow() { return SeamRegistration<const AssetDownloadFlow>::Get(); }
