#pragma once
// Decoded entries of one asset source (a bundle, the built-in folder), decoded once each.

#include "engine/AssetLoaders.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {

/// Not locked: its owner serialises access.
class AssetCache {
public:
    /// The cached assets of the key, or what decode makes of it (cached when it succeeded). A decode
    /// that asks for its own key again, through the references of what it decodes, fails.
    Result<AssetList> GetOrDecode(const std::string& key, const std::function<Result<AssetList>()>& decode);
    void Clear() { decoded_.clear(); }

private:
    std::map<std::string, AssetList, std::less<>> decoded_;
    std::set<std::string, std::less<>> decoding_;
};

}  // namespace engine
