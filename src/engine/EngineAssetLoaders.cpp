/*
 * Turns the bytes and settings of an asset source into engine assets, with one loader function per
 * kind, and ties kinds to file extensions. A loader returns either its list of assets or a failure
 * with a message. LoadTexture is the most involved: it decodes the PNG, checks the JSON settings
 * strictly, and lists the sprites, which share the texture, ahead of the texture itself. Unknown
 * keys in those settings fail the load, so a misspelt one is not silently ignored.
 */
#include "engine/EngineAssetLoaders.h"

#include "engine/Asset.h"
#include "engine/AssetLoaders.h"
#include "engine/MotionAssetLoaders.h"
#include "engine/PngDecoder.h"
#include "engine/ViewTemplate.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <set>

namespace engine {
namespace {

using nlohmann::json;

// Succeeds only for an array of exactly count numbers. On failure out may be partly written: [1,
// "a"] stores the 1 and then returns false, so callers must not use out after that.
bool ReadNumbers(const json& settings, const char* key, float* out, std::size_t count) {
    auto found = settings.find(key);
    if (found == settings.end() || !found->is_array() || found->size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*found)[i].is_number()) return false;
        out[i] = (*found)[i].get<float>();
    }
    return true;
}

// Returns the first key that is not in the known list, for use in the error message, or nothing
// when all are known.
std::optional<std::string> UnknownKey(const json& object, std::initializer_list<std::string_view> known) {
    for (const auto& item : object.items())
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) return item.key();
    return std::nullopt;
}

Result<std::shared_ptr<Sprite>> ReadSprite(const json& item, const std::shared_ptr<Texture>& texture,
                                           float pixelsPerUnit) {
    if (!item.is_object()) return Fail("a sprite is not an object");
    if (auto unknown = UnknownKey(item, {"name", "rect", "pivot"}))
        return Fail(fmt::format("a sprite has the unknown key '{}'", *unknown));
    auto name = item.find("name");
    // The type test comes before get, which throws when the value is not a string.
    if (name == item.end() || !name->is_string() || name->get<std::string>().empty())
        return Fail("a sprite has no 'name'");
    // Defined only after the name has been checked, because it reads the name for each message.
    const auto fail = [&](std::string_view what) {
        return Fail(fmt::format("sprite '{}': {}", name->get<std::string>(), what));
    };
    auto sprite = std::make_shared<Sprite>();
    sprite->SetName(name->get<std::string>());
    sprite->texture = texture;
    sprite->pixelsPerUnit = pixelsPerUnit;
    float rect[4];
    if (!ReadNumbers(item, "rect", rect, 4)) return fail("'rect' is not [x, y, width, height]");
    sprite->rect = {rect[0], rect[1], rect[2], rect[3]};
    // A rectangle may touch the far edges. In a 64x64 texture [32, 0, 32, 64] ends at 64 and
    // passes, while [40, 0, 32, 64] ends at 72 and fails.
    if (rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 || sprite->rect.XMax() > texture->width ||
        sprite->rect.YMax() > texture->height)
        return fail(fmt::format("'rect' does not lie inside the {}x{} texture", texture->width, texture->height));
    // Without a pivot the sprite keeps the default it was constructed with.
    if (item.contains("pivot")) {
        float pivot[2];
        if (!ReadNumbers(item, "pivot", pivot, 2)) return fail("'pivot' is not [x, y]");
        sprite->pivot = {pivot[0], pivot[1]};
    }
    return sprite;
}

// Settings: {"pixelsPerUnit": 100, "sprites": [{"name", "rect": [x, y, w, h], "pivot": [x, y]}]};
// without "sprites", one sprite covers the whole texture.
Result<AssetList> LoadTexture(const AssetSource& source) {
    auto texture = DecodePng(source.bytes);
    if (!texture) return Fail(texture.Error());
    texture.Value()->SetName(AssetNameOf(source.name));
    // The false turns exceptions off: malformed JSON yields a discarded value, which is no object
    // and so fails in the next test. Settings therefore have to be at least {}.
    const json settings = json::parse(source.settings, nullptr, false);
    if (!settings.is_object()) return Fail("texture settings are not an object");
    if (auto unknown = UnknownKey(settings, {"pixelsPerUnit", "sprites"}))
        return Fail(fmt::format("unknown texture setting '{}'", *unknown));

    float pixelsPerUnit = 100;
    if (auto found = settings.find("pixelsPerUnit"); found != settings.end()) {
        if (!found->is_number() || found->get<float>() <= 0) return Fail("'pixelsPerUnit' is not a positive number");
        pixelsPerUnit = found->get<float>();
    }
    AssetList assets;
    auto sprites = settings.find("sprites");
    if (sprites == settings.end()) {
        // The single sprite takes the texture's name, so the two assets in the list differ by type
        // and not by name.
        auto whole = std::make_shared<Sprite>();
        whole->SetName(texture.Value()->Name());
        whole->texture = texture.Value();
        whole->rect = {0, 0, static_cast<float>(texture.Value()->width), static_cast<float>(texture.Value()->height)};
        whole->pixelsPerUnit = pixelsPerUnit;
        assets.push_back(std::move(whole));
    } else {
        if (!sprites->is_array()) return Fail("'sprites' is not a list");
        std::set<std::string> names;
        for (const json& item : *sprites) {
            auto sprite = ReadSprite(item, texture.Value(), pixelsPerUnit);
            if (!sprite) return Fail(sprite.Error());
            // insert reports false in second when the name is already there, which makes a
            // repeated sprite name an error.
            if (!names.insert(sprite.Value()->Name()).second)
                return Fail(fmt::format("sprite '{}' is defined twice", sprite.Value()->Name()));
            assets.push_back(std::move(sprite.Value()));
        }
    }
    // Moved only now, because the sprites above copy this pointer; an earlier move would leave
    // them without a texture.
    assets.push_back(std::move(texture.Value()));
    return assets;
}

Result<AssetList> LoadFont(const AssetSource& source) {
    const std::string_view tag = source.bytes.substr(0, 4);
    // The explicit length is needed because this tag begins with a zero byte, where a plain
    // literal would end at once. Input shorter than four bytes gives a shorter tag and matches
    // none of these.
    if (tag != std::string_view("\0\1\0\0", 4) && tag != "OTTO" && tag != "true" && tag != "ttcf")
        return Fail("not a TrueType or OpenType font");
    auto font = std::make_shared<Font>();
    font->SetName(AssetNameOf(source.name));
    // The font gets its own copy of the bytes.
    font->data.assign(source.bytes.begin(), source.bytes.end());
    return AssetList{std::move(font)};
}

Result<AssetList> LoadText(const AssetSource& source) {
    auto text = std::make_shared<TextAsset>();
    text->SetName(AssetNameOf(source.name));
    // Nothing is parsed or converted here, so a .json or .csv file arrives as its raw bytes.
    text->bytes = source.bytes;
    return AssetList{std::move(text)};
}

Result<AssetList> LoadTemplate(const AssetSource& source) {
    // The resolver is handed on to the parser, and a parse error is returned with its message
    // unchanged.
    auto parsed = ViewTemplate::Parse(source.bytes, source.name, source.resolver);
    if (!parsed) return Fail(parsed.Error());
    return AssetList{std::move(parsed.Value())};
}

}  // namespace

void RegisterEngineAssetLoaders(AssetLoaders& loaders) {
    loaders.Add("texture", LoadTexture);
    loaders.Add("font", LoadFont);
    loaders.Add("text", LoadText);
    loaders.Add("template", LoadTemplate);
    RegisterMotionAssetLoaders(loaders);

    loaders.AddExtension(".png", "texture");
    for (const char* extension : {".ttf", ".otf"}) loaders.AddExtension(extension, "font");
    for (const char* extension : {".bytes", ".txt", ".json", ".csv"}) loaders.AddExtension(extension, "text");
    loaders.AddExtension(".prefab", "template");
    // This and the next two kinds have no Add above; they come from RegisterMotionAssetLoaders,
    // and the strings must match the ones used there.
    loaders.AddExtension(".mat", "material");
    loaders.AddExtension(".anim", "animation-clip");
    loaders.AddExtension(".controller", "animator-controller");
}

}  // namespace engine
