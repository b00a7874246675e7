#include "browser-service/CookieJar.h"

#include "sdk/core/Uri.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace browserservice {

namespace {

std::optional<int64_t> Whole(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int32_t PortOf(const Tessera::Uri& url) {
    if (url.Port() >= 0) return url.Port();
    return url.Scheme() == "https" ? 443 : 80;
}

}  // namespace

engine::Result<void> CookieJar::Add(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) return engine::Fail("cookies: not a JSON array");
    std::vector<Cookie> added;
    for (const auto& entry : json) {
        const auto field = [&](const char* key) -> std::optional<std::string> {
            if (!entry.is_object()) return std::nullopt;
            const auto found = entry.find(key);
            if (found == entry.end() || !found->is_string()) return std::nullopt;
            return found->get<std::string>();
        };
        const auto name = field("name"), value = field("value"), domain = field("domain"), path = field("path");
        if (!name || name->empty() || !value || !domain || domain->empty())
            return engine::Fail("cookies: an entry lacks its name, value or domain");
        Cookie cookie{*name, *value, *domain, std::nullopt, path && !path->empty() ? *path : "/", std::nullopt};
        if (const std::size_t colon = domain->rfind(':'); colon != std::string::npos) {
            const auto port = Whole(domain->substr(colon + 1));
            if (!port) return engine::Fail("cookies: a domain's port is not a number");
            cookie.host = domain->substr(0, colon);
            cookie.port = static_cast<int32_t>(*port);
        }
        if (const auto expires = field("expires")) {
            cookie.expires = Whole(*expires);
            if (!cookie.expires) return engine::Fail("cookies: an expiry is not whole seconds");
        }
        added.push_back(std::move(cookie));
    }
    for (Cookie& cookie : added) {
        std::erase_if(cookies_, [&](const Cookie& held) {
            return held.name == cookie.name && held.host == cookie.host && held.path == cookie.path;
        });
        cookies_.push_back(std::move(cookie));
    }
    return {};
}

std::string CookieJar::HeaderFor(const std::string& address, int64_t now) const {
    const auto url = Tessera::Uri::ParseAbsolute(address);
    if (!url) return {};
    const std::string& path = url->AbsolutePath();
    std::string header;
    for (const Cookie& cookie : cookies_) {
        if (cookie.expires && *cookie.expires <= now) continue;
        if (cookie.host != url->Host() || (cookie.port && *cookie.port != PortOf(*url))) continue;
        if (!path.starts_with(cookie.path)) continue;
        if (!header.empty()) header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    return header;
}

void CookieJar::Load(const std::string& file) {
    cookies_.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    if (!Add(text.str())) cookies_.clear();
}

void CookieJar::Save(const std::string& file) const {
    if (file.empty()) return;
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const Cookie& cookie : cookies_) {
        nlohmann::ordered_json entry = {{"name", cookie.name},
                                        {"value", cookie.value},
                                        {"domain", cookie.port ? cookie.host + ":" + std::to_string(*cookie.port) : cookie.host},
                                        {"path", cookie.path}};
        if (cookie.expires) entry["expires"] = std::to_string(*cookie.expires);
        json.push_back(std::move(entry));
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace browserservice
