#include "content/ZipAesEntry.h"

#include "content/Pbkdf2HmacSha1.h"
#include "content/ZipEntryReader.h"
#include "engine/TaskPool.h"

#include <libdeflate.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

struct AesEntry {
    std::size_t keySize;
    const EVP_CIPHER* (*cipher)();
};

// By the entry's encryption method.
std::optional<AesEntry> AesOf(std::uint16_t method) {
    switch (method) {
    case ZIP_EM_AES_128: return AesEntry{16, &EVP_aes_128_ecb};
    case ZIP_EM_AES_192: return AesEntry{24, &EVP_aes_192_ecb};
    case ZIP_EM_AES_256: return AesEntry{32, &EVP_aes_256_ecb};
    default: return std::nullopt;
    }
}

/// out = in ^ stream, a word at a time.
void XorInto(unsigned char* out, const unsigned char* in, const unsigned char* stream, std::size_t size) {
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
        std::uint64_t word, key;
        std::memcpy(&word, in + i, sizeof word);
        std::memcpy(&key, stream + i, sizeof key);
        word ^= key;
        std::memcpy(out + i, &word, sizeof word);
    }
    for (; i < size; ++i) out[i] = in[i] ^ stream[i];
}

/// AES-CTR over the bytes from `from` (a block start) to `to` of in, into out at the same offsets.
/// The block counter is little-endian and counts from 1 at the data's start.
bool DecryptRange(const AesEntry& aes, const unsigned char* key, const unsigned char* in, unsigned char* out,
                  std::size_t from, std::size_t to) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_EncryptInit_ex(context.get(), aes.cipher(), nullptr, key, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        return false;
    constexpr std::size_t Blocks = 4096;
    std::vector<unsigned char> counters(Blocks * 16);
    std::vector<unsigned char> stream(Blocks * 16);
    std::uint64_t counter = from / 16 + 1;
    for (std::size_t done = from; done < to;) {
        const std::size_t chunk = std::min(to - done, counters.size());
        const std::size_t blocks = (chunk + 15) / 16;
        std::fill(counters.begin(), counters.begin() + static_cast<std::ptrdiff_t>(blocks * 16), 0);
        for (std::size_t b = 0; b < blocks; ++b, ++counter)
            for (int i = 0; i < 8; ++i) counters[b * 16 + i] = static_cast<unsigned char>(counter >> (8 * i));
        int written = 0;
        if (EVP_EncryptUpdate(context.get(), stream.data(), &written, counters.data(), static_cast<int>(blocks * 16)) != 1)
            return false;
        XorInto(out + done, in + done, stream.data(), chunk);
        done += chunk;
    }
    return true;
}

/// The data decrypted, without salt, check and MAC. With a pool, the MAC is checked while pieces of
/// the data are decrypted on its threads.
engine::Result<std::string> Decrypt(const std::string& data, const AesEntry& aes, const std::string& password,
                                    const std::string& where, engine::TaskPool* pool) {
    const std::size_t saltSize = aes.keySize / 2;
    constexpr std::size_t CheckSize = 2;
    constexpr std::size_t MacSize = 10;
    constexpr int Rounds = 1000;
    if (data.size() < saltSize + CheckSize + MacSize) return engine::Fail(where + ": the encrypted entry is truncated");
    struct Keys : std::vector<unsigned char> {
        using vector::vector;
        ~Keys() { OPENSSL_cleanse(data(), size()); }
    } keys(2 * aes.keySize + CheckSize);
    const auto* salt = reinterpret_cast<const unsigned char*>(data.data());
    Pbkdf2HmacSha1::Derive(password, salt, saltSize, Rounds, keys.data(), keys.size(), pool);
    if (std::memcmp(keys.data() + 2 * aes.keySize, data.data() + saltSize, CheckSize) != 0)
        return engine::Fail(where + ": wrong archive password");

    const std::size_t begin = saltSize + CheckSize;
    const std::size_t size = data.size() - begin - MacSize;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data() + begin);
    std::string plain(size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    // Pieces of whole blocks, at least 64 KB each.
    constexpr std::size_t MinPiece = std::size_t{64} << 10;
    const std::size_t pieces = std::max<std::size_t>(1, std::min(pool ? pool->Threads() + 1 : 1, size / MinPiece));
    const std::size_t pieceSize = (size / pieces + 15) / 16 * 16;
    std::vector<char> decrypted(pieces, 0);
    bool authentic = false;
    engine::TaskPool::ForEach(pool, pieces + 1, [&](std::size_t task) {
        if (task == 0) {
            std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
            unsigned int macSize = 0;
            const unsigned char* macKey = keys.data() + aes.keySize;
            authentic =
                HMAC(EVP_sha1(), macKey, static_cast<int>(aes.keySize), bytes, size, mac.data(), &macSize) != nullptr &&
                CRYPTO_memcmp(mac.data(), bytes + size, MacSize) == 0;
            return;
        }
        const std::size_t from = std::min(size, (task - 1) * pieceSize);
        const std::size_t to = task == pieces ? size : std::min(size, task * pieceSize);
        decrypted[task - 1] = DecryptRange(aes, keys.data(), bytes, out, from, to) ? 1 : 0;
    });
    if (!authentic)
        return engine::Fail(where + ": cannot extract the entry (authentication failed): wrong password or damaged archive");
    if (std::find(decrypted.begin(), decrypted.end(), 0) != decrypted.end())
        return engine::Fail(where + ": cannot decrypt the entry");
    return plain;
}

/// The whole entry in one call when the directory states its size: libdeflate inflates about twice as
/// fast as zlib. Nothing when the stated size is too small for the data, which zlib then inflates.
std::optional<engine::Result<std::string>> InflateStatedSize(std::string_view compressed, std::uint64_t expected,
                                                             const std::string& where) {
    // A damaged directory may state anything: only a size the data can reach (deflate packs at most
    // 1032 to 1) and no more than zlib's first buffer is taken at its word.
    constexpr std::uint64_t MostTrusted = std::uint64_t{16} << 20;
    constexpr std::uint64_t DeflateRatio = 1032;
    if (expected == 0 || expected > MostTrusted || expected > compressed.size() * DeflateRatio + 64)
        return std::nullopt;
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!decompressor) return std::nullopt;
    std::string out(static_cast<std::size_t>(expected), '\0');
    std::size_t size = 0;
    switch (libdeflate_deflate_decompress(decompressor.get(), compressed.data(), compressed.size(), out.data(), out.size(),
                                          &size)) {
    case LIBDEFLATE_SUCCESS: out.resize(size); return engine::Result<std::string>(std::move(out));
    case LIBDEFLATE_INSUFFICIENT_SPACE: return std::nullopt;
    default:
        return engine::Result<std::string>(engine::Fail(where + ": cannot extract the entry (damaged compressed data)"));
    }
}

engine::Result<std::string> Inflate(std::string_view compressed, std::uint64_t expected, const std::string& where) {
    if (auto whole = InflateStatedSize(compressed, expected, where)) return std::move(*whole);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return engine::Fail(where + ": cannot set up decompression");
    std::string out(static_cast<std::size_t>(std::min<std::uint64_t>(expected, std::uint64_t{16} << 20) + 1), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.total_out == out.size()) {
            if (out.size() > ZipEntryReader::MaxEntrySize) break;
            out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(out.size() * 2, ZipEntryReader::MaxEntrySize + 1)));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - stream.total_out, UINT32_MAX));
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_BUF_ERROR && stream.avail_out != 0) break;  // the input ended early
        if (status == Z_BUF_ERROR) status = Z_OK;
    }
    const std::size_t size = stream.total_out;
    inflateEnd(&stream);
    if (size > ZipEntryReader::MaxEntrySize)
        return engine::Fail(where + ": the entry is larger than " + std::to_string(ZipEntryReader::MaxEntrySize) + " bytes");
    if (status != Z_STREAM_END) return engine::Fail(where + ": cannot extract the entry (damaged compressed data)");
    out.resize(size);
    return out;
}

}  // namespace

bool ZipAesEntry::IsAes(std::uint16_t encryptionMethod) { return AesOf(encryptionMethod).has_value(); }

engine::Result<std::string> ZipAesEntry::DecodeDeflated(std::string raw, std::uint16_t encryptionMethod,
                                                        const std::string& password, std::uint64_t expectedSize,
                                                        const std::string& where, engine::TaskPool* pool) {
    const auto aes = AesOf(encryptionMethod);
    if (!aes) return engine::Fail(where + ": the entry is not AES encrypted");
    const auto decrypted = Decrypt(raw, *aes, password, where, pool);
    if (!decrypted) return engine::Fail(decrypted.Error());
    return Inflate(*decrypted, expectedSize, where);
}
