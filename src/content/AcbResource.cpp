/*
 * Loads a cue sheet once, in the constructor, trying the downloaded file first and the built-in
 * copy second. Both go through Load, which stores the bytes and the sheet together only on
 * success, so a failed first try leaves nothing behind for the second.
 */
#include "content/AcbResource.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "platform/Audio.h"

#include <cstdint>
#include <span>

AcbResource::AcbResource(std::string filePath, platform::Audio& audio) : filePath_(std::move(filePath)) {
    // A downloaded sheet that cannot be read or loaded leaves the built-in copy to serve.
    if (const std::string local = AssetBundleCache::DownloadedFileOf(filePath_); !local.empty()) {
        // An unreadable file is logged here, and one that does not parse is logged by Load; either
        // way control goes on to the built-in copy.
        if (auto bytes = engine::ReadFileBytes(local); !bytes)
            engine::Log(engine::LogLevel::Warning, "cue sheet " + filePath_ + ": the downloaded file " + local +
                                                       " cannot be read");
        else if (Load(std::move(*bytes), audio, "the downloaded file " + local))
            return;
    }
    const auto builtins = AssetBundleCache::Builtins();
    auto builtin = builtins ? builtins->ReadBytes(BuiltinCopyName(filePath_)) : std::nullopt;
    if (!builtin) {
        engine::Log(engine::LogLevel::Warning, "cue sheet " + filePath_ + ": no usable download and no built-in copy");
        return;
    }
    Load(std::move(*builtin), audio, "the built-in copy");
}

bool AcbResource::Load(std::string bytes, platform::Audio& audio, const std::string& source) {
    auto loaded = audio.LoadCueSheet(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!loaded) {
        engine::Log(engine::LogLevel::Warning, "cue sheet " + filePath_ + ": " + source + ": " + loaded.Error());
        return false;
    }
    bytes_ = std::move(bytes);
    acb_ = std::move(loaded).Value();
    return true;
}

void AcbResource::Dispose() {
    acb_.reset();
    bytes_.clear();
    // clear() alone keeps the string's capacity, so the memory of a large sheet would stay
    // allocated.
    bytes_.shrink_to_fit();
}

std::string AcbResource::BuiltinCopyName(const std::string& filePath) {
    // "Download/Se/common.acb.bytes" becomes "BuildInAndroid/Se/common.acb". A path without the
    // prefix or the suffix keeps that end as it is.
    std::string_view rest = filePath;
    if (rest.starts_with("Download/")) rest.remove_prefix(std::string_view("Download/").size());
    if (rest.ends_with(".bytes")) rest.remove_suffix(std::string_view(".bytes").size());
    return "BuildInAndroid/" + std::string(rest);
}
