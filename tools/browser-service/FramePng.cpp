#include "browser-service/FramePng.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace browserservice {

namespace {

void PutBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    PutBigEndian(out, static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::string EncodeFramePng(const uint8_t* pixels, int width, int height, int pitch) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Each row is "up"-filtered: a page's flat colours and repeated rows compress to almost nothing.
    std::vector<uint8_t> filtered((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        uint8_t* row = filtered.data() + (rowBytes + 1) * static_cast<std::size_t>(y);
        const uint8_t* source = pixels + static_cast<std::size_t>(pitch) * static_cast<std::size_t>(y);
        if (y == 0) {
            row[0] = 0;
            std::memcpy(row + 1, source, rowBytes);
            continue;
        }
        const uint8_t* above = source - pitch;
        row[0] = 2;
        for (std::size_t i = 0; i < rowBytes; ++i) row[1 + i] = static_cast<uint8_t>(source[i] - above[i]);
    }
    uLongf compressedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::string compressed(compressedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize, filtered.data(),
              static_cast<uLong>(filtered.size()), 1);
    compressed.resize(compressedSize);

    std::string header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", compressed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace browserservice
