#include "devserver/core/GameApi.h"

#include "devserver/core/ContentCatalogue.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "devserver/signing/SignatureRules.h"
#include "devserver/signing/WireBytes.h"
#include "sdk/accounts/MaskData.h"
#include "sdk/accounts/RandomString.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using devserver::ApiAnswer;
using devserver::ApiRequest;
using devserver::GameApi;
using devserver::SignatureRules;

const devserver::ServerKeyPair& Keys() {
    static const devserver::ServerKeyPair keys = devserver::ServerKeyPair::Generate(2048);
    return keys;
}

std::int32_t Code(const ApiAnswer& answer) { return nlohmann::json::parse(answer.body)["r"].get<std::int32_t>(); }

std::string HeaderOf(const ApiAnswer& answer, const std::string& name) {
    for (const auto& [key, value] : answer.headers)
        if (key == name) return value;
    return {};
}

/// The requests a client sends, made with the server's own rules; the client's SDK meets the server
/// in DevServerSdkTest.
struct GameApiTest : testing::Test {
    static constexpr const char* RequestId = "0123456789abcdef0123456789abcdef";

    ApiRequest Request(std::string path, std::map<std::string, std::string> headers = {}, std::string body = {}) {
        headers.emplace("x-request-id", RequestId);
        return {std::move(path), "127.0.0.1:8080", std::move(headers), std::move(body)};
    }
    std::string Mask(const std::string& random) {
        return Tessera::Accounts::MaskData::Create(Keys().PublicKeyXml(), random)->ToString();
    }

    /// Registers "name"; keeps the search id and the common key the client would derive.
    std::int32_t Register(const std::string& name) {
        const std::string random = Tessera::Accounts::RandomString::Create(32).ToString();
        const ApiAnswer answer = api.Answer(Request("user/regist", {{"x-mask-data", Mask(random)}},
                                                    nlohmann::json{{"Name", name}}.dump()));
        if (Code(answer) != 0) return Code(answer);
        const auto payload = nlohmann::json::parse(answer.body)["d"];
        searchId = payload["UserMaster"]["search_id"];
        const std::string authorizationKey = payload["Extra"]["AuthorizationKey"];
        commonKey = devserver::MaskWith(*devserver::DecodeBase64(authorizationKey), random);
        return 0;
    }
    std::map<std::string, std::string> LoginHeaders(std::int32_t count) {
        return {{"x-search-id", searchId},
                {"x-auth-count", std::to_string(count)},
                {"x-authorization", SignatureRules::Sign(commonKey, searchId + "-" + std::to_string(count) + "-")},
                {"x-mask-data", Mask(Tessera::Accounts::RandomString::Create(32).ToString())}};
    }

    devserver::UserStore users;
    devserver::Fixtures fixtures;
    devserver::ContentCatalogue content{{}};
    GameApi api{Keys(), users, fixtures, content};
    std::string searchId;
    std::vector<std::uint8_t> commonKey;
};

TEST_F(GameApiTest, RegistrationGivesTheNameAndANewSearchIdAndIsNotSigned) {
    ASSERT_EQ(Register(" Alice "), 0);
    const auto user = users.Find(searchId);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->commonKey, commonKey) << "the client's unmasked key is the server's";
    EXPECT_EQ(nlohmann::json::parse(user->state)["UserMaster"]["name"], " Alice ") << "the name as typed";
}

TEST_F(GameApiTest, RegistrationRefusesABlankNameAndMaskDataItCannotRead) {
    EXPECT_EQ(Register(" \t "), GameApi::BanWord);
    EXPECT_EQ(Code(api.Answer(Request("user/regist", {{"x-mask-data", "AAAA"}}, R"({"Name":"a"})"))),
              GameApi::IllegalRequest);
    EXPECT_EQ(users.Count(), 0u);
}

struct LoginCase {
    const char* name;
    std::function<void(std::map<std::string, std::string>&)> spoil;
    std::int32_t code;
};

void PrintTo(const LoginCase& param, std::ostream* out) { *out << param.name; }

class GameApiLoginRefusal : public GameApiTest, public testing::WithParamInterface<LoginCase> {};

TEST_P(GameApiLoginRefusal, AnswersTheCodeAndNoSessionKey) {
    ASSERT_EQ(Register("a"), 0);
    auto headers = LoginHeaders(1);
    GetParam().spoil(headers);
    const ApiAnswer answer = api.Answer(Request("user/login", headers));
    EXPECT_EQ(Code(answer), GetParam().code);
    EXPECT_EQ(HeaderOf(answer, "X-SESSION-KEY"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Headers, GameApiLoginRefusal,
    testing::Values(LoginCase{"UnknownSearchId", [](auto& h) { h["x-search-id"] = "42"; }, 4},
                    LoginCase{"AuthorizationOfAnotherCount", [](auto& h) { h["x-auth-count"] = "2"; }, 4},
                    LoginCase{"CountNotANumber", [](auto& h) { h["x-auth-count"] = "one"; }, 4},
                    LoginCase{"MaskDataNotForThisKey", [](auto& h) { h["x-mask-data"] = "AAAA"; }, 302}),
    [](const testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

TEST_F(GameApiTest, ALoginWithAUsedCountIsToldTheServersCount) {
    ASSERT_EQ(Register("a"), 0);
    ASSERT_EQ(Code(api.Answer(Request("user/login", LoginHeaders(5)))), 0);
    const ApiAnswer again = api.Answer(Request("user/login", LoginHeaders(5)));
    EXPECT_EQ(Code(again), GameApi::InvalidAuthCount);
    EXPECT_EQ(HeaderOf(again, "X-AUTH-COUNT"), "5");
    EXPECT_EQ(Code(api.Answer(Request("user/login", LoginHeaders(6)))), 0);
}

TEST_F(GameApiTest, ASessionCallMustBeSignedForItsOwnUrl) {
    ASSERT_EQ(Register("a"), 0);
    const std::string random = Tessera::Accounts::RandomString::Create(32).ToString();
    auto login = LoginHeaders(1);
    login["x-mask-data"] = Mask(random);
    const ApiAnswer answer = api.Answer(Request("user/login", login));
    ASSERT_EQ(Code(answer), 0);
    const std::string common(commonKey.begin(), commonKey.end());
    const auto masked = devserver::DecodeBase64(HeaderOf(answer, "X-SESSION-KEY"));
    ASSERT_TRUE(masked);
    const auto sessionKey = devserver::MaskWith(devserver::MaskWith(*masked, common), random);

    const auto signedFor = [&](const std::string& url) {
        return Request("user/data", {{"x-search-id", searchId},
                                     {"x-signature", SignatureRules::Sign(sessionKey, url + "-" + RequestId + "-")}});
    };
    const ApiAnswer data = api.Answer(signedFor("127.0.0.1:8080/user/data"));
    EXPECT_EQ(Code(data), 0);
    EXPECT_EQ(HeaderOf(data, "X-SIGNATURE"), SignatureRules::SignResponse(sessionKey, RequestId));
    EXPECT_EQ(Code(api.Answer(signedFor("127.0.0.1:8080/quest/resume"))), GameApi::RequestSignatureUnmatched);
    EXPECT_EQ(Code(api.Answer(Request("user/data", {{"x-search-id", searchId}}))), GameApi::RequestSignatureUnmatched);
}

}  // namespace
