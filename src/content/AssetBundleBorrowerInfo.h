#pragma once
// One borrow of a content bundle: who holds it and the bundle's content path.

#include "content/IAssetBundleBorrowable.h"

#include <string>

/// A record without borrower is a resident's: no collection drops it.
struct AssetBundleBorrowerInfo {
    const IAssetBundleBorrowable* Borrower = nullptr;
    std::string Path;

    /// By borrower identity and path text.
    friend bool operator==(const AssetBundleBorrowerInfo&, const AssetBundleBorrowerInfo&) = default;
};
