#pragma once
// A random source that answers a listed sequence of draws: a draw whose kind or range differs from the
// next listed one, or a draw past the end of the list, fails the test. It thereby pins the order of the
// draws as well as their values.

#include "engine/RandomSource.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

/// Thrown after the failure is recorded, so that code drawing in a loop cannot run on.
struct UnlistedDraw : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptedRandomSource final : public engine::RandomSource {
public:
    /// Lists an integer draw Range(min, maxExclusive) answering value.
    ScriptedRandomSource& Int(int32_t min, int32_t maxExclusive, int32_t value) {
        EXPECT_TRUE((value >= min && value < maxExclusive) || (maxExclusive <= min && value == min))
            << "listed value " << value << " outside [" << min << ", " << maxExclusive << ")";
        draws_.push_back({false, static_cast<double>(min), static_cast<double>(maxExclusive), static_cast<double>(value)});
        return *this;
    }
    /// Lists a float draw Range(min, max) answering value.
    ScriptedRandomSource& Float(float min, float max, float value) {
        draws_.push_back({true, min, max, value});
        return *this;
    }

    int32_t Range(int32_t min, int32_t maxExclusive) override {
        return static_cast<int32_t>(Take(false, min, maxExclusive));
    }
    float Range(float min, float max) override { return static_cast<float>(Take(true, min, max)); }

    /// Draws listed but not yet taken.
    std::size_t Left() const { return draws_.size() - next_; }

private:
    struct Draw {
        bool isFloat;
        double min;
        double max;
        double value;
    };

    double Take(bool isFloat, double min, double max) {
        const std::string asked = Describe({isFloat, min, max, 0});
        if (next_ >= draws_.size()) {
            ADD_FAILURE() << "unlisted draw " << asked << " after " << draws_.size() << " listed";
            throw UnlistedDraw(asked);
        }
        const Draw& listed = draws_[next_];
        if (listed.isFloat != isFloat || listed.min != min || listed.max != max) {
            ADD_FAILURE() << "draw " << next_ + 1 << " is " << asked << ", listed " << Describe(listed);
            throw UnlistedDraw(asked);
        }
        ++next_;
        return listed.value;
    }
    static std::string Describe(const Draw& draw) {
        std::ostringstream text;
        text << (draw.isFloat ? "float" : "int") << " Range(" << draw.min << ", " << draw.max << ")";
        return text.str();
    }

    std::vector<Draw> draws_;
    std::size_t next_ = 0;
};

}  // namespace testing_support
