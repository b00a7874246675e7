#pragma once
// The whole numbers of the game protocol's bodies and of the users' state, which the client sends and
// the fixtures keep as JSON numbers or as decimal texts.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace devserver {

/// A JSON integer, or a text that is one decimal integer and nothing else; none otherwise.
std::optional<std::int64_t> WholeNumber(const nlohmann::json& value);

}  // namespace devserver
