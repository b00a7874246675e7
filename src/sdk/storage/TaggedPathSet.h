#pragma once
// The tag and relative path of an entry that a removal by tags took out.

#include <string>

namespace Tessera {

struct TaggedPathSet {
    std::string Tag;
    std::string Path;

    friend bool operator==(const TaggedPathSet&, const TaggedPathSet&) = default;
};

}  // namespace Tessera
