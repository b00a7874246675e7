#pragma once
// One cue sheet of the audio middleware, read from its downloaded file or from the built-in copy.

#include <memory>
#include <string>

namespace platform {
class Audio;
class AudioSheet;
}  // namespace platform

class AcbResource {
public:
    /// filePath: a content path ending in ".acb.bytes" ("Download/Se/common.acb.bytes"). A downloaded
    /// file that cannot be read or does not parse gives way to the built-in copy; a sheet with no
    /// usable copy is logged and has no Acb.
    AcbResource(std::string filePath, platform::Audio& audio);
    AcbResource(const AcbResource&) = delete;
    AcbResource& operator=(const AcbResource&) = delete;

    /// Releases the loaded sheet and the bytes; the path stays. Cues still sounding keep their sound.
    void Dispose();

    const std::string& FilePath() const { return filePath_; }
    /// nullptr when loading failed or after Dispose.
    const std::shared_ptr<const platform::AudioSheet>& Acb() const { return acb_; }

    /// "BuildInAndroid/" and the path without "Download/" and ".bytes".
    static std::string BuiltinCopyName(const std::string& filePath);

private:
    /// Takes the bytes when the middleware loads them; logs the failure with the bytes' source.
    bool Load(std::string bytes, platform::Audio& audio, const std::string& source);

    std::string filePath_;
    std::string bytes_;
    std::shared_ptr<const platform::AudioSheet> acb_;
};
