#include "sdk/core/CompositeFormat.h"

#include "sdk/core/FormatException.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tessera::CompositeFormat;
using Tessera::FormatArg;

struct FormatCase {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

class CompositeFormatWrites : public testing::TestWithParam<FormatCase> {};

TEST_P(CompositeFormatWrites, TheExpectedText) {
    EXPECT_EQ(CompositeFormat::Format(GetParam().format, GetParam().args), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Items, CompositeFormatWrites,
    testing::Values(FormatCase{"{0}-{1}-{0}", {1, "b"}, "1-b-1"}, FormatCase{"{{{0}}}", {5}, "{5}"},
                    FormatCase{"{0,-5:D3}|", {7}, "007  |"}, FormatCase{"{0,5}", {"ab"}, "   ab"},
                    FormatCase{"{0 , -3 }|", {"x"}, "x  |"}, FormatCase{"{0:D3}", {-7}, "-007"},
                    FormatCase{"{0:X4} {0:x}", {255}, "00FF ff"}, FormatCase{"{0:N2}", {1234567.891}, "1,234,567.89"},
                    FormatCase{"{0:N0}", {-1234}, "-1,234"}, FormatCase{"{0:F1}", {2.26}, "2.3"},
                    FormatCase{"{0:F}", {3}, "3.00"}, FormatCase{"{0:P1}", {0.125}, "12.5 %"},
                    FormatCase{"{0:E2}", {12345.0}, "1.23E+004"}, FormatCase{"{0}", {0.1}, "0.1"},
                    FormatCase{"{0}", {1e20}, "1E+20"}, FormatCase{"{0}", {true}, "True"},
                    FormatCase{"{0:D5}", {"text"}, "text"}, FormatCase{"[{0}]", {nullptr}, "[]"},
                    FormatCase{"{0,3}", {"\xE3\x81\x82"}, "  \xE3\x81\x82"}));

class CompositeFormatRejects : public testing::TestWithParam<FormatCase> {};

TEST_P(CompositeFormatRejects, WithAFormatException) {
    EXPECT_THROW((void)CompositeFormat::Format(GetParam().format, GetParam().args), Tessera::FormatException);
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, CompositeFormatRejects,
    testing::Values(FormatCase{"{0} {", {1}, ""}, FormatCase{"}", {}, ""}, FormatCase{"{1}", {1}, ""},
                    FormatCase{"{a}", {1}, ""}, FormatCase{"{0", {1}, ""}, FormatCase{"{0,}", {1}, ""},
                    FormatCase{"{0:D2}", {1.5}, ""}, FormatCase{"{0:Q}", {1}, ""}, FormatCase{"{-1}", {1}, ""}));

}  // namespace
