#include "browser-service/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace browserservice {

namespace {

template <typename T>
engine::Result<void> ReadPositive(const nlohmann::json& json, const char* key, T& field) {
    const auto found = json.find(key);
    if (found == json.end()) return {};
    if (!found->is_number_integer() || found->get<int64_t>() <= 0)
        return engine::Fail(std::string("settings: '") + key + "' must be a positive whole number");
    field = static_cast<T>(found->get<int64_t>());
    return {};
}

engine::Result<void> ReadText(const nlohmann::json& json, const char* key, std::string& field) {
    const auto found = json.find(key);
    if (found == json.end()) return {};
    if (!found->is_string()) return engine::Fail(std::string("settings: '") + key + "' must be text");
    field = *found;
    return {};
}

}  // namespace

engine::Result<ServiceSettings> ServiceSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Fail("settings: cannot read " + file.string());
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) return engine::Fail("settings: " + file.string() + " is not a JSON object");
    ServiceSettings settings;
    for (auto read : {ReadText(json, "extraCaFile", settings.extraCaFile), ReadText(json, "font", settings.font),
                      ReadPositive(json, "maxPageBytes", settings.maxPageBytes),
                      ReadPositive(json, "maxResourceBytes", settings.maxResourceBytes),
                      ReadPositive(json, "loadTimeoutMs", settings.loadTimeoutMs)})
        if (!read) return engine::Fail(read.Error());
    return settings;
}

}  // namespace browserservice
