#pragma once
// Test bodies compressed with zlib: gzip (RFC 1952) and the zlib format (RFC 1950).

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace sdk_net_test {

/// windowBits 15 + 16 writes gzip, 15 the zlib format.
inline std::string Compress(const std::string& text, bool gzip) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    std::string out(deflateBound(&z, text.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace sdk_net_test
