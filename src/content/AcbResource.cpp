#include "content/AcbResource.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "platform/Audio.h"

#include <cstdint>
#include <span>

AcbResource::AcbResource(std::string filePath, platform::Audio& audio) : filePath_(std::move(filePath)) {
    std::optional<std::string> bytes;
    if (const std::string local = AssetBundleCache::DownloadedFileOf(filePath_); !local.empty())
        bytes = engine::ReadFileBytes(local);
    else if (const auto builtins = AssetBundleCache::Builtins()) bytes = builtins->ReadBytes(BuiltinCopyName(filePath_));
    if (!bytes) {
        engine::Log(engine::LogLevel::Warning, "cue sheet " + filePath_ + ": neither downloaded nor built in");
        return;
    }
    bytes_ = std::move(*bytes);
    auto loaded = audio.LoadCueSheet(std::span(reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()));
    if (!loaded) {
        engine::Log(engine::LogLevel::Warning, "cue sheet " + filePath_ + ": " + loaded.Error());
        return;
    }
    acb_ = std::move(loaded).Value();
}

void AcbResource::Dispose() {
    acb_.reset();
    bytes_.clear();
    bytes_.shrink_to_fit();
}

std::string AcbResource::BuiltinCopyName(const std::string& filePath) {
    std::string_view rest = filePath;
    if (rest.starts_with("Download/")) rest.remove_prefix(std::string_view("Download/").size());
    if (rest.ends_with(".bytes")) rest.remove_suffix(std::string_view(".bytes").size());
    return "BuildInAndroid/" + std::string(rest);
}
