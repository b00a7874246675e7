/*
 * Checks how a response body's coding is chosen from the request method and the encoding header,
 * and how bodies are then decoded. A decoder is fed pieces in order, appends its output to the
 * caller's vector and is asked by Finish whether the stream was complete. The round trip tests run
 * once for gzip and once for the zlib format, with bodies packed by the real zlib.
 */
#include "sdk/net/ContentDecoder.h"

#include "Compression.h"

#include <gtest/gtest.h>

namespace {

using Tessera::Network::ContentDecoder;
using Coding = ContentDecoder::Coding;

// The span borrows the string's bytes. A temporary may be passed inside a Feed call, since it
// lives until that full expression ends, but the span must not be stored.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

struct ChoiceCase {
    const char* method;
    const char* encoding;
    Coding expected;
};

class ContentDecoderChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ContentDecoderChoice, FollowsMethodAndEncoding) {
    EXPECT_EQ(ContentDecoder::Choose(GetParam().method, GetParam().encoding), GetParam().expected);
}

// The method is matched without regard to case and outranks the encoding, so "head" with gzip has
// no body. The encoding is case sensitive: "GZIP" falls back to Identity, as do unknown and empty
// values.
INSTANTIATE_TEST_SUITE_P(Answers, ContentDecoderChoice,
                         testing::Values(ChoiceCase{"GET", "gzip", Coding::Gzip}, ChoiceCase{"POST", "deflate", Coding::Zlib},
                                         ChoiceCase{"GET", "GZIP", Coding::Identity}, ChoiceCase{"GET", "br", Coding::Identity},
                                         ChoiceCase{"GET", "", Coding::Identity}, ChoiceCase{"head", "gzip", Coding::NoBody},
                                         ChoiceCase{"HEAD", "", Coding::NoBody}));

class ContentDecoderRoundTrip : public testing::TestWithParam<bool> {};

TEST_P(ContentDecoderRoundTrip, DecodesABodyFedInPieces) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "line " + std::to_string(i) + "\n";
    const std::string packed = sdk_net_test::Compress(text, GetParam());
    ContentDecoder decoder(GetParam() ? Coding::Gzip : Coding::Zlib);
    std::vector<std::uint8_t> out;
    // Seven bytes are fewer than the ten of a gzip header, so even the header arrives split;
    // substr shortens the last piece.
    for (std::size_t at = 0; at < packed.size(); at += 7)
        ASSERT_TRUE(decoder.Feed(Bytes(packed.substr(at, 7)), out));
    EXPECT_TRUE(decoder.Finish());
    EXPECT_EQ(Text(out), text);
    // The unpacked size cannot be told from the packed one, which -1 reports.
    EXPECT_EQ(decoder.DecodedLength(static_cast<std::int64_t>(packed.size())), -1);
}

TEST_P(ContentDecoderRoundTrip, RefusesABodyThatEndsEarly) {
    const std::string packed = sdk_net_test::Compress(std::string(5000, 'x'), GetParam());
    ContentDecoder decoder(GetParam() ? Coding::Gzip : Coding::Zlib);
    std::vector<std::uint8_t> out;
    // Half a stream is valid as far as it goes, so Feed accepts it and just Finish can tell that
    // the end is missing.
    ASSERT_TRUE(decoder.Feed(Bytes(packed.substr(0, packed.size() / 2)), out));
    EXPECT_FALSE(decoder.Finish());
}

TEST_P(ContentDecoderRoundTrip, RefusesDataThatIsNotCompressed) {
    ContentDecoder decoder(GetParam() ? Coding::Gzip : Coding::Zlib);
    std::vector<std::uint8_t> out;
    // The text begins with 0x74, which is neither gzip's first byte 0x1F nor a zlib header, whose
    // low four bits must be 8 for deflate and here are 4.
    EXPECT_FALSE(decoder.Feed(Bytes("this is plain text, not a compressed stream"), out));
}

INSTANTIATE_TEST_SUITE_P(Formats, ContentDecoderRoundTrip, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Gzip" : "Zlib"; });

TEST(ContentDecoderTest, ReadsConsecutiveGzipMembers) {
    // A gzip file may hold several members in a row, so the decoder must start afresh where the
    // first one ends instead of stopping there.
    const std::string packed = sdk_net_test::Compress("first,", true) + sdk_net_test::Compress("second", true);
    ContentDecoder decoder(Coding::Gzip);
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(decoder.Feed(Bytes(packed), out));
    EXPECT_TRUE(decoder.Finish());
    EXPECT_EQ(Text(out), "first,second");
}

TEST(ContentDecoderTest, PassesIdentityBodiesWithTheirLength) {
    ContentDecoder decoder(Coding::Identity);
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(decoder.Feed(Bytes("plain"), out));
    EXPECT_EQ(Text(out), "plain");
    // The given length comes back unchanged and is not compared with the five bytes fed.
    EXPECT_EQ(decoder.DecodedLength(500), 500);
}

TEST(ContentDecoderTest, KeepsNothingOfAHeadAnswer) {
    ContentDecoder decoder(Coding::NoBody);
    std::vector<std::uint8_t> out;
    // Feed reports success although the bytes are discarded, so stray data after a HEAD request is
    // not an error.
    ASSERT_TRUE(decoder.Feed(Bytes("ignored"), out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
