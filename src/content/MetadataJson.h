#pragma once
// The stored form of the download bookkeeping: {"contents":[rows…]}, compact, fields in a fixed order.

#include "content/MasterMetadata.h"
#include "content/MasterResource.h"
#include "engine/Result.h"

#include <string>
#include <vector>

class MetadataJson {
public:
    static std::string Write(const std::vector<MasterMetadata>& rows);
    static std::string Write(const std::vector<MasterResource>& rows);

    /// A text that is not such an object fails. A row with a missing or mistyped field, a number
    /// outside 32 bits or a hash that is no cache file name is dropped and logged; the others stay.
    static engine::Result<std::vector<MasterMetadata>> ReadMasters(const std::string& text);
    static engine::Result<std::vector<MasterResource>> ReadResources(const std::string& text);
};
