#pragma once
// Decodes an answer's body as its Content-Encoding says: gzip (RFC 1952) and deflate in the zlib
// format (RFC 1950) are inflated here, since the transport asks for them with its own decompression off.

#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Tessera::Network {

class ContentDecoder {
public:
    enum class Coding { Identity, Gzip, Zlib, NoBody };

    /// NoBody for HEAD in any letter case; Gzip for exactly "gzip", Zlib for exactly "deflate";
    /// Identity otherwise.
    static Coding Choose(std::string_view method, std::string_view contentEncoding);

    explicit ContentDecoder(Coding coding);
    ~ContentDecoder();
    ContentDecoder(const ContentDecoder&) = delete;
    ContentDecoder& operator=(const ContentDecoder&) = delete;

    Coding GetCoding() const { return coding_; }
    /// A decoded body's length is unknown (-1); the server's length counts the coded bytes.
    std::int64_t DecodedLength(std::int64_t serverLength) const;

    /// Appends the decoded bytes to out. Fails on data that is not valid for the coding and on data
    /// after the end of a zlib stream; gzip members may follow one another.
    engine::Result<void> Feed(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out);
    /// Fails when a compressed body ended before its stream did.
    engine::Result<void> Finish() const;

private:
    struct Stream;
    Coding coding_;
    std::unique_ptr<Stream> stream_;
};

}  // namespace Tessera::Network
