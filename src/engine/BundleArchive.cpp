/*
 * Packs files into one byte string and checks such a string before anything is read out of it.
 * Open validates the header, then the manifest CRC, then the manifest's fields through
 * ReadManifest, then the CRC of each entry's stored bytes, and takes over the buffer last. Find
 * and Read rely on those checks and do not repeat them. Write produces the same layout in the
 * opposite order, data first, because the manifest needs the offsets and the header needs the
 * manifest's size and CRC.
 */
#include "engine/BundleArchive.h"

#include "engine/JsonFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <limits>
#include <type_traits>

namespace engine {
namespace {

constexpr std::string_view Magic = "CBDL";
// Deflate cannot expand data more than about 1032 times; a larger claim is a forged size.
constexpr std::uint64_t MaxInflateRatio = 1032;
constexpr int MaxManifestNesting = 64;

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Starts at the highest byte and shifts down to the lowest, so 10 02 00 00 (hex) reads as 0x210,
// or 528. The caller makes sure that at + width lies within bytes. The unsigned char cast keeps
// bytes from 0x80 up from being sign-extended into the bits already gathered.
std::uint64_t ReadLittle(std::string_view bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void AppendLittle(std::string& out, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

// An empty result means failure, since even empty input compresses to a non-empty zlib stream.
// Write then stores the file as it is.
std::string Deflate(std::string_view raw) {
    // compress needs room for the worst case and sets size to the length it really wrote, hence
    // the resize afterwards.
    uLongf size = compressBound(raw.size());
    std::string out(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                 raw.size()) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

// Returns false both for a missing key and for a value of the wrong type, and leaves value
// untouched in either case.
template <typename T>
bool ReadField(const nlohmann::json& entry, const char* key, T& value) {
    auto found = entry.find(key);
    if (found == entry.end()) return false;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
    } else {
        // The parser marks integers without a minus sign as unsigned, so -1 and 3.0 are both
        // refused here.
        if (!found->is_number_unsigned()) return false;
        // Refuses what would be cut short by the conversion: a crc of 4294967296 does not fit 32
        // bits and would otherwise become 0.
        if (found->template get<std::uint64_t>() > std::numeric_limits<T>::max()) return false;
    }
    value = found->template get<T>();
    return true;
}

}  // namespace

Result<BundleArchive> BundleArchive::Open(std::string bytes) {
    if (bytes.size() < HeaderSize)
        return Fail(fmt::format("bundle: truncated: {} bytes, the header alone has {}", bytes.size(), HeaderSize));
    const std::string_view view(bytes);
    if (view.substr(0, Magic.size()) != Magic) return Fail("bundle: bad magic (not a bundle archive)");
    const auto version = ReadLittle(view, 4, 4);
    if (version != FormatVersion)
        return Fail(fmt::format("bundle: format version {} is not supported (expected {})", version, FormatVersion));
    const std::uint64_t manifestSize = ReadLittle(view, 8, 4);
    const auto manifestCrc = static_cast<std::uint32_t>(ReadLittle(view, 12, 4));
    const std::uint64_t dataSize = ReadLittle(view, 16, 8);
    const std::uint64_t available = bytes.size() - HeaderSize;
    // Compares by subtraction so that huge announced sizes cannot wrap around a sum. With 100
    // bytes available and 60 of data, the manifest may have at most 40; the first test keeps
    // available - dataSize from going below zero.
    if (dataSize > available || manifestSize > available - dataSize)
        return Fail(fmt::format("bundle: truncated: the header announces {} bytes of manifest and {} of data, "
                                "the archive has {} after the header",
                                manifestSize, dataSize, available));
    if (manifestSize + dataSize < available)
        return Fail(fmt::format("bundle: {} bytes of trailing data after the archive",
                                available - manifestSize - dataSize));
    const std::string_view manifest = view.substr(HeaderSize, manifestSize);
    if (Crc32(manifest) != manifestCrc) return Fail("bundle: manifest CRC mismatch");

    BundleArchive archive;
    archive.dataOffset_ = HeaderSize + manifestSize;
    if (auto read = archive.ReadManifest(manifest, dataSize); !read) return Fail(read.Error());
    // The CRC covers the stored form, so nothing is inflated here; a deflated entry can still fail
    // later in Read.
    for (const BundleEntry& entry : archive.entries_)
        if (Crc32(view.substr(archive.dataOffset_ + entry.offset, entry.size)) != entry.crc)
            return Fail(fmt::format("bundle: asset '{}': CRC mismatch", entry.name));
    // view and manifest point into bytes, so it is moved only after the last check has read
    // through them.
    archive.bytes_ = std::move(bytes);
    return archive;
}

Result<void> BundleArchive::ReadManifest(std::string_view manifest, std::uint64_t dataSize) {
    // Runs on the raw text, so a manifest nested too deeply is refused before a JSON tree is built
    // from it.
    if (!JsonNestingWithin(manifest, MaxManifestNesting))
        return Fail(fmt::format("bundle: manifest nests deeper than {} levels", MaxManifestNesting));
    const auto json = nlohmann::json::parse(manifest, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return Fail("bundle: manifest is not JSON");
    if (!json.is_object()) return Fail("bundle: manifest is not a JSON object");
    if (auto format = json.find("format"); format == json.end() || *format != FormatVersion)
        return Fail("bundle: manifest: 'format' is not 1");
    auto assets = json.find("assets");
    if (assets == json.end() || !assets->is_array()) return Fail("bundle: manifest: 'assets' is not a list");

    entries_.reserve(assets->size());
    for (std::size_t i = 0; i < assets->size(); ++i) {
        const nlohmann::json& item = (*assets)[i];
        BundleEntry entry;
        std::string compression;
        if (!item.is_object() || !ReadField(item, "name", entry.name) || entry.name.empty())
            return Fail(fmt::format("bundle: manifest: asset {}: 'name' is not a non-empty string", i));
        const auto fail = [&](std::string_view what) {
            return Fail(fmt::format("bundle: manifest: asset '{}': {}", entry.name, what));
        };
        if (!ReadField(item, "kind", entry.kind) || entry.kind.empty()) return fail("'kind' is not a non-empty string");
        if (!ReadField(item, "offset", entry.offset) || !ReadField(item, "size", entry.size) ||
            !ReadField(item, "crc", entry.crc))
            return fail("'offset', 'size' and 'crc' must be unsigned integers");
        // Written without offset + size, which could overflow. In a data section of 100 bytes an
        // entry at 90 may have up to 10, and an empty entry may sit at 100 exactly.
        if (entry.offset > dataSize || entry.size > dataSize - entry.offset)
            return fail(fmt::format("bytes {}+{} lie outside the data section of {} bytes", entry.offset,
                                    entry.size, dataSize));
        if (auto settings = item.find("settings"); settings != item.end()) {
            if (!settings->is_object()) return fail("'settings' is not an object");
            entry.settings = settings->dump();
        } else {
            entry.settings = "{}";
        }
        // A false result may also mean a value that is not a string; the else branch tells that
        // apart from a missing key, which means the bytes are stored raw.
        if (ReadField(item, "compression", compression)) {
            if (compression != "deflate") return fail(fmt::format("unknown compression '{}'", compression));
            entry.deflated = true;
            if (!ReadField(item, "rawSize", entry.rawSize)) return fail("'rawSize' is not an unsigned integer");
            // Bounds the buffer that Read allocates from rawSize: 10 stored bytes may claim at
            // most 10 * 1032 + 1024 = 11344.
            if (entry.rawSize > entry.size * MaxInflateRatio + 1024)
                return fail(fmt::format("{} bytes cannot inflate to {}", entry.size, entry.rawSize));
        } else if (item.contains("compression")) {
            return fail("'compression' is not a string");
        }
        entries_.push_back(std::move(entry));
    }
    // Names are indexed once entries_ is complete, because the map's keys are views into its
    // strings. Adding or reordering entries afterwards could leave those views dangling.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!byName_.emplace(entries_[i].name, i).second)
            return Fail(fmt::format("bundle: manifest: asset name '{}' appears twice", entries_[i].name));
    return {};
}

const BundleEntry* BundleArchive::Find(std::string_view name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &entries_[found->second];
}

// The entry must come from this archive, since its offset and size are used here without another
// range check.
Result<std::string> BundleArchive::Read(const BundleEntry& entry) const {
    const std::string_view stored = std::string_view(bytes_).substr(dataOffset_ + entry.offset, entry.size);
    if (!entry.deflated) return std::string(stored);
    std::string raw(entry.rawSize, '\0');
    uLongf size = raw.size();
    const int status = uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                                  reinterpret_cast<const Bytef*>(stored.data()), stored.size());
    // A stream longer than rawSize fails in uncompress, but a shorter one returns Z_OK with a
    // smaller size, so both are tested.
    if (status != Z_OK || size != entry.rawSize)
        return Fail(fmt::format("bundle: asset '{}': stored bytes do not inflate to {} bytes", entry.name,
                                entry.rawSize));
    return raw;
}

// Names must be unique and non-empty, kinds non-empty and settings JSON objects, or Open will
// refuse the result. Settings that are not valid JSON throw here.
std::string BundleArchive::Write(const std::vector<BundleFile>& files) {
    nlohmann::json assets = nlohmann::json::array();
    std::string data;
    for (const BundleFile& file : files) {
        nlohmann::json item = {{"name", file.name}, {"kind", file.kind}, {"offset", data.size()}};
        // For 1000 bytes the limit is 950: a deflated form of 949 is kept, one of 950 is dropped.
        // An empty file stays raw.
        std::string deflated = Deflate(file.bytes);
        // Keep the deflated form only when it saves at least a twentieth: inflating costs load time.
        const bool deflate = !deflated.empty() && deflated.size() < file.bytes.size() - file.bytes.size() / 20;
        const std::string_view stored = deflate ? std::string_view(deflated) : std::string_view(file.bytes);
        item["size"] = stored.size();
        item["crc"] = Crc32(stored);
        if (deflate) {
            item["compression"] = "deflate";
            item["rawSize"] = file.bytes.size();
        }
        item["settings"] = file.settings.empty() ? nlohmann::json::object() : nlohmann::json::parse(file.settings);
        // Appended after the item took data.size() as its offset, so files stored in 10 and 20
        // bytes start at 0 and 10.
        data.append(stored);
        assets.push_back(std::move(item));
    }
    const std::string manifest = nlohmann::json{{"format", FormatVersion}, {"assets", std::move(assets)}}.dump();

    std::string out(Magic);
    AppendLittle(out, FormatVersion, 4);
    AppendLittle(out, manifest.size(), 4);
    AppendLittle(out, Crc32(manifest), 4);
    AppendLittle(out, data.size(), 8);
    out += manifest;
    out += data;
    return out;
}

}  // namespace engine
