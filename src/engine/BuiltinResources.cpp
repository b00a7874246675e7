/*
 * Maps a path without an extension to files below the root, then reads them raw or decodes them
 * through the cache. Load and Resolve both go through DecodeCandidates, which holds the lock while
 * files decode; a file's own references come back in through the Resolver on the same thread. Raw
 * reads take no lock, as they use nothing but the root path.
 */
#include "engine/BuiltinResources.h"

#include "engine/Asset.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

bool Escapes(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return true;
    // The test is on the path's text alone, so "a/../b" is refused too, although it would end
    // below the root.
    return std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".." || part == "."; });
}

}  // namespace

class BuiltinResources::Resolver final : public AssetResolver {
public:
    explicit Resolver(BuiltinResources& resources) : resources_(resources) {}

    Result<std::shared_ptr<Asset>> Resolve(const AssetReference& reference) const override {
        // The reference's origin is not looked at, which is why both kinds of reference name
        // built-in resources here.
        return resources_.Resolve(reference);
    }

private:
    BuiltinResources& resources_;
};

BuiltinResources::BuiltinResources(std::filesystem::path root, std::shared_ptr<const AssetLoaders> loaders)
    : root_(std::move(root)), loaders_(std::move(loaders)) {}

std::filesystem::path BuiltinResources::BesideExecutable() {
    std::error_code error;
    // On Linux this link names the running executable; where it cannot be read, the current
    // directory stands in for its folder.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::current_path() : executable.parent_path()) / "builtin";
}

std::vector<std::filesystem::path> BuiltinResources::Candidates(std::string_view path) const {
    const std::filesystem::path relative(path);
    // A path ending in a slash has no file name and finds nothing.
    if (Escapes(relative) || !relative.has_filename()) return {};
    const std::filesystem::path exact = root_ / relative;
    std::error_code error;
    std::vector<std::filesystem::path> found;
    if (std::filesystem::is_regular_file(exact, error)) found.push_back(exact);
    // The dot keeps "FadePanel" from matching "FadePanel2.prefab" while still finding
    // "FadePanel.prefab".
    const std::string prefix = relative.filename().string() + ".";
    std::vector<std::filesystem::path> extended;
    for (std::filesystem::directory_iterator it(exact.parent_path(), error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with(prefix) && it->is_regular_file(error))
            extended.push_back(it->path());
    // Directory iteration has no set order, so sorting is what makes the choice between several
    // matches repeatable.
    std::sort(extended.begin(), extended.end());
    found.insert(found.end(), extended.begin(), extended.end());
    return found;
}

std::optional<std::string> BuiltinResources::ReadBytes(std::string_view path) const {
    for (const auto& file : Candidates(path))
        if (auto bytes = ReadFileBytes(file)) return bytes;
    return std::nullopt;
}

AsyncLoad<std::optional<std::string>> BuiltinResources::ReadBytesAsync(std::string path) const {
    return StartAsyncLoad([this, path = std::move(path)] { return ReadBytes(path); });
}

Result<AssetList> BuiltinResources::Decode(const std::filesystem::path& file) {
    // The key is the file's path below the root, not the path asked for, so "FadePanel" and
    // "FadePanel.prefab" share one cached decode.
    const std::string name = file.lexically_relative(root_).generic_string();
    return cache_.GetOrDecode(name, [&]() -> Result<AssetList> {
        const std::string kind = loaders_->KindOfFile(name);
        if (kind.empty()) return Fail(fmt::format("built-in resource '{}': no kind for its extension", name));
        auto bytes = ReadFileBytes(file);
        if (!bytes) return Fail(fmt::format("built-in resource '{}': cannot be read", name));
        Resolver resolver(*this);
        // The source holds views of name and bytes and a reference to the resolver, all locals
        // here, so a loader must not keep them after it returns.
        auto decoded = loaders_->Decode(kind, {name, *bytes, "{}", resolver});
        if (!decoded) return Fail(fmt::format("built-in resource '{}': {}", name, decoded.Error()));
        return decoded;
    });
}

std::vector<AssetList> BuiltinResources::DecodeCandidates(std::string_view path) {
    // The mutex has to be recursive: decoding a template can call Resolve, which locks it again on
    // this thread.
    std::lock_guard lock(mutex_);
    std::vector<AssetList> decoded;
    // A candidate that fails to decode is logged and passed over, so it does not hide the others.
    for (const auto& file : Candidates(path)) {
        auto assets = Decode(file);
        if (assets) decoded.push_back(std::move(assets.Value()));
        else Log(LogLevel::Warning, assets.Error());
    }
    return decoded;
}

Result<std::shared_ptr<Asset>> BuiltinResources::Resolve(const AssetReference& reference) {
    for (const AssetList& assets : DecodeCandidates(reference.name))
        if (auto selected = SelectAsset(assets, reference.sub)) return selected;
    Log(LogLevel::Warning, fmt::format("built-in resource '{}{}{}' not found", reference.name,
                                       reference.sub.empty() ? "" : " / ", reference.sub));
    // This is a success holding nullptr, so the loader that asked sees a missing resource as an
    // empty reference, not an error.
    return std::shared_ptr<Asset>{};
}

}  // namespace engine
