/*
 * Turns the text values of command parameters into numbers, strings and the Motion triple. An
 * absent key gives the fallback, while a number that is present but malformed is a failure;
 * ReadMotion passes it on, and a handler such as NameAction reports it through LogFailure and
 * drops the command.
 */
#include "scenario/ScenarioParams.h"

#include "engine/Log.h"

#include <charconv>

namespace scenario_params {
namespace {

// The number has to fill the whole text: "12" gives 12, while "12px", "+5", an empty value and one
// out of range fail. Read as an integer, "1.5" stops at the point and fails too. The locale plays
// no part.
template <typename T>
engine::Result<T> Number(const ScenarioUtility::Params& params, std::string_view key, T fallback) {
    const auto found = params.find(key);
    if (found == params.end()) return fallback;
    const std::string& text = found->second;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return engine::Fail("\"" + std::string(key) + "\" is not a number: \"" + text + "\"");
    return value;
}

}  // namespace

engine::Result<float> Float(const ScenarioUtility::Params& params, std::string_view key, float fallback) {
    return Number(params, key, fallback);
}

engine::Result<std::int32_t> Int(const ScenarioUtility::Params& params, std::string_view key, std::int32_t fallback) {
    return Number(params, key, fallback);
}

std::string Text(const ScenarioUtility::Params& params, std::string_view key, std::string fallback) {
    const auto found = params.find(key);
    return found == params.end() ? std::move(fallback) : found->second;
}

// Stops at the first bad key, in the order time, w, h, so only that one is reported.
engine::Result<Motion> ReadMotion(const ScenarioUtility::Params& params) {
    Motion motion;
    auto time = Float(params, "time", motion.time);
    if (!time) return engine::Fail(time.Error());
    auto w = Int(params, "w", motion.w);
    if (!w) return engine::Fail(w.Error());
    auto h = Int(params, "h", motion.h);
    if (!h) return engine::Fail(h.Error());
    return Motion{*time, *w, *h};
}

// The dots are looked for anywhere, so "a..b" is refused as well; an empty name passes.
bool IsPlainName(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

void LogFailure(std::string_view handler, const std::string& why) {
    engine::Log(engine::LogLevel::Warning, std::string(handler) + ": command skipped: " + why);
}

}  // namespace scenario_params
