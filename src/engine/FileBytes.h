#pragma once
// Whole files as bytes.

#include "engine/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// nullopt when the file cannot be opened or read; an empty file gives an empty string.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

/// Writes bytes to a fresh owner-only temporary beside the file ("<file>.tmp"), flushes it to the disk
/// and renames it over the file, so that a crash leaves the old content or the new one, never a mix.
/// On failure the temporary is gone and the file untouched; the message names the file and the cause.
Result<void> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
