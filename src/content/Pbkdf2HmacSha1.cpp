#include "content/Pbkdf2HmacSha1.h"

#include "engine/TaskPool.h"

// The SHA-1 block function is the point of this file: OpenSSL 3 keeps it, deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::size_t HashBlock = 64;
using Digest = std::array<std::uint8_t, Pbkdf2HmacSha1::BlockSize>;

/// The hash of a state that has absorbed one 64-byte block, fed the 20 bytes of message left: one block.
Digest FinishTwentyBytes(const SHA_CTX& absorbed, const Digest& message) {
    std::array<std::uint8_t, HashBlock> block{};
    std::memcpy(block.data(), message.data(), message.size());
    block[message.size()] = 0x80;
    constexpr std::uint64_t Bits = (HashBlock + Pbkdf2HmacSha1::BlockSize) * 8;
    for (std::size_t i = 0; i < 8; ++i) block[HashBlock - 1 - i] = static_cast<std::uint8_t>(Bits >> (8 * i));
    SHA_CTX state = absorbed;
    SHA1_Transform(&state, block.data());
    Digest digest;
    const SHA_LONG words[] = {state.h0, state.h1, state.h2, state.h3, state.h4};
    for (std::size_t i = 0; i < 5; ++i)
        for (std::size_t b = 0; b < 4; ++b) digest[4 * i + b] = static_cast<std::uint8_t>(words[i] >> (24 - 8 * b));
    return digest;
}

/// SHA-1 states after the password's inner and outer pads.
struct KeyedStates {
    explicit KeyedStates(std::string_view password) {
        std::array<std::uint8_t, HashBlock> key{};
        // A password longer than a block is replaced by its hash.
        if (password.size() > HashBlock)
            SHA1(reinterpret_cast<const unsigned char*>(password.data()), password.size(), key.data());
        else
            std::memcpy(key.data(), password.data(), password.size());
        std::array<std::uint8_t, HashBlock> pad{};
        for (std::size_t i = 0; i < HashBlock; ++i) pad[i] = key[i] ^ 0x36;
        SHA1_Init(&inner);
        SHA1_Update(&inner, pad.data(), pad.size());
        for (std::size_t i = 0; i < HashBlock; ++i) pad[i] = key[i] ^ 0x5c;
        SHA1_Init(&outer);
        SHA1_Update(&outer, pad.data(), pad.size());
        OPENSSL_cleanse(key.data(), key.size());
        OPENSSL_cleanse(pad.data(), pad.size());
    }
    ~KeyedStates() {
        OPENSSL_cleanse(&inner, sizeof inner);
        OPENSSL_cleanse(&outer, sizeof outer);
    }
    KeyedStates(const KeyedStates&) = delete;
    KeyedStates& operator=(const KeyedStates&) = delete;

    SHA_CTX inner;
    SHA_CTX outer;
};

}  // namespace

void Pbkdf2HmacSha1::Derive(std::string_view password, const std::uint8_t* salt, std::size_t saltSize, int rounds,
                            std::uint8_t* out, std::size_t length, engine::TaskPool* pool) {
    const KeyedStates keyed(password);
    const std::size_t blocks = (length + BlockSize - 1) / BlockSize;
    engine::TaskPool::ForEach(pool, blocks, [&](std::size_t piece) {
        // U1 = HMAC(password, salt || INT(index)); each next U = HMAC(password, U before).
        const auto index = static_cast<std::uint32_t>(piece + 1);
        std::array<std::uint8_t, 4> counter{};
        for (std::size_t b = 0; b < counter.size(); ++b) counter[b] = static_cast<std::uint8_t>(index >> (24 - 8 * b));
        SHA_CTX first = keyed.inner;
        SHA1_Update(&first, salt, saltSize);
        SHA1_Update(&first, counter.data(), counter.size());
        Digest inner;
        SHA1_Final(inner.data(), &first);
        Digest u = FinishTwentyBytes(keyed.outer, inner);
        Digest block = u;
        for (int round = 1; round < rounds; ++round) {
            u = FinishTwentyBytes(keyed.outer, FinishTwentyBytes(keyed.inner, u));
            for (std::size_t i = 0; i < BlockSize; ++i) block[i] ^= u[i];
        }
        const std::size_t done = piece * BlockSize;
        std::memcpy(out + done, block.data(), std::min(BlockSize, length - done));
        OPENSSL_cleanse(block.data(), block.size());
        OPENSSL_cleanse(u.data(), u.size());
    });
}
