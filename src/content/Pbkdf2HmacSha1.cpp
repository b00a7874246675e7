#include "content/Pbkdf2HmacSha1.h"

#include "engine/TaskPool.h"

// The SHA-1 block function is the point of this file: OpenSSL 3 keeps it, deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define CONTENT_SHA_EXTENSIONS 1
#endif

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::size_t HashBlock = 64;
using Digest = std::array<std::uint8_t, Pbkdf2HmacSha1::BlockSize>;

/// The SHA-1 block function: block i fed to state i, for one or two states; only their chaining
/// words count.
using Transform = void (*)(SHA_CTX* const* states, const std::uint8_t* const* blocks, std::size_t count);

void OpenSslTransform(SHA_CTX* const* states, const std::uint8_t* const* blocks, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) SHA1_Transform(states[i], blocks[i]);
}

#if defined(CONTENT_SHA_EXTENSIONS)
#define CONTENT_SHA_TARGET __attribute__((target("sha,ssse3,sse4.1")))

/// The rounds from Group on, four a group, of Lanes blocks side by side, and the message words of the
/// group four ahead; prev is a lane's state before the group's rounds.
template <int Group, int Lanes>
CONTENT_SHA_TARGET __attribute__((always_inline)) inline void ShaGroups(__m128i (&abcd)[Lanes], __m128i (&prev)[Lanes],
                                                                        __m128i (&words)[Lanes][4], const __m128i (&e0)[Lanes]) {
    if constexpr (Group < 20) {
        for (int lane = 0; lane < Lanes; ++lane) {
            __m128i* w = words[lane];
            const __m128i e = Group == 0 ? _mm_add_epi32(e0[lane], w[0]) : _mm_sha1nexte_epu32(prev[lane], w[Group % 4]);
            prev[lane] = abcd[lane];
            abcd[lane] = _mm_sha1rnds4_epu32(abcd[lane], e, Group / 5);
            if constexpr (Group < 16)
                w[Group % 4] = _mm_sha1msg2_epu32(
                    _mm_xor_si128(_mm_sha1msg1_epu32(w[Group % 4], w[(Group + 1) % 4]), w[(Group + 2) % 4]),
                    w[(Group + 3) % 4]);
        }
        ShaGroups<Group + 1, Lanes>(abcd, prev, words, e0);
    }
}

/// Lanes blocks with the processor's SHA instructions, their rounds interleaved: one block's rounds
/// wait for each other, two blocks' do not.
template <int Lanes>
CONTENT_SHA_TARGET __attribute__((always_inline)) inline void ShaLanes(SHA_CTX* const* states,
                                                                       const std::uint8_t* const* blocks) {
    const __m128i bigEndian = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    __m128i before[Lanes], e0[Lanes], abcd[Lanes], prev[Lanes], words[Lanes][4];
    for (int lane = 0; lane < Lanes; ++lane) {
        const SHA_CTX& state = *states[lane];
        for (int i = 0; i < 4; ++i)
            words[lane][i] = _mm_shuffle_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks[lane] + 16 * i)), bigEndian);
        before[lane] = _mm_set_epi32(static_cast<int>(state.h0), static_cast<int>(state.h1),
                                     static_cast<int>(state.h2), static_cast<int>(state.h3));
        e0[lane] = _mm_set_epi32(static_cast<int>(state.h4), 0, 0, 0);
        abcd[lane] = before[lane];
        prev[lane] = before[lane];
    }
    ShaGroups<0, Lanes>(abcd, prev, words, e0);
    for (int lane = 0; lane < Lanes; ++lane) {
        SHA_CTX& state = *states[lane];
        const __m128i e = _mm_sha1nexte_epu32(prev[lane], e0[lane]);
        const __m128i sum = _mm_add_epi32(abcd[lane], before[lane]);
        state.h0 = static_cast<SHA_LONG>(_mm_extract_epi32(sum, 3));
        state.h1 = static_cast<SHA_LONG>(_mm_extract_epi32(sum, 2));
        state.h2 = static_cast<SHA_LONG>(_mm_extract_epi32(sum, 1));
        state.h3 = static_cast<SHA_LONG>(_mm_extract_epi32(sum, 0));
        state.h4 = static_cast<SHA_LONG>(_mm_extract_epi32(e, 3));
    }
}

CONTENT_SHA_TARGET void ShaExtensionsTransform(SHA_CTX* const* states, const std::uint8_t* const* blocks,
                                               std::size_t count) {
    if (count == 2) ShaLanes<2>(states, blocks);
    else ShaLanes<1>(states, blocks);
}

bool HasShaExtensions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_SSSE3) == 0 || (c & bit_SSE4_1) == 0) return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & bit_SHA) != 0;
}
#endif

Transform BlockTransform() {
#if defined(CONTENT_SHA_EXTENSIONS)
    static const Transform chosen = HasShaExtensions() ? &ShaExtensionsTransform : &OpenSslTransform;
    return chosen;
#else
    return &OpenSslTransform;
#endif
}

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
    /// Starts state from the chaining words of a state that has absorbed one 64-byte block: what
    /// Block() is then fed to.
    static void Resume(const SHA_CTX& absorbed, SHA_CTX& state) {
        state.h0 = absorbed.h0;
        state.h1 = absorbed.h1;
        state.h2 = absorbed.h2;
        state.h3 = absorbed.h3;
        state.h4 = absorbed.h4;
    }
    const std::uint8_t* Block() const { return bytes_.data(); }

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
    const Transform transform = BlockTransform();
    const std::size_t blocks = (length + BlockSize - 1) / BlockSize;
    // The pieces of a group go through their rounds side by side on one thread, two blocks a call:
    // their hash chains do not wait for each other, and an archive's key (four pieces) needs no
    // other thread.
    constexpr std::size_t Lanes = 4;
    engine::TaskPool::ForEach(pool, (blocks + Lanes - 1) / Lanes, [&](std::size_t group) {
        const std::size_t first = group * Lanes;
        const std::size_t lanes = std::min(Lanes, blocks - first);
        std::array<TwentyByteBlock, Lanes> messages;
        std::array<SHA_CTX, Lanes> states{};
        std::array<std::array<SHA_LONG, 5>, Lanes> sums{};
        // Each lane's message fed to the keyed state, into the lane's state.
        const auto feed = [&](const SHA_CTX& key) {
            for (std::size_t lane = 0; lane < lanes; ++lane) TwentyByteBlock::Resume(key, states[lane]);
            for (std::size_t lane = 0; lane < lanes; lane += 2) {
                SHA_CTX* const pair[] = {&states[lane], &states[lane + 1]};
                const std::uint8_t* const pairBlocks[] = {messages[lane].Block(), messages[lane + 1].Block()};
                transform(pair, pairBlocks, std::min<std::size_t>(2, lanes - lane));
            }
        };
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            // U1 = HMAC(password, salt || INT(index)); each next U = HMAC(password, U before).
            const auto index = static_cast<std::uint32_t>(first + lane + 1);
            std::array<std::uint8_t, 4> counter{};
            for (std::size_t b = 0; b < counter.size(); ++b) counter[b] = static_cast<std::uint8_t>(index >> (24 - 8 * b));
            SHA_CTX start = keyed.inner;
            SHA1_Update(&start, salt, saltSize);
            SHA1_Update(&start, counter.data(), counter.size());
            Digest inner;
            SHA1_Final(inner.data(), &start);
            OPENSSL_cleanse(&start, sizeof start);
            messages[lane].Set(inner);
            OPENSSL_cleanse(inner.data(), inner.size());
        }
        feed(keyed.outer);
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            const SHA_CTX& state = states[lane];
            sums[lane] = {state.h0, state.h1, state.h2, state.h3, state.h4};
        }
        for (int round = 1; round < rounds; ++round) {
            for (std::size_t lane = 0; lane < lanes; ++lane) messages[lane].Set(states[lane]);
            feed(keyed.inner);
            for (std::size_t lane = 0; lane < lanes; ++lane) messages[lane].Set(states[lane]);
            feed(keyed.outer);
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                const SHA_CTX& state = states[lane];
                std::array<SHA_LONG, 5>& sum = sums[lane];
                sum[0] ^= state.h0;
                sum[1] ^= state.h1;
                sum[2] ^= state.h2;
                sum[3] ^= state.h3;
                sum[4] ^= state.h4;
            }
        }
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            SHA_CTX& state = states[lane];
            state.h0 = sums[lane][0];
            state.h1 = sums[lane][1];
            state.h2 = sums[lane][2];
            state.h3 = sums[lane][3];
            state.h4 = sums[lane][4];
            messages[lane].Set(state);
            const std::size_t done = (first + lane) * BlockSize;
            messages[lane].CopyTo(out + done, std::min(BlockSize, length - done));
        }
        OPENSSL_cleanse(sums.data(), sizeof sums);
        OPENSSL_cleanse(states.data(), sizeof states);
    });
}
