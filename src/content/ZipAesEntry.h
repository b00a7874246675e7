#pragma once
// WinZip AES entries of a ZIP archive, decoded from their raw bytes with OpenSSL, libdeflate and zlib.

#include "content/EntryBytes.h"
#include "engine/Result.h"

#include <cstdint>
#include <string>

namespace engine {
class TaskPool;
}

class ZipAesEntry {
public:
    /// Whether a ZIP encryption method is WinZip AES-128, -192 or -256.
    static bool IsAes(std::uint16_t encryptionMethod);
    /// The plain bytes of a deflated entry from its bytes as stored: salt, a 2-byte password check,
    /// the encrypted data and a 10-byte HMAC-SHA1 of it. Keys come from PBKDF2-HMAC-SHA1 with 1000
    /// rounds; the data is AES-CTR with a little-endian block counter from 1. expectedSize (from
    /// the archive's directory) only sizes the output: data that inflates to more is inflated again
    /// in growing buffers. Messages start with `where`. With a pool, data
    /// of megabytes has its MAC checked and its pieces decrypted on its threads.
    static engine::Result<EntryBytes> DecodeDeflated(std::string raw, std::uint16_t encryptionMethod,
                                                     const std::string& password, std::uint64_t expectedSize,
                                                     const std::string& where, engine::TaskPool* pool = nullptr);
};
