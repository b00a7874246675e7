// Bundle archives from outside: open them and decode every entry. Each input is tried as it is and
// again with its header sizes and CRCs made consistent, so that mutations also reach the manifest
// and the asset loaders behind the checksums.

#include "engine/Bundle.h"
#include "engine/BundleArchive.h"
#include "engine/JsonFields.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::uint32_t Crc(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

void PutLittle(std::string& bytes, std::size_t at, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xff);
}

/// The input with the data size, the entry CRCs and the manifest CRC recomputed; empty when the
/// input has no header or manifest to repair.
std::string Repaired(const std::string& input) {
    constexpr std::size_t Header = engine::BundleArchive::HeaderSize;
    if (input.size() < Header || input.compare(0, 4, "CBDL") != 0) return {};
    std::uint64_t manifestSize = 0;
    for (int i = 3; i >= 0; --i) manifestSize = manifestSize << 8 | static_cast<unsigned char>(input[8 + i]);
    if (manifestSize > input.size() - Header) return {};
    const std::string_view data = std::string_view(input).substr(Header + manifestSize);
    const std::string_view text = std::string_view(input).substr(Header, manifestSize);
    if (!engine::JsonNestingWithin(text, 64)) return {};  // printing deeper JSON would recurse too far
    auto manifest = nlohmann::json::parse(text, nullptr, false);
    if (!manifest.is_object() || !manifest.contains("assets") || !manifest["assets"].is_array()) return {};
    for (auto& item : manifest["assets"]) {
        if (!item.is_object() || !item.contains("offset") || !item.contains("size")) continue;
        if (!item["offset"].is_number_unsigned() || !item["size"].is_number_unsigned()) continue;
        const auto offset = item["offset"].get<std::uint64_t>();
        const auto size = item["size"].get<std::uint64_t>();
        if (offset <= data.size() && size <= data.size() - offset) item["crc"] = Crc(data.substr(offset, size));
    }
    const std::string fixed = manifest.dump();
    std::string repaired = input.substr(0, Header) + fixed + std::string(data);
    PutLittle(repaired, 8, fixed.size(), 4);
    PutLittle(repaired, 12, Crc(fixed), 4);
    PutLittle(repaired, 16, data.size(), 8);
    return repaired;
}

void OpenAndDecode(std::string bytes) {
    auto bundle = engine::Bundle::FromBytes(std::move(bytes));
    if (!bundle) return;
    for (const std::string& name : bundle.Value()->AssetNames()) (void)bundle.Value()->LoadAll(name);
    bundle.Value()->Unload();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    OpenAndDecode(input);
    if (std::string repaired = Repaired(input); !repaired.empty()) OpenAndDecode(std::move(repaired));
    return 0;
}
