#include "devserver/core/ClientSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace devserver {

engine::Result<void> ClientSettings::WriteWithPublicKey(const std::filesystem::path& source,
                                                        const std::filesystem::path& target,
                                                        const std::string& publicKeyXml,
                                                        const std::filesystem::path& extraCaFile) {
    std::ifstream in(source, std::ios::binary);
    auto settings = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!settings.is_object()) return engine::Fail(source.string() + ": not a settings object");
    settings["publicKey"] = publicKeyXml;
    if (!extraCaFile.empty()) {
        settings["scheme"] = "https";
        settings["extraCaFile"] = std::filesystem::absolute(extraCaFile).string();
    }
    const std::string text = settings.dump(2) + "\n";

    std::ifstream existing(target, std::ios::binary);
    std::stringstream before;
    before << existing.rdbuf();
    if (existing && before.str() == text) return {};
    existing.close();
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return engine::Fail(target.string() + ": cannot be written");
    return {};
}

}  // namespace devserver
