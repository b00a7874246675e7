#pragma once
// Header tables: names in the order first set, compared without regard to ASCII letter case as HTTP
// defines them, so a header reaches its reader however the server or a proxy spelt it.

#include <tsl/ordered_map.h>

#include <cstddef>
#include <string>

namespace Tessera::Network {

struct HeaderNameHash {
    std::size_t operator()(const std::string& name) const;
};

struct HeaderNameEqual {
    bool operator()(const std::string& a, const std::string& b) const;
};

/// One value per name; the spelling of the first insertion is kept.
using HeaderTable = tsl::ordered_map<std::string, std::string, HeaderNameHash, HeaderNameEqual>;

}  // namespace Tessera::Network
