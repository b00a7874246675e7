#pragma once
// The bundle archive file: a header, a JSON manifest of the entries, and their bytes.

#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct BundleEntry {
    std::string name;
    std::string kind;
    std::string settings;       ///< compact JSON object
    std::uint64_t offset = 0;   ///< of the stored bytes, from the start of the data section
    std::uint64_t size = 0;     ///< stored bytes
    std::uint32_t crc = 0;      ///< CRC-32 of the stored bytes
    bool deflated = false;
    std::uint64_t rawSize = 0;  ///< bytes after inflating (deflated entries)
};

/// A file to put into an archive.
struct BundleFile {
    std::string name;
    std::string kind;
    std::string settings;  ///< JSON object; empty means {}
    std::string bytes;
};

/// Layout (integers little-endian): "CBDL", u32 format version (1), u32 manifest size, u32 CRC-32
/// of the manifest, u64 data size, the manifest (UTF-8 JSON), the data section. Open checks every
/// size, offset and CRC, so a bundle that opened holds exactly the bytes it was packed with.
class BundleArchive {
public:
    static constexpr std::uint32_t FormatVersion = 1;
    static constexpr std::size_t HeaderSize = 24;

    static Result<BundleArchive> Open(std::string bytes);
    /// Deflates each file that shrinks by it; entries keep the given order.
    static std::string Write(const std::vector<BundleFile>& files);

    const std::vector<BundleEntry>& Entries() const { return entries_; }
    /// nullptr when no entry has the name.
    const BundleEntry* Find(std::string_view name) const;
    /// The entry's bytes, inflated.
    Result<std::string> Read(const BundleEntry& entry) const;

private:
    BundleArchive() = default;
    Result<void> ReadManifest(std::string_view manifest, std::uint64_t dataSize);

    std::string bytes_;
    std::size_t dataOffset_ = 0;
    std::vector<BundleEntry> entries_;
    std::unordered_map<std::string_view, std::size_t> byName_;  // views into entries_' names
};

}  // namespace engine
