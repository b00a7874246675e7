#pragma once
// A checker of action-script texts for their authors: times that go back, unknown ease names,
// missing templates, unknown subjects and malformed lines.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

class CheckActionScript {
public:
    /// One error line per finding, each ending in "\n", in the order found; empty when nothing is
    /// wrong. A "prefab" line names contentRoot/"Download"/folder/name".prefab". Never throws.
    static std::string ScritptCheck(std::string_view text, const std::filesystem::path& contentRoot = "data/sample");
    /// Writes ScritptCheck's text for the file to out; 0 without findings, 1 with, 2 (the reason on
    /// errors) when the file cannot be read or is larger than MaxFileSize.
    static int CheckFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot, std::ostream& out,
                         std::ostream& errors);
    static constexpr std::uintmax_t MaxFileSize = 16 * 1024 * 1024;
};
