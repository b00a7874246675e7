#pragma once
// The form fields the web view sends: the browser information of "open" and "render", and the JSON
// texts of "headers" and "allowingurls". A missing or bad field keeps its default.

#include "engine/Result.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace browserservice {

using FormFields = std::map<std::string, std::string>;

struct BrowserInformation {
    static constexpr int MaxSide = 4096;

    /// Page units per image pixel.
    float scale = 1.0f;
    int viewportWidth = 1;
    int viewportHeight = 1;
    int width = 1;
    int height = 1;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string userAgent;
    int mouseX = -1;
    int mouseY = -1;
    /// Wheel steps; positive y away from the user.
    float scrollDx = 0;
    float scrollDy = 0;

    /// Sides are kept to 1..MaxSide pixels and the scale to 1/16..16.
    static BrowserInformation From(const FormFields& fields);
};

/// A JSON object of texts, entries in the text's order.
engine::Result<std::vector<std::pair<std::string, std::string>>> ParseTextObject(std::string_view json);
/// A JSON array of texts.
engine::Result<std::vector<std::string>> ParseTextArray(std::string_view json);

}  // namespace browserservice
