#pragma once
// Typed values of a command's parameters, and the log line of a command that fails.

#include "engine/Result.h"
#include "scenario/ScenarioUtility.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace scenario_params {

/// The value of the key as a decimal number; fallback when the key is absent; a failure naming the
/// key when the value is not a number.
engine::Result<float> Float(const ScenarioUtility::Params& params, std::string_view key, float fallback);
engine::Result<std::int32_t> Int(const ScenarioUtility::Params& params, std::string_view key, std::int32_t fallback);
/// The value of the key; fallback when absent.
std::string Text(const ScenarioUtility::Params& params, std::string_view key, std::string fallback = {});

/// The keys time (seconds, default 1), w and h (whole units, default 20) of fades and shakes.
struct Motion {
    float time = 1;
    std::int32_t w = 20;
    std::int32_t h = 20;
};
engine::Result<Motion> ReadMotion(const ScenarioUtility::Params& params);

/// Whether a name taken from a script may be put into a content path: without "/",
/// "\\" or "..", so that it cannot leave the folder it is looked up in.
bool IsPlainName(std::string_view name);

/// Logs that the handler abandoned a command, and why.
void LogFailure(std::string_view handler, const std::string& why);

}  // namespace scenario_params
