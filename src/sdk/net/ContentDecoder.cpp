/*
 * Turns a response body into plain bytes as it arrives in chunks. Choose picks the coding, the
 * constructor prepares zlib state for the two compressed codings, Feed is called for each chunk
 * and Finish once after the last. The zlib state lives across Feed calls, so a chunk may break
 * anywhere in the compressed data.
 */
#include "sdk/net/ContentDecoder.h"

#include <zlib.h>

#include <array>
#include <strings.h>

namespace Tessera::Network {

struct ContentDecoder::Stream {
    z_stream z{};
    bool ended = false;    // the current stream reached its end
    bool started = false;  // some input arrived
    // After a failed init this call only returns an error, so the destructor needs no check.
    ~Stream() { inflateEnd(&z); }
};

ContentDecoder::Coding ContentDecoder::Choose(std::string_view method, std::string_view contentEncoding) {
    // Tested first, because a HEAD answer may name a Content-Encoding yet carries no body.
    if (method.size() == 4 && strncasecmp(method.data(), "HEAD", 4) == 0) return Coding::NoBody;
    if (contentEncoding == "gzip") return Coding::Gzip;
    if (contentEncoding == "deflate") return Coding::Zlib;
    return Coding::Identity;
}

ContentDecoder::ContentDecoder(Coding coding) : coding_(coding) {
    if (coding_ != Coding::Gzip && coding_ != Coding::Zlib) return;
    // Stays null for the other codings, and becomes null again if zlib fails to start, which Feed
    // then reports.
    stream_ = std::make_unique<Stream>();
    // 16 + 15: a gzip wrapper; 15: the zlib wrapper.
    if (inflateInit2(&stream_->z, coding_ == Coding::Gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK) stream_.reset();
}

ContentDecoder::~ContentDecoder() = default;

std::int64_t ContentDecoder::DecodedLength(std::int64_t serverLength) const {
    return coding_ == Coding::Identity ? serverLength : coding_ == Coding::NoBody ? 0 : -1;
}

engine::Result<void> ContentDecoder::Feed(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out) {
    switch (coding_) {
    case Coding::NoBody: return {};
    case Coding::Identity: out.insert(out.end(), data.begin(), data.end()); return {};
    case Coding::Gzip:
    case Coding::Zlib: break;
    }
    if (!stream_) return engine::Fail("content decoding: the decompressor could not start");
    z_stream& z = stream_->z;
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    std::array<std::uint8_t, 16384> buffer;
    while (z.avail_in > 0) {
        // The end is acted on only when more input follows, so a body of one gzip member finishes
        // normally.
        if (stream_->ended) {
            if (coding_ == Coding::Zlib) return engine::Fail("content decoding: data after the end of the deflate body");
            if (inflateReset(&z) != Z_OK) return engine::Fail("content decoding: the decompressor could not restart");
            stream_->ended = false;
        }
        stream_->started = true;
        z.next_out = buffer.data();
        z.avail_out = static_cast<uInt>(buffer.size());
        const int status = inflate(&z, Z_NO_FLUSH);
        // Appended before the status is checked, so out can already hold decoded bytes when Feed
        // fails.
        out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
        if (status == Z_STREAM_END) {
            stream_->ended = true;
            continue;
        }
        if (status == Z_BUF_ERROR && z.avail_out > 0 && z.avail_in == 0) break;
        if (status != Z_OK && status != Z_BUF_ERROR) {
            return engine::Fail(std::string("content decoding: ") + (z.msg ? z.msg : "the compressed body is damaged"));
        }
    }
    return {};
}

engine::Result<void> ContentDecoder::Finish() const {
    if (!stream_) return {};
    // An empty body passes, while a second gzip member cut short fails, since the restart cleared
    // ended.
    if (stream_->started && !stream_->ended) return engine::Fail("content decoding: the compressed body ended early");
    return {};
}

}  // namespace Tessera::Network
