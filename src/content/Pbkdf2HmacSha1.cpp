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

/// The one block that ends a hash of 64 + 20 bytes, once the first 64 are absorbed: the 20 bytes of
/// message, then the padding and the length, which stay the same from round to round.
class TwentyByteBlock {
public:
    TwentyByteBlock() {
        bytes_[Pbkdf2HmacSha1::BlockSize] = 0x80;
        constexpr std::uint64_t Bits = (HashBlock + Pbkdf2HmacSha1::BlockSize) * 8;
        for (std::size_t i = 0; i < 8; ++i) bytes_[HashBlock - 1 - i] = static_cast<std::uint8_t>(Bits >> (8 * i));
    }
    ~TwentyByteBlock() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
    TwentyByteBlock(const TwentyByteBlock&) = delete;
    TwentyByteBlock& operator=(const TwentyByteBlock&) = delete;

    /// The message: a digest.
    void Set(const Digest& message) { std::memcpy(bytes_.data(), message.data(), message.size()); }
    /// The message: the digest that a state holds, its words big-endian.
    void Set(const SHA_CTX& state) {
        const SHA_LONG words[] = {state.h0, state.h1, state.h2, state.h3, state.h4};
        for (std::size_t i = 0; i < 5; ++i)
            for (std::size_t b = 0; b < 4; ++b) bytes_[4 * i + b] = static_cast<std::uint8_t>(words[i] >> (24 - 8 * b));
    }
    /// The first `size` bytes of the message.
    void CopyTo(std::uint8_t* out, std::size_t size) const { std::memcpy(out, bytes_.data(), size); }
    /// state, which has absorbed one 64-byte block, fed this block; only the chaining words count.
    void Finish(const SHA_CTX& absorbed, SHA_CTX& state) const {
        state.h0 = absorbed.h0;
        state.h1 = absorbed.h1;
        state.h2 = absorbed.h2;
        state.h3 = absorbed.h3;
        state.h4 = absorbed.h4;
        SHA1_Transform(&state, bytes_.data());
    }

private:
    std::array<std::uint8_t, HashBlock> bytes_{};
};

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
        OPENSSL_cleanse(&first, sizeof first);
        TwentyByteBlock message;
        message.Set(inner);
        OPENSSL_cleanse(inner.data(), inner.size());
        SHA_CTX state{};
        message.Finish(keyed.outer, state);
        std::array<SHA_LONG, 5> block{state.h0, state.h1, state.h2, state.h3, state.h4};
        for (int round = 1; round < rounds; ++round) {
            message.Set(state);
            message.Finish(keyed.inner, state);
            message.Set(state);
            message.Finish(keyed.outer, state);
            block[0] ^= state.h0;
            block[1] ^= state.h1;
            block[2] ^= state.h2;
            block[3] ^= state.h3;
            block[4] ^= state.h4;
        }
        state.h0 = block[0];
        state.h1 = block[1];
        state.h2 = block[2];
        state.h3 = block[3];
        state.h4 = block[4];
        message.Set(state);
        const std::size_t done = piece * BlockSize;
        message.CopyTo(out + done, std::min(BlockSize, length - done));
        OPENSSL_cleanse(block.data(), sizeof block);
        OPENSSL_cleanse(&state, sizeof state);
    });
}
