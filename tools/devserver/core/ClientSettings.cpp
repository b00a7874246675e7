/*
 * Derives a settings file from a source JSON by setting the public key and, when paths are given,
 * the certificate and browser service entries. Both outputs go through WriteWhenChanged, which
 * leaves a file with equal content untouched.
 */
#include "devserver/core/ClientSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace devserver {

namespace {

/// Writes the text unless the file holds it already.
engine::Result<void> WriteWhenChanged(const std::filesystem::path& target, const std::string& text) {
    std::ifstream existing(target, std::ios::binary);
    std::stringstream before;
    before << existing.rdbuf();
    // A file that cannot be opened leaves the stream failed, so a missing file is not mistaken for
    // an empty one.
    if (existing && before.str() == text) return {};
    existing.close();
    // The error is not examined, because a directory that could not be made shows up as a failed
    // write.
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out errors that the destructor would swallow.
    if (!out.flush()) return engine::Fail(target.string() + ": cannot be written");
    return {};
}

}  // namespace

engine::Result<void> ClientSettings::WriteWithPublicKey(const std::filesystem::path& source,
                                                        const std::filesystem::path& target,
                                                        const std::string& publicKeyXml,
                                                        const std::filesystem::path& extraCaFile,
                                                        const std::filesystem::path& browserService) {
    std::ifstream in(source, std::ios::binary);
    // The ordered type keeps the source's key order, and a missing or malformed source gives a
    // discarded value that fails the next check.
    auto settings = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!settings.is_object()) return engine::Fail(source.string() + ": not a settings object");
    settings["publicKey"] = publicKeyXml;
    if (!extraCaFile.empty()) {
        settings["scheme"] = "https";
        settings["extraCaFile"] = std::filesystem::absolute(extraCaFile).string();
    }
    if (!browserService.empty()) {
        const std::filesystem::path script = std::filesystem::absolute(target).parent_path() / BrowserServiceSettingsName;
        settings["browserService"] = {{"program", std::filesystem::absolute(browserService).string()},
                                      {"script", script.string()}};
        nlohmann::ordered_json service = nlohmann::ordered_json::object();
        if (!extraCaFile.empty()) service["extraCaFile"] = std::filesystem::absolute(extraCaFile).string();
        // Written before the settings that name it, so a failure here leaves the target as it was.
        if (auto written = WriteWhenChanged(script, service.dump(2) + "\n"); !written) return written;
    }
    return WriteWhenChanged(target, settings.dump(2) + "\n");
}

}  // namespace devserver
