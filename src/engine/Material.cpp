/*
 * Keeps a material's properties in one map from name to a typed value. Setters replace the value
 * together with its type, while getters look for the type they want and fall back to a default
 * when the name is absent or holds another type. Texture setters go through a slot instead, so
 * that texture, offset and scale can be set in any order without losing each other.
 */
#include "engine/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    // "Glow" becomes "Glow(Clone)"; IsCopy relies on this mark.
    copy->SetName(Name() + std::string(CloneMark));
    return copy;
}

void Material::Destroy() {
    properties_.clear();
    destroyed_ = true;
}

template <typename T>
const T* Material::Find(std::string_view name) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto found = properties_.find(name);
    // get_if gives null for another type, so callers cannot tell a wrong type from an absent name.
    return found == properties_.end() ? nullptr : std::get_if<T>(&found->second);
}

void Material::Set(std::string_view name, Value value) {
    auto found = properties_.find(name);
    if (found == properties_.end()) properties_.emplace(std::string(name), std::move(value));
    else found->second = std::move(value);
}

bool Material::HasProperty(std::string_view name) const { return properties_.find(name) != properties_.end(); }

std::vector<std::string> Material::PropertyNames() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, value] : properties_) names.push_back(name);
    return names;
}

void Material::SetInt(std::string_view name, std::int32_t value) { Set(name, value); }

std::int32_t Material::GetInt(std::string_view name) const {
    if (const auto* value = Find<std::int32_t>(name)) return *value;
    // The stored type stays a float; only the result is cut, 2.9 to 2.
    if (const auto* value = Find<float>(name)) return static_cast<std::int32_t>(*value);
    return 0;
}

void Material::SetFloat(std::string_view name, float value) { Set(name, value); }

float Material::GetFloat(std::string_view name) const {
    if (const auto* value = Find<float>(name)) return *value;
    if (const auto* value = Find<std::int32_t>(name)) return static_cast<float>(*value);
    return 0;
}

void Material::SetVector(std::string_view name, Vector4 value) { Set(name, value); }

Vector4 Material::GetVector(std::string_view name) const {
    const auto* value = Find<Vector4>(name);
    return value ? *value : Vector4{};
}

Material::TextureSlot& Material::Slot(std::string_view name) {
    auto found = properties_.find(name);
    if (found == properties_.end()) found = properties_.emplace(std::string(name), TextureSlot{}).first;
    else if (!std::holds_alternative<TextureSlot>(found->second)) found->second = TextureSlot{};
    return std::get<TextureSlot>(found->second);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // Only the texture changes; an offset or scale set earlier stays.
    Slot(name).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* slot = Find<TextureSlot>(name);
    return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) { Slot(name).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const auto* slot = Find<TextureSlot>(name);
    return slot ? slot->offset : Vector2{0, 0};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) { Slot(name).scale = scale; }

Vector2 Material::GetTextureScale(std::string_view name) const {
    const auto* slot = Find<TextureSlot>(name);
    // The fallback matches the slot's initial scale, so an absent texture reads as unscaled.
    return slot ? slot->scale : Vector2{1, 1};
}

void Material::SetFloatArray(std::string_view name, std::vector<float> values) { Set(name, std::move(values)); }

std::vector<float> Material::GetFloatArray(std::string_view name) const {
    const auto* values = Find<std::vector<float>>(name);
    return values ? *values : std::vector<float>{};
}

}  // namespace engine
