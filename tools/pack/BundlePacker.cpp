/*
 * Turns a folder of assets into one archive and proves the archive loads before handing it out.
 * CollectSources lists the files, lays the manifest's settings over them and settles a kind for
 * each asset; PackBundle reads the bytes, writes the archive in memory, opens it again and decodes
 * its assets. PackBundleFile stores that result, and PackTree repeats this for the bundle folders
 * it finds. Errors come back as Results, and each layer may put its own path in front of the
 * message.
 */
#include "pack/BundlePacker.h"

#include "engine/Bundle.h"
#include "engine/BundleArchive.h"
#include "engine/FileBytes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>

namespace pack {
namespace {

using engine::Fail;
using engine::Result;
using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* ManifestName = "manifest.json";

Result<std::string> ReadFile(const fs::path& file) {
    auto bytes = engine::ReadFileBytes(file);
    if (!bytes) return Fail(fmt::format("{}: cannot be read", file.string()));
    return std::move(*bytes);
}

// One asset on its way into the archive: where its bytes come from, its kind, and the settings
// left once "file" and "kind" are taken out.
struct Source {
    fs::path file;
    std::string kind;
    json settings = json::object();
};

/// The assets of the folder by name: its files, then the manifest's settings over them.
Result<std::map<std::string, Source>> CollectSources(const fs::path& folder, const engine::AssetLoaders& loaders) {
    std::map<std::string, Source> sources;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string leaf = it->path().filename().string();
        if (leaf.starts_with(".")) {
            // Skipping the entry alone would still descend into a hidden directory, so its
            // recursion is cancelled too.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().lexically_relative(folder).generic_string();
        // The name is the path from the folder with forward slashes, so only the top manifest is
        // left out; "sub/manifest.json" would be an asset.
        if (name != ManifestName) sources[name] = Source{it->path(), loaders.KindOfFile(name)};
    }
    if (error) return Fail(fmt::format("{}: {}", folder.string(), error.message()));

    auto manifestText = ReadFile(folder / ManifestName);
    if (!manifestText) return Fail(manifestText.Error());
    // Parsing without exceptions gives a discarded value for bad JSON, which the object check
    // below rejects.
    const json manifest = json::parse(manifestText.Value(), nullptr, false);
    if (!manifest.is_object()) return Fail(fmt::format("{}: not a JSON object", ManifestName));
    for (const auto& [key, value] : manifest.items())
        if (key != "assets") return Fail(fmt::format("{}: unknown key '{}'", ManifestName, key));
    const json assets = manifest.value("assets", json::object());
    if (!assets.is_object()) return Fail(fmt::format("{}: 'assets' is not an object", ManifestName));

    for (const auto& item : assets.items()) {
        const std::string& name = item.key();
        const json& settings = item.value();
        const auto fail = [&](std::string_view what) {
            return Fail(fmt::format("{}: asset '{}': {}", ManifestName, name, what));
        };
        if (!settings.is_object()) return fail("settings are not an object");
        // This creates an entry when no file has that name. Its path is then empty, and the asset
        // must name its bytes with "file" or it is refused below.
        Source& source = sources[name];
        source.settings = settings;
        if (auto file = settings.find("file"); file != settings.end()) {
            if (!file->is_string()) return fail("'file' is not a path");
            const fs::path path(file->get<std::string>());
            source.file = path.is_absolute() ? path : folder / path;
            // The erase works on the copy in source.settings, so the iterator into the manifest's
            // own settings stays valid.
            source.settings.erase("file");
        }
        if (source.file.empty()) return fail("there is no such file and no 'file' names one");
        // The kind follows the asset's name, not the path in "file": an asset "a.png" with "file"
        // set to "b.dat" gets the kind of "a.png".
        source.kind = loaders.KindOfFile(name);
        if (auto kind = settings.find("kind"); kind != settings.end()) {
            if (!kind->is_string()) return fail("'kind' is not a string");
            source.kind = kind->get<std::string>();
            source.settings.erase("kind");
        }
    }
    // Kinds are checked after the manifest is applied, so that it can give one to a file whose
    // extension has none.
    for (const auto& [name, source] : sources) {
        if (source.kind.empty())
            return Fail(fmt::format("asset '{}': its extension has no kind; name one in {}", name, ManifestName));
        if (!loaders.Has(source.kind)) return Fail(fmt::format("asset '{}': unknown kind '{}'", name, source.kind));
    }
    return sources;
}

}  // namespace

Result<std::string> PackBundle(const fs::path& source, std::shared_ptr<const engine::AssetLoaders> loaders) {
    const auto fail = [&](const std::string& what) { return Fail(fmt::format("{}: {}", source.string(), what)); };
    auto sources = CollectSources(source, *loaders);
    if (!sources) return fail(sources.Error());

    std::vector<engine::BundleFile> files;
    // The map is sorted by name, so the order in the archive does not depend on how the directory
    // was listed.
    for (auto& [name, asset] : sources.Value()) {
        auto bytes = ReadFile(asset.file);
        if (!bytes) return fail(bytes.Error());
        files.push_back({name, asset.kind, asset.settings.dump(), std::move(bytes.Value())});
    }
    std::string archive = engine::BundleArchive::Write(files);

    // The finished archive is read back and each asset decoded by name, so a broken one fails the
    // pack and no archive is returned.
    auto bundle = engine::Bundle::FromBytes(archive, {loaders, nullptr});
    if (!bundle) return fail(bundle.Error());
    for (const engine::BundleFile& file : files)
        if (auto decoded = bundle.Value()->LoadAll(file.name); !decoded) return fail(decoded.Error());
    return archive;
}

Result<void> PackBundleFile(const fs::path& source, const fs::path& output,
                            std::shared_ptr<const engine::AssetLoaders> loaders) {
    auto archive = PackBundle(source, std::move(loaders));
    if (!archive) return Fail(archive.Error());
    std::error_code error;
    if (output.has_parent_path()) fs::create_directories(output.parent_path(), error);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    // The flush makes buffered write errors show before success is reported.
    if (error || !(out << archive.Value()) || !out.flush()) return Fail(fmt::format("{}: cannot be written", output.string()));
    return {};
}

Result<std::vector<fs::path>> PackTree(const fs::path& sourceRoot, const fs::path& outputRoot,
                                       std::shared_ptr<const engine::AssetLoaders> loaders) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::recursive_directory_iterator it(sourceRoot, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory() || !fs::is_regular_file(it->path() / ManifestName)) continue;
        folders.push_back(it->path());
        // A folder with a manifest is one bundle, so the search does not go below it; a manifest
        // deeper down is one of its files. The root itself is not tested.
        it.disable_recursion_pending();
    }
    if (error) return Fail(fmt::format("{}: {}", sourceRoot.string(), error.message()));
    // Directory order is unspecified; sorting fixes the packing order, the returned list and which
    // failure is met first.
    std::sort(folders.begin(), folders.end());

    std::vector<fs::path> written;
    for (const fs::path& folder : folders) {
        fs::path output = outputRoot / folder.lexically_relative(sourceRoot);
        // Appending, rather than replacing the extension, keeps dots in folder names: "Pack.v1"
        // gives "Pack.v1.assetbundle".
        output += ".assetbundle";
        // The first failure ends the run; archives packed before it stay on disk.
        if (auto packed = PackBundleFile(folder, output, loaders); !packed) return Fail(packed.Error());
        written.push_back(std::move(output));
    }
    return written;
}

}  // namespace pack
