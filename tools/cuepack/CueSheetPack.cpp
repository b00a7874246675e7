// pack_cues SOURCE OUTPUT: builds the cue sheet OUTPUT from the cue-sheet source SOURCE, whose wave
// files lie beside it.

#include "engine/Result.h"
#include "platform/CueSheetSource.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

engine::Result<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return engine::Fail("cannot read " + path.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Written beside the output and renamed, so that a failed run leaves no half a file.
engine::Result<void> WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return engine::Fail("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path, error);
    if (error) return engine::Fail("cannot write " + path.string() + ": " + error.message());
    return {};
}

engine::Result<void> Pack(const std::filesystem::path& sourcePath, const std::filesystem::path& outputPath) {
    auto text = ReadFile(sourcePath);
    if (!text) return engine::Fail(text.Error());
    auto source = platform::CueSheetSource::Parse(std::string(text->begin(), text->end()));
    if (!source) return engine::Fail(source.Error());
    const auto folder = sourcePath.parent_path();
    auto sheet = source->Build([&](const std::string& file) { return ReadFile(folder / file); });
    if (!sheet) return engine::Fail(sheet.Error());
    return WriteFile(outputPath, sheet->Encode());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_cues SOURCE OUTPUT\n");
        return 2;
    }
    if (auto packed = Pack(argv[1], argv[2]); !packed) {
        std::fprintf(stderr, "pack_cues: %s: %s\n", argv[1], packed.Error().c_str());
        return 1;
    }
    return 0;
}
