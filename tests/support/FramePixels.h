#pragma once
// Reading pixels of a headless frame, and keeping the frame of a failed drawing test.

#include "engine/Asset.h"
#include "engine/SdlRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

namespace testing_support {

/// Red, green and blue at x and at y counted from the top.
inline std::array<int, 3> RgbAt(const engine::Texture& frame, int x, int yFromTop) {
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * frame.width + x) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2]};
}

/// After a failure: the renderer's picture as name in the test's temporary folder, its path reported.
inline void KeepFrameOnFailure(engine::SdlRenderer& renderer, const std::string& name) {
    if (!testing::Test::HasFailure()) return;
    const auto written = std::filesystem::path(testing::TempDir()) / name;
    EXPECT_TRUE(renderer.SavePng(written.string()).Ok());
    ADD_FAILURE() << "the drawn picture is in " << written;
}

}  // namespace testing_support
