/*
 * Remembers successful decodes by key and tracks the keys in progress to stop reference cycles.
 */
#include "engine/AssetCache.h"

namespace engine {

Result<AssetList> AssetCache::GetOrDecode(const std::string& key, const std::function<Result<AssetList>()>& decode) {
    if (auto found = decoded_.find(key); found != decoded_.end()) return found->second;
    // When A's decode asks for B and B's asks for A, A is still in decoding_, so the inner request
    // fails instead of recursing without end.
    if (!decoding_.insert(key).second) return Fail("'" + key + "' refers to itself through its references");
    auto decoded = decode();
    decoding_.erase(key);
    // Failures are not stored, so a later request decodes again.
    if (decoded) decoded_.emplace(key, decoded.Value());
    return decoded;
}

}  // namespace engine
