#include "content/ZipAesEntry.h"

#include "content/Pbkdf2HmacSha1.h"
#include "content/ZipEntryReader.h"
#include "engine/TaskPool.h"

#include <libdeflate.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/params.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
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

/// AES-CTR over the bytes from `from` (a block start) to `to` of in, into out at the same offsets
/// (out may be in). The block counter is little-endian and counts from 1 at the data's start. With a
/// MAC, each piece of in goes into it just before it is decrypted, while it is in the core's cache.
bool DecryptRange(const AesEntry& aes, const unsigned char* key, const unsigned char* in, unsigned char* out,
                  std::size_t from, std::size_t to, EVP_MAC_CTX* mac = nullptr) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_EncryptInit_ex(context.get(), aes.cipher(), nullptr, key, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        return false;
    // Small enough for the counters and the key stream to stay in the core's first cache.
    constexpr std::size_t Blocks = 256;
    std::array<unsigned char, Blocks * 16> counters{};  // the high half of each block stays zero
    std::array<unsigned char, Blocks * 16> stream;
    std::uint64_t counter = from / 16 + 1;
    for (std::size_t done = from; done < to;) {
        const std::size_t chunk = std::min(to - done, counters.size());
        const std::size_t blocks = (chunk + 15) / 16;
        for (std::size_t b = 0; b < blocks; ++b, ++counter) {
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(counters.data() + b * 16, &counter, sizeof counter);
            } else {
                for (std::size_t i = 0; i < sizeof counter; ++i)
                    counters[b * 16 + i] = static_cast<unsigned char>(counter >> (8 * i));
            }
        }
        int written = 0;
        if (EVP_EncryptUpdate(context.get(), stream.data(), &written, counters.data(), static_cast<int>(blocks * 16)) != 1)
            return false;
        if (mac && EVP_MAC_update(mac, in + done, chunk) != 1) return false;
        XorInto(out + done, in + done, stream.data(), chunk);
        done += chunk;
    }
    return true;
}

/// The whole entry in one call when the directory states its size: libdeflate inflates about twice as
/// fast as zlib. Nothing when the stated size is too small for the data, which zlib then inflates.
std::optional<engine::Result<EntryBytes>> InflateStatedSize(std::string_view compressed, std::uint64_t expected,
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
    // Not cleared first: the inflate writes every byte it reports.
    EntryBytes out = EntryBytes::Uninitialised(static_cast<std::size_t>(expected));
    std::size_t size = 0;
    switch (libdeflate_deflate_decompress(decompressor.get(), compressed.data(), compressed.size(), out.Data(), out.Size(),
                                          &size)) {
    case LIBDEFLATE_SUCCESS: out.Shrink(size); return engine::Result<EntryBytes>(std::move(out));
    case LIBDEFLATE_INSUFFICIENT_SPACE: return std::nullopt;
    default:
        return engine::Result<EntryBytes>(engine::Fail(where + ": cannot extract the entry (damaged compressed data)"));
    }
}

/// zlib's inflate into a buffer that grows up to MaxEntrySize, for an entry whose stated size is
/// missing, too large to trust or too small.
engine::Result<std::string> InflateGrowing(std::string_view compressed, std::uint64_t expected, const std::string& where) {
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

/// Whether the HMAC-SHA1 of the data `from` the piece's start matches `expected` (its first MacSize
/// bytes), the data decrypted in place meanwhile in one walk over it.
std::optional<bool> CheckAndDecryptInPlace(const AesEntry& aes, const unsigned char* keys, unsigned char* data,
                                           std::size_t size, const unsigned char* expected, std::size_t macSize) {
    const std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> hmac(EVP_MAC_fetch(nullptr, "HMAC", nullptr), &EVP_MAC_free);
    if (!hmac) return std::nullopt;
    const std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> mac(EVP_MAC_CTX_new(hmac.get()), &EVP_MAC_CTX_free);
    char digest[] = "SHA1";
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string("digest", digest, 0), OSSL_PARAM_construct_end()};
    if (!mac || EVP_MAC_init(mac.get(), keys + aes.keySize, aes.keySize, parameters) != 1) return std::nullopt;
    if (!DecryptRange(aes, keys, data, data, 0, size, mac.get())) return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> computed{};
    std::size_t computedSize = 0;
    if (EVP_MAC_final(mac.get(), computed.data(), &computedSize, computed.size()) != 1 || computedSize < macSize)
        return std::nullopt;
    return CRYPTO_memcmp(computed.data(), expected, macSize) == 0;
}

/// The data decrypted, without salt, check and MAC, and inflated. Small data, or data without a pool,
/// is checked and decrypted in place in one walk, then inflated. Larger data on a pool: the MAC is
/// checked on one of its threads while the data is decrypted in pieces and inflated into the size the
/// directory states (bounded): an inflate error counts only once the MAC has matched, so that a
/// damaged archive reports the failed authentication, and the growing inflate of an unstated size
/// waits for the MAC.
engine::Result<EntryBytes> Decode(std::string& data, const AesEntry& aes, const std::string& password,
                                  std::uint64_t expectedSize, const std::string& where, engine::TaskPool* pool) {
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
    auto* const bytes = reinterpret_cast<unsigned char*>(data.data() + begin);
    // Pieces of whole blocks, at least 1 MB each: a thread decrypts a smaller one in less time than a
    // busy machine takes to wake another.
    constexpr std::size_t MinPiece = std::size_t{1} << 20;
    const std::size_t pieces = std::max<std::size_t>(1, std::min(pool ? pool->Threads() + 1 : 1, size / MinPiece));
    // From a few hundred kilobytes, checking the MAC on a thread of the pool while this one decrypts
    // and inflates takes a sixth off a table's load; below, waking the thread costs more than it saves.
    constexpr std::size_t MinMacApart = std::size_t{256} << 10;
    const bool macApart = pool != nullptr && pool->Threads() > 0 && size >= MinMacApart;
    if (pieces == 1 && !macApart) {
        // One thread: the MAC and the decryption share one walk over the data, in place.
        const std::optional<bool> authentic = CheckAndDecryptInPlace(aes, keys.data(), bytes, size, bytes + size, MacSize);
        if (!authentic) return engine::Fail(where + ": cannot decrypt the entry");
        if (!*authentic)
            return engine::Fail(where + ": cannot extract the entry (authentication failed): wrong password or damaged archive");
        const std::string_view compressed(reinterpret_cast<const char*>(bytes), size);
        if (auto inflated = InflateStatedSize(compressed, expectedSize, where)) return std::move(*inflated);
        auto grown = InflateGrowing(compressed, expectedSize, where);
        if (!grown) return engine::Fail(grown.Error());
        return EntryBytes(std::move(*grown));
    }
    bool authentic = false;
    const auto checkMac = [&] {
        std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
        unsigned int macSize = 0;
        const unsigned char* macKey = keys.data() + aes.keySize;
        authentic = HMAC(EVP_sha1(), macKey, static_cast<int>(aes.keySize), bytes, size, mac.data(), &macSize) != nullptr &&
                    CRYPTO_memcmp(mac.data(), bytes + size, MacSize) == 0;
    };
    // Not cleared first: every byte is written before it is read.
    const std::unique_ptr<unsigned char[]> decrypted(new unsigned char[std::max<std::size_t>(size, 1)]);
    const std::string_view compressed(reinterpret_cast<const char*>(decrypted.get()), size);
    bool decryptedAll = false;
    std::optional<engine::Result<EntryBytes>> inflated;
    const auto decryptAndInflate = [&] {
        unsigned char* out = decrypted.get();
        const std::size_t pieceSize = (size / pieces + 15) / 16 * 16;
        std::vector<char> done(pieces, 0);
        engine::TaskPool::ForEach(pool, pieces, [&](std::size_t piece) {
            const std::size_t from = std::min(size, piece * pieceSize);
            const std::size_t to = piece + 1 == pieces ? size : std::min(size, (piece + 1) * pieceSize);
            done[piece] = DecryptRange(aes, keys.data(), bytes, out, from, to) ? 1 : 0;
        });
        decryptedAll = std::find(done.begin(), done.end(), 0) == done.end();
        if (decryptedAll) inflated = InflateStatedSize(compressed, expectedSize, where);
    };
    // The MAC is posted first, so that a thread of the pool takes it before the pieces.
    pool->ForEach(2, [&](std::size_t task) { task == 0 ? decryptAndInflate() : checkMac(); });
    if (!authentic)
        return engine::Fail(where + ": cannot extract the entry (authentication failed): wrong password or damaged archive");
    if (!decryptedAll) return engine::Fail(where + ": cannot decrypt the entry");
    if (inflated) return std::move(*inflated);
    auto grown = InflateGrowing(compressed, expectedSize, where);
    if (!grown) return engine::Fail(grown.Error());
    return EntryBytes(std::move(*grown));
}

}  // namespace

bool ZipAesEntry::IsAes(std::uint16_t encryptionMethod) { return AesOf(encryptionMethod).has_value(); }

engine::Result<EntryBytes> ZipAesEntry::DecodeDeflated(std::string raw, std::uint16_t encryptionMethod,
                                                       const std::string& password, std::uint64_t expectedSize,
                                                       const std::string& where, engine::TaskPool* pool) {
    const auto aes = AesOf(encryptionMethod);
    if (!aes) return engine::Fail(where + ": the entry is not AES encrypted");
    return Decode(raw, *aes, password, expectedSize, where, pool);
}
