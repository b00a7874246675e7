#pragma once
// Whole files as bytes.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// nullopt when the file cannot be opened or read; an empty file gives an empty string.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

}  // namespace engine
