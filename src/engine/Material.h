#pragma once
// A shader by name with its named properties, shared by everything drawn with it. Tinting one object
// goes through a per-object copy (Instantiate), so that the others keep their look.

#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Vector4.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    /// What Instantiate appends to the name; copies are told by it.
    static constexpr std::string_view CloneMark = "(Clone)";

    /// A copy of this material's shader and properties (textures shared) named Name() + CloneMark.
    std::shared_ptr<Material> Instantiate() const;
    /// Whether the material is such a copy (its name holds CloneMark).
    bool IsCopy() const { return Name().find(CloneMark) != std::string::npos; }
    /// Drops every property and marks the material destroyed: holders see Destroyed() and let go.
    void Destroy();
    bool Destroyed() const { return destroyed_; }

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    /// The shader's properties are those the material holds: set ones are added.
    bool HasProperty(std::string_view name) const;
    std::vector<std::string> PropertyNames() const;

    // Numbers: an int reads as a float and a float as an int (truncated). Absent: 0.
    void SetInt(std::string_view name, std::int32_t value);
    std::int32_t GetInt(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Colours and vectors share their storage. Absent: all zero.
    void SetColor(std::string_view name, Color value) { SetVector(name, Vector4::FromColor(value)); }
    Color GetColor(std::string_view name) const { return GetVector(name).ToColor(); }
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    // Textures with their offset and scale in texture coordinates (0, 0 and 1, 1 until set).
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    // Float arrays. Absent: empty.
    void SetFloatArray(std::string_view name, std::vector<float> values);
    std::vector<float> GetFloatArray(std::string_view name) const;

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    using Value = std::variant<std::int32_t, float, Vector4, TextureSlot, std::vector<float>>;

    template <typename T> const T* Find(std::string_view name) const;
    TextureSlot& Slot(std::string_view name);
    void Set(std::string_view name, Value value);

    std::string shader_;
    std::map<std::string, Value, std::less<>> properties_;
    bool destroyed_ = false;
};

}  // namespace engine
