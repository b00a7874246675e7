/*
 * Compares a downloaded file with its list row, cheapest test first: the length, then a hash. For
 * a master archive the hash comes from the table reader, for a content file from the raw bytes.
 */
#include "content/download/DownloadedFileCheck.h"

#include "content/MasterMetadata.h"
#include "content/MasterResource.h"
#include "content/TableCsvReader.h"
#include "engine/Log.h"
#include "sdk/accounts/Hmac.h"
#include "state/GameConfig.h"

#include <openssl/evp.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace {

// A missing file sets the error code instead of throwing, and a negative size is refused before
// the cast could turn it into a huge length.
bool HasLength(const std::string& path, int32_t size) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    return !error && size >= 0 && length == static_cast<std::uintmax_t>(size);
}

/// Lowercase hex SHA-256 of the file's bytes; empty when it cannot be read.
std::string FileSha256(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!in || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return {};
    std::array<char, 16384> buffer;
    // The last read falls short and fails the stream, so gcount keeps its tail: 20000 bytes arrive
    // as 16384 and then 3616, and the next read yields 0 and ends the loop.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
        if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount())) != 1) return {};
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) return {};
    return Tessera::Hmac::ToHex(std::span<const std::uint8_t>(digest.data(), length));
}

}  // namespace

bool DownloadedFileCheck::IsMasterArchive(const std::string& path, const MasterMetadata& row) {
    if (!HasLength(path, row.Size())) return false;
    auto table = TableCsvReader::LoadArchive(path, row.Name() + ".csv", GameConfig::ZipPassword());
    if (!table) {
        engine::Log(engine::LogLevel::Warning, "master table " + row.Name() + ": " + table.Error());
        return false;
    }
    // The hashes are compared as text, so letter case matters.
    return Tessera::Hmac::ToHex(table->FileHash()) == row.Hash();
}

bool DownloadedFileCheck::IsResourceFile(const std::string& path, const MasterResource& row) {
    // A wrong length skips the hashing.
    return HasLength(path, row.Size()) && FileSha256(path) == row.Hash();
}
