// The span blends of every instruction set give the same bytes: random texels, tints, lit colours,
// lengths and columns (rising, falling, far apart, near the row's end) over random pixels.

#include "engine/PixelSpans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::PixelColor;
using engine::pixel_spans::SpanBlender;

/// How the picked columns run along the span.
enum class ColumnRun { Rising, RisingFast, Falling, Scattered, Constant };

struct SpanCase {
    const char* name;
    ColumnRun run;
};

class PixelSpansAgree : public testing::TestWithParam<SpanCase> {
protected:
    // The fixed seed starts afresh for each test case, so a failing round can be reached again.
    std::mt19937 random{20250117};

    // Both ends are included, and high must not be below low: Between(0, 2) takes random() % 3 and
    // gives 0, 1 or 2.
    int Between(int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(random()); }
    PixelColor Color() { return {Byte(), Byte(), Byte(), Byte()}; }

    /// Texels of every kind of alpha, in runs as sprites have them: clear, opaque and between.
    std::vector<std::uint8_t> Texels(int count) {
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(count) * 4);
        int kind = 0;
        for (int i = 0; i < count; ++i) {
            // One texel in five on average draws a new kind, which makes runs of equal kind. Clear
            // texels keep random colour bytes, so a blend that lets them through is noticed.
            if (random() % 5 == 0) kind = Between(0, 2);
            for (int c = 0; c < 3; ++c) texels[i * 4 + c] = Byte();
            texels[i * 4 + 3] = kind == 0 ? 0 : kind == 1 ? 255 : Byte();
        }
        return texels;
    }

    std::vector<int> Columns(int count, int rowTexels) {
        std::vector<int> columns(static_cast<std::size_t>(count));
        const int step = GetParam().run == ColumnRun::RisingFast ? Between(1, 3) : 1;
        // Falling runs begin at the last texel, so the columns at the row's end are read from the
        // start.
        int column = GetParam().run == ColumnRun::Falling ? rowTexels - 1 : Between(0, rowTexels - 1);
        for (int i = 0; i < count; ++i) {
            // Keeps each column inside the row. A rising run that passes the end goes on repeating
            // the last texel.
            columns[i] = std::clamp(column, 0, rowTexels - 1);
            switch (GetParam().run) {
                case ColumnRun::Rising: column += random() % 2; break;
                case ColumnRun::RisingFast: column += step; break;
                case ColumnRun::Falling: column -= random() % 2; break;
                case ColumnRun::Scattered: column = Between(0, rowTexels - 1); break;
                case ColumnRun::Constant: break;
            }
        }
        return columns;
    }
};

TEST_P(PixelSpansAgree, WithTheBaseline) {
    const SpanBlender* wide = engine::pixel_spans::Avx2Spans();
    // Without a wider version there is nothing to compare, so the case is reported as skipped, not
    // passed.
    if (!wide) GTEST_SKIP() << "the processor or the build has no wider spans";
    const SpanBlender& baseline = engine::pixel_spans::BaselineSpans();
    for (int round = 0; round < 600; ++round) {
        // Includes empty spans and many lengths that are no multiple of a power of two, so
        // leftover pixels at the end are blended as well.
        const int count = Between(0, 70);
        const int rowTexels = Between(1, 90);
        const std::vector<std::uint8_t> row = Texels(rowTexels);
        const std::vector<std::uint8_t> packed = Texels(count);
        const std::vector<int> columns = Columns(count, rowTexels);
        // The default tint and NoAdd each come up in a third of the rounds, and together in about
        // one of nine.
        const PixelColor tint = random() % 3 == 0 ? PixelColor{} : Color();
        const PixelColor add = random() % 3 == 0 ? engine::NoAdd : PixelColor{Byte(), Byte(), Byte(), 0};
        // Eight random bytes follow the span in both buffers. They are compared too, so a version
        // that writes past its last pixel where the other does not fails.
        std::vector<std::uint8_t> expected(static_cast<std::size_t>(count) * 4 + 8);
        for (auto& byte : expected) byte = Byte();
        std::vector<std::uint8_t> actual = expected;

        baseline.picked(expected.data(), row.data(), rowTexels, columns.data(), count, tint, add);
        wide->picked(actual.data(), row.data(), rowTexels, columns.data(), count, tint, add);
        ASSERT_EQ(actual, expected) << "picked, round " << round << ", " << count << " of a row of " << rowTexels;
        // Blends over the result of the picked spans, which the ASSERT has just shown to be equal
        // in both buffers, so a difference here comes from packed alone.
        baseline.packed(expected.data(), packed.data(), count, tint, add);
        wide->packed(actual.data(), packed.data(), count, tint, add);
        ASSERT_EQ(actual, expected) << "packed, round " << round << ", " << count;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, PixelSpansAgree,
                         testing::Values(SpanCase{"Rising", ColumnRun::Rising}, SpanCase{"RisingFast", ColumnRun::RisingFast},
                                         SpanCase{"Falling", ColumnRun::Falling},
                                         SpanCase{"Scattered", ColumnRun::Scattered},
                                         SpanCase{"Constant", ColumnRun::Constant}),
                         [](const testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

}  // namespace
