#pragma once
// Readable names for table-driven cases: the case's `what` text with other characters than
// letters and digits turned into "_".

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testing_support {

struct NameFromWhat {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    }
};

}  // namespace testing_support
