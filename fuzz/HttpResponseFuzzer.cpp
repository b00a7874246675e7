// Feeds an answer's head line by line and its body in pieces through the decoding the web-client
// transport applies: head parsing, status extraction, header lookup and gzip/zlib inflation.

#include "sdk/net/ContentDecoder.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/WebResponse.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using namespace Tessera::Network;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t mode = data[0];
    const std::size_t piece = 1 + data[1];
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t split = input.find("\r\n\r\n");
    const std::string_view headText = split == std::string_view::npos ? input : input.substr(0, split + 2);
    const std::string_view bodyText = split == std::string_view::npos ? std::string_view() : input.substr(split + 4);

    WebResponse head;
    for (std::size_t at = 0; at < headText.size();) {
        const std::size_t end = headText.find('\n', at);
        const std::size_t next = end == std::string_view::npos ? headText.size() : end + 1;
        (void)head.AddHeaderLine(headText.substr(at, next - at));
        at = next;
    }
    (void)head.AddHeaderLine("\r\n");
    HeaderTable table = head.LastValues();
    table[HTTPResponse::StatusKey] = head.StatusLine();
    const HTTPResponse response(table);
    (void)response.GetHeader("X-SIGNATURE");
    (void)HTTPResponse::ExtractStatus(headText.substr(0, headText.find('\r')));

    // The head's own encoding decides, as in the transport; without one the mode byte picks a coding.
    ContentDecoder::Coding coding = ContentDecoder::Choose(mode & 4 ? "HEAD" : "GET", head.Header("Content-Encoding"));
    if (coding == ContentDecoder::Coding::Identity) coding = static_cast<ContentDecoder::Coding>(mode % 3);
    ContentDecoder decoder(coding);
    (void)decoder.DecodedLength(head.ContentLength());
    std::vector<std::uint8_t> out;
    const auto* body = reinterpret_cast<const std::uint8_t*>(bodyText.data());
    for (std::size_t at = 0; at < bodyText.size(); at += piece) {
        const std::size_t n = std::min(piece, bodyText.size() - at);
        if (!decoder.Feed({body + at, n}, out)) return 0;
    }
    (void)decoder.Finish();
    return 0;
}
