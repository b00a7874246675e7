/*
 * Turns the text fields of a web view's request into checked values. From reads numbers through
 * Decimal, Whole and Side, which fall back or clamp and never fail, so a bad field does not spoil
 * the others. The two JSON parsers return an error instead, and From drops it for the headers.
 */
#include "browser-service/BrowserFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace browserservice {

namespace {

// The pointer leads into the map and is good only while the map is unchanged; null means the field
// is missing.
const std::string* Field(const FormFields& fields, const char* name) {
    const auto found = fields.find(name);
    return found == fields.end() ? nullptr : &found->second;
}

float Decimal(const FormFields& fields, const char* name, float fallback) {
    const std::string* text = Field(fields, name);
    if (!text || text->empty()) return fallback;
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    // The number must fill the whole text: "12px" gives the fallback, and so does "1e99", which
    // overflows to infinity.
    return end == text->c_str() + text->size() && std::isfinite(value) ? value : fallback;
}

int Whole(const FormFields& fields, const char* name, int fallback) {
    const float value = Decimal(fields, name, static_cast<float>(fallback));
    // The bound keeps the cast within int, as a float out of its range would be undefined
    // behaviour. Fractions are cut towards zero.
    return std::abs(value) < 1e9f ? static_cast<int>(value) : fallback;
}

// A missing side or "0" becomes 1 and "9000" becomes 4096, so a frame is never empty or huge.
int Side(const FormFields& fields, const char* name) {
    return std::clamp(Whole(fields, name, 1), 1, BrowserInformation::MaxSide);
}

}  // namespace

BrowserInformation BrowserInformation::From(const FormFields& fields) {
    BrowserInformation information;
    information.scale = std::clamp(Decimal(fields, "scale", 1.0f), 1.0f / 16, 16.0f);
    information.viewportWidth = Side(fields, "viewportwidth");
    information.viewportHeight = Side(fields, "viewportheight");
    information.width = Side(fields, "width");
    information.height = Side(fields, "height");
    if (const std::string* headers = Field(fields, "headers"))
        if (auto parsed = ParseTextObject(*headers)) information.headers = std::move(*parsed);
    if (const std::string* userAgent = Field(fields, "useragent")) information.userAgent = *userAgent;
    // -1 stands for no pointer; Render skips the mouse when either value is negative.
    information.mouseX = Whole(fields, "mousex", -1);
    information.mouseY = Whole(fields, "mousey", -1);
    // More than a page of steps at once is a fault of the sender, not a scroll.
    information.scrollDx = std::clamp(Decimal(fields, "scrolldx", 0), -100.0f, 100.0f);
    information.scrollDy = std::clamp(Decimal(fields, "scrolldy", 0), -100.0f, 100.0f);
    return information;
}

engine::Result<std::vector<std::pair<std::string, std::string>>> ParseTextObject(std::string_view text) {
    // With false as the last argument, a syntax error gives a discarded value instead of an
    // exception. That is no object, so the check below catches it too.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) return engine::Fail("not a JSON object");
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, value] : json.items()) {
        // One bad entry fails the whole text, so no caller gets half a list.
        if (!value.is_string()) return engine::Fail("'" + key + "' is not text");
        // A line break in a header would start another header.
        if (key.find_first_of("\r\n:") != std::string::npos || value.get_ref<const std::string&>().find_first_of("\r\n") != std::string::npos)
            return engine::Fail("'" + key + "' is not a header line");
        entries.emplace_back(key, value.get<std::string>());
    }
    return entries;
}

engine::Result<std::vector<std::string>> ParseTextArray(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) return engine::Fail("not a JSON array");
    std::vector<std::string> items;
    for (const auto& item : json) {
        if (!item.is_string()) return engine::Fail("an entry is not text");
        items.push_back(item.get<std::string>());
    }
    return items;
}

}  // namespace browserservice
