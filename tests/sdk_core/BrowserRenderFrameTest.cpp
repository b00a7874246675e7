#include "sdk/core/BrowserRenderFrame.h"

#include "engine/Asset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Tessera::Web::BrowserRenderFrame;

struct FrameCase {
    const char* name;
    std::string body;
    int width;  // 0: no picture
    int height;
    bool failed;
    std::optional<bool> canGoBack;
};

class BrowserRenderFrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(BrowserRenderFrameTest, DecodesThePictureAndKeepsTheFlags) {
    const BrowserRenderFrame frame = BrowserRenderFrame::Decode(GetParam().body);
    EXPECT_EQ(frame.texture ? frame.texture->width : 0, GetParam().width);
    EXPECT_EQ(frame.texture ? frame.texture->height : 0, GetParam().height);
    EXPECT_EQ(!frame.error.empty(), GetParam().failed) << frame.error;
    EXPECT_EQ(frame.canGoBack, GetParam().canGoBack);
}

INSTANTIATE_TEST_SUITE_P(Answers, BrowserRenderFrameTest, testing::Values(
    FrameCase{"Empty", "", 0, 0, false, std::nullopt},
    FrameCase{"Png", "image:iVBORw0KGgoAAAANSUhEUgAAAAIAAAADCAYAAAC56t6BAAAAEUlEQVR4nGP4z8DwH4QZMBgAoXkL9U3EmgcAAAAASUVORK5CYII=\r\n"
                     "cangoback:yes\r\n", 2, 3, false, true},
    FrameCase{"NotAPng", "image:QUJD\r\ncangoback:no\r\n", 0, 0, true, false},
    FrameCase{"BadBase64", "image:@@@@\r\n", 0, 0, false, std::nullopt},
    FrameCase{"FlagsAlone", "cangoforward:yes\r\n", 0, 0, false, std::nullopt}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
