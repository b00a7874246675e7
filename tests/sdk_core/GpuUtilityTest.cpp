/*
 * Pins how a renderer name and a version string are turned into a GpuKind and a major OpenGL ES
 * number. A parameter table feeds string pairs to GetGpuKind, and two plain tests cover the
 * version parser and the inputs that make either function throw. No state is shared, so the cases
 * can run in any order.
 */
#include "sdk/core/GpuUtility.h"

#include "sdk/core/FormatException.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Tessera::GpuKind;
using Tessera::GpuUtility;

struct GpuCase {
    const char* name;
    const char* version;
    GpuKind kind;
    // GoogleTest finds this overload by argument-dependent lookup; without it a failing parameter
    // would be printed as raw bytes.
    friend void PrintTo(const GpuCase& c, std::ostream* os) { *os << c.name << " / " << c.version; }
};

class GpuKinds : public testing::TestWithParam<GpuCase> {};

TEST_P(GpuKinds, FollowTheRendererNameAndVersion) {
    EXPECT_EQ(GpuUtility::GetGpuKind(GetParam().name, GetParam().version), GetParam().kind)
        << GetParam().name << " / " << GetParam().version;
}

// Both strings count: Mali-T760 is MaliOther with ES 3.1 but Mali with ES 2.0, and Vivante GC7000
// changes kind between ES 1.1, ES 3.1 and Direct3D 11. An empty name gives Unknown even with a
// well-formed version.
INSTANTIATE_TEST_SUITE_P(
    GpuUtility, GpuKinds,
    testing::Values(GpuCase{"Adreno (TM) 330", "OpenGL ES 3.0", GpuKind::Adreno3xxAndUnder},
                    GpuCase{"Adreno (TM) 530", "OpenGL ES 3.2", GpuKind::Adreno4xxAndOver},
                    GpuCase{"Mali-T760", "OpenGL ES 3.1", GpuKind::MaliOther},
                    GpuCase{"Mali-T760", "OpenGL ES 2.0", GpuKind::Mali},
                    GpuCase{"Mali-T880", "OpenGL ES 3.2", GpuKind::MaliOther},
                    GpuCase{"Mali-400 MP", "OpenGL ES 3.0", GpuKind::Mali},
                    GpuCase{"Mali", "OpenGL ES 3.0", GpuKind::Mali},
                    GpuCase{"NVIDIA Tegra", "OpenGL ES 3.1", GpuKind::TegraK1OrX1},
                    GpuCase{"NVIDIA Tegra 3", "OpenGL ES 2.0", GpuKind::Tegra},
                    GpuCase{"PowerVR SGX 544MP", "OpenGL ES 2.0", GpuKind::AndroidPowerVR},
                    GpuCase{"Vivante GC1000", "OpenGL ES 2.0", GpuKind::OtherOpenGLES2xAndUnder},
                    GpuCase{"Vivante GC7000", "OpenGL ES-CM 1.1", GpuKind::OtherOpenGLES2xAndUnder},
                    GpuCase{"Vivante GC7000", "OpenGL ES 3.1", GpuKind::OtherOpenGLES3xAndOver},
                    GpuCase{"Vivante GC7000", "Direct3D 11", GpuKind::Other},
                    GpuCase{"", "OpenGL ES 3.0", GpuKind::Unknown}));

// Zero stands for no version: text that ends after "OpenGL ES", another API and empty text give 0
// and do not throw.
TEST(GpuUtilityTest, ReadsTheMajorOpenGlEsVersion) {
    EXPECT_EQ(GpuUtility::GetOpenGlESVersion("OpenGL ES 3.2 V@415.0"), 3);
    EXPECT_EQ(GpuUtility::GetOpenGlESVersion("OpenGL ES-CM 1.1"), 1);
    EXPECT_EQ(GpuUtility::GetOpenGlESVersion("OpenGL ES"), 0);
    EXPECT_EQ(GpuUtility::GetOpenGlESVersion("Vulkan 1.1"), 0);
    EXPECT_EQ(GpuUtility::GetOpenGlESVersion(""), 0);
}

// Text where the number is expected, but without a digit, throws. This differs from "OpenGL ES"
// alone, which gives 0.
TEST(GpuUtilityTest, ADecidingPieceWithoutADigitIsAFormatError) {
    EXPECT_THROW(GpuUtility::GetOpenGlESVersion("OpenGL ES beta"), Tessera::FormatException);
    EXPECT_THROW(GpuUtility::GetGpuKind("Adreno (TM) X30", "OpenGL ES 3.0"), Tessera::FormatException);
}

}  // namespace
