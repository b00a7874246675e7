// Request, response and login signatures, checked by the server's side of the same rules.
#include "devserver/signing/SignatureRules.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/AuthRequestSignature.h"
#include "sdk/accounts/Base64.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/HashHmacSupport.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/RequestId.h"
#include "sdk/accounts/RequestSignature.h"
#include "sdk/accounts/ResponseSignature.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace Tessera::Accounts;
using devserver::SignatureRules;

// The client's side signs with Session and the server's side checks with these raw bytes, so both
// must come from one array. It has to stay above Session, because objects at namespace scope in
// one file are initialised in the order they are defined.
const std::vector<std::uint8_t> SessionBytes{0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0};
const SessionKey Session = SessionKey::Of(SessionBytes);
// Written without a scheme, since that is the form the signature covers.
constexpr const char* Url = "127.0.0.1:8080/api/user/data";

// Works on its own copy and always yields a different text: 'A' becomes 'B' and any other
// character becomes 'A'. The index must lie inside the text.
std::string FlipOne(std::string text, std::size_t at) {
    text[at] = text[at] == 'A' ? 'B' : 'A';
    return text;
}

TEST(HashHmacSupport, SignsTheHexDigitsOfTheKeyedHashNotItsRawBytes) {
    const std::string keyText = "key";
    const std::vector<std::uint8_t> key(keyText.begin(), keyText.end());
    const std::string message = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(HashHmacSupport::HashHmac(key, message), "de7c9b85b8b78aa6bc8a7a36f70a90701c9db4d9");
    // The 40 hex digits are encoded as text: "de7" becomes "ZGU3", and the whole has 56
    // characters. Encoding the 20 raw bytes instead would give 28.
    EXPECT_EQ(HashHmacSupport::SignatureText(key, message), "ZGU3YzliODViOGI3OGFhNmJjOGE3YTM2ZjcwYTkwNzAxYzlkYjRkOQ==");
    EXPECT_EQ(SignatureRules::Sign(key, message), HashHmacSupport::SignatureText(key, message));
}

TEST(RequestId, IsThirtyTwoLowerCaseHexDigitsAndNewEachTime) {
    const RequestId id;
    EXPECT_TRUE(std::regex_match(id.ToString(), std::regex("[0-9a-f]{32}"))) << id.ToString();
    EXPECT_NE(id.ToString(), RequestId().ToString());
}

TEST(RequestSignature, IsTheBase64OfFortyHexDigits) {
    const auto signature = RequestSignature::Create(Session, Url, RequestId().ToString(), "");
    // Forty bytes make 13 full groups of three with one byte left over. That gives 14 groups of
    // four characters, 56 in all, the last one ending in two padding signs.
    ASSERT_EQ(signature.ToString().size(), 56u);
    EXPECT_EQ(signature.ToString().substr(54), "==");
    auto hex = Base64::Decode(signature.ToString());
    ASSERT_TRUE(hex);
    EXPECT_TRUE(std::regex_match(std::string(hex->begin(), hex->end()), std::regex("[0-9a-f]{40}")));
}

TEST(RequestSignature, VerifiesOnTheServerAndFailsWithOneFlippedCharacter) {
    const std::string id = RequestId().ToString();
    const std::string signature = RequestSignature::Create(Session, Url, id, "").ToString();
    EXPECT_TRUE(SignatureRules::VerifyRequest(SessionBytes, std::string("https://") + Url, id, signature));
    // Index 53 is the last character before the padding. Only its top two bits carry data, so 'A'
    // and 'B' there can decode to the same byte; a check on loosely decoded bytes could miss a
    // change that a comparison of the texts finds.
    for (std::size_t at : {0u, 20u, 53u})
        EXPECT_FALSE(SignatureRules::VerifyRequest(SessionBytes, Url, id, FlipOne(signature, at))) << at;
    EXPECT_FALSE(SignatureRules::VerifyRequest(SessionBytes, Url, FlipOne(id, 3), signature));
}

// Create is handed a URL that has already been cut, so both schemes arrive as "a.b/c". A caller
// that left the scheme in would sign a different text.
TEST(RequestSignature, IsTheSameForHttpAndHttpsBecauseTheSchemeIsCutOff) {
    const std::string id = RequestId().ToString();
    EXPECT_EQ(RequestSignature::WithoutScheme("http://127.0.0.1:8080/api/user/data"), Url);
    EXPECT_TRUE(RequestSignature::Create(Session, RequestSignature::WithoutScheme("http://a.b/c"), id, "")
                    .Equals(RequestSignature::Create(Session, RequestSignature::WithoutScheme("https://a.b/c"), id, "")));
}

TEST(RequestSignature, CoversTheBodyItIsGiven) {
    const std::string id = RequestId().ToString();
    EXPECT_FALSE(RequestSignature::Create(Session, Url, id, "{\"a\":1}").Equals(RequestSignature::Create(Session, Url, id, "")));
}

// The response signature depends on the session key and the request id, so the client can work out
// the expected header by itself and compare. The last check uses another session key with the same
// id and must not match.
TEST(ResponseSignature, SignedByTheServerVerifiesInTheClient) {
    const std::string id = RequestId().ToString();
    const std::string header = SignatureRules::SignResponse(SessionBytes, id);
    const auto expected = ResponseSignature::Create(Session, id, "");
    EXPECT_EQ(expected.ToString().size(), 56u);
    EXPECT_TRUE(expected.Equals(header));
    EXPECT_FALSE(expected.Equals(FlipOne(header, 10)));
    EXPECT_FALSE(ResponseSignature::Create(SessionKey::Of({1}), id, "").Equals(header));
}

TEST(ResponseSignature, AbsentOrDifferentlyCasedHeadersNeverMatch) {
    const std::string id = RequestId().ToString();
    const auto expected = ResponseSignature::Create(Session, id, "");
    std::string lower = expected.ToString();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Guards the check below against comparing equal texts. Lower-casing does change a signature,
    // because each group starts with a capital: the digits 0 to 9 give M to O, and a to f give Y
    // or Z.
    ASSERT_NE(lower, expected.ToString());
    EXPECT_FALSE(expected.Equals(lower));
    EXPECT_FALSE(expected.Equals(""));
    EXPECT_FALSE(ResponseSignature().Equals(expected));
}

// An absent id and an empty one must give the same signature on both sides, or a response to a
// request without an id could not be matched.
TEST(ResponseSignature, AMissingRequestIdCountsAsTheEmptyText) {
    EXPECT_TRUE(ResponseSignature::Create(Session, std::nullopt, "").Equals(ResponseSignature::Create(Session, "", "")));
    EXPECT_TRUE(ResponseSignature::Create(Session, std::nullopt, "").Equals(SignatureRules::SignResponse(SessionBytes, "")));
}

TEST(AuthRequestSignature, VerifiesOnTheServerWithTheCommonKey) {
    const RandomString random = RandomString::Create(32);
    const std::vector<std::uint8_t> common(32, 0x5A);
    // The server's side checks with the raw bytes in common, so the key built here has to hold
    // those same bytes.
    const CommonKey key = *CommonKey::Create(Base64::Encode(common), RandomString::Of(""));
    // Counting starts at 1 and is raised once before signing, so the server has to verify with 2.
    // The check with 1 shows that the count is part of what is signed.
    const auto count = AuthCount::Create(1).Increment();
    const std::string signature = AuthRequestSignature::Create(key, "123456789", count, "")->ToString();
    EXPECT_EQ(signature.size(), 56u);
    EXPECT_TRUE(SignatureRules::VerifyAuthorization(common, "123456789", 2, signature));
    EXPECT_FALSE(SignatureRules::VerifyAuthorization(common, "123456789", 1, signature));
    EXPECT_FALSE(SignatureRules::VerifyAuthorization(common, "123456789", 2, FlipOne(signature, 7)));
}

// Both overloads have to sign the same text, so the number 42 enters it as the digits "42" and not
// as binary.
TEST(AuthRequestSignature, AnIntegerUserIdSignsLikeItsDecimalText) {
    const CommonKey key = *CommonKey::Create(Base64::Encode(std::string(32, 'k')), RandomString::Of(""));
    const auto count = AuthCount::Create(3);
    EXPECT_EQ(AuthRequestSignature::Create(key, 42, count, "")->ToString(),
              AuthRequestSignature::Create(key, "42", count, "")->ToString());
}

}  // namespace
