#pragma once
// PBKDF2 with HMAC-SHA1, the key derivation of WinZip AES archives. The keyed hash states are made
// once per password, so that each round costs two SHA-1 blocks; that is most of an archive's load.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {
class TaskPool;
}

class Pbkdf2HmacSha1 {
public:
    static constexpr std::size_t BlockSize = 20;

    /// Writes `length` bytes of key derived from the password and salt in `rounds` rounds (at least 1)
    /// to out. The same bytes as PKCS5_PBKDF2_HMAC_SHA1. Its BlockSize pieces are derived side by side,
    /// four on a thread; with a pool, each four on one of its threads.
    static void Derive(std::string_view password, const std::uint8_t* salt, std::size_t saltSize, int rounds,
                       std::uint8_t* out, std::size_t length, engine::TaskPool* pool = nullptr);
};
