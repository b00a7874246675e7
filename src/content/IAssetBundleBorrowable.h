#pragma once
// The marker of the objects that borrow content bundles from the bundle cache.

/// Views, script players and the other holders of bundles; the cache knows them by identity only.
class IAssetBundleBorrowable {
public:
    virtual ~IAssetBundleBorrowable() = default;
};
