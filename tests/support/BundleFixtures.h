#pragma once
// Content helpers for tests: fixture folders packed with the packer, scratch folders on disk.

#include "engine/Bundle.h"
#include "pack/BundlePacker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace testing_support {

inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("CLIENT_SOURCE_DIR")) return dir;
    return std::filesystem::path(__FILE__).lexically_normal().parent_path().parent_path().parent_path();
}

inline std::filesystem::path FixtureFolder(std::string_view name) {
    return SourceDir() / "tests/engine/fixtures" / name;
}

/// Packs a folder and opens the bundle; nullptr (and a test failure) when either fails.
inline std::shared_ptr<engine::Bundle> PackAndOpen(const std::filesystem::path& folder,
                                                   engine::BundleOptions options = {}) {
    auto archive = pack::PackBundle(folder, options.loaders);
    if (!archive) {
        ADD_FAILURE() << archive.Error();
        return nullptr;
    }
    auto bundle = engine::Bundle::FromBytes(std::move(archive.Value()), std::move(options));
    if (!bundle) {
        ADD_FAILURE() << bundle.Error();
        return nullptr;
    }
    return bundle.Value();
}

/// A fresh folder under the system's temporary folder, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "client-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a scratch folder";
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    /// Writes a file at a path below the folder, making its folders.
    void Write(const std::filesystem::path& relative, std::string_view bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    /// Copies a fixture folder's files into a folder below this one.
    std::filesystem::path CopyFixture(std::string_view name, const std::filesystem::path& relative) const {
        const auto target = path_ / relative;
        std::filesystem::create_directories(target);
        std::filesystem::copy(FixtureFolder(name), target, std::filesystem::copy_options::recursive);
        return target;
    }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
