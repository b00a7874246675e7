#include "sdk/core/BrowserRenderResponse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Tessera::Web::BrowserRenderResponse;

struct RenderCase {
    const char* name;
    std::string text;
    std::optional<std::size_t> imageBytes;
    std::optional<bool> canGoBack;
    std::optional<bool> canGoForward;
};

class BrowserRenderResponseTest : public testing::TestWithParam<RenderCase> {};

TEST_P(BrowserRenderResponseTest, ReadsTheTaggedLines) {
    const BrowserRenderResponse response = BrowserRenderResponse::Parse(GetParam().text);
    EXPECT_EQ(response.image ? std::optional(response.image->size()) : std::nullopt, GetParam().imageBytes);
    EXPECT_EQ(response.canGoBack, GetParam().canGoBack);
    EXPECT_EQ(response.canGoForward, GetParam().canGoForward);
}

INSTANTIATE_TEST_SUITE_P(Answers, BrowserRenderResponseTest, testing::Values(
    RenderCase{"Empty", "", std::nullopt, std::nullopt, std::nullopt},
    RenderCase{"AllTags", "image:QUJD\r\ncangoback:yes\r\ncangoforward:no\r\n", 3u, true, false},
    RenderCase{"PaddedImage", "image:QUI=\r\n", 2u, std::nullopt, std::nullopt},
    RenderCase{"BlankAfterTag", "cangoback: yes\r\ncangoforward: yes", std::nullopt, true, true},
    RenderCase{"OtherTextIsFalse", "cangoback:YES\r\ncangoforward:1", std::nullopt, false, false},
    RenderCase{"EmptyAndUntaggedLinesSkipped", "\r\n\r\nno tag here\r\n:\r\ncangoback:yes", std::nullopt, true, std::nullopt},
    RenderCase{"UnknownTagsIgnored", "title:Shop\r\nurl:https://a.example/\r\n", std::nullopt, std::nullopt, std::nullopt},
    RenderCase{"BadBase64GivesNoImage", "image:@@@@\r\ncangoback:yes", std::nullopt, true, std::nullopt},
    RenderCase{"OnlyCrLfSeparates", "cangoback:yes\ncangoforward:yes", std::nullopt, false, std::nullopt}),
    [](const testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.name); });

}  // namespace
