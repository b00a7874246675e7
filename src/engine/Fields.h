#pragma once
// How components read and write their serialised fields: templates are built from them, and a
// live object is cloned by writing its fields and reading them into the copy.

#include "engine/Asset.h"
#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

/// Each Read leaves the value untouched and returns false when the field is absent or of another
/// type, so components keep their defaults for fields a template omits.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual bool Has(std::string_view key) const = 0;
    virtual bool Read(std::string_view key, bool& value) const = 0;
    virtual bool Read(std::string_view key, std::int32_t& value) const = 0;
    virtual bool Read(std::string_view key, float& value) const = 0;
    virtual bool Read(std::string_view key, std::string& value) const = 0;
    virtual bool Read(std::string_view key, Vector2& value) const = 0;
    virtual bool Read(std::string_view key, Vector3& value) const = 0;
    virtual bool Read(std::string_view key, Color& value) const = 0;
    virtual bool Read(std::string_view key, std::vector<std::string>& value) const = 0;
    virtual bool Read(std::string_view key, std::vector<float>& value) const = 0;
    /// A node of the same tree (nullptr when the field names none).
    virtual bool Read(std::string_view key, Object*& value) const = 0;
    virtual bool Read(std::string_view key, std::vector<Object*>& value) const = 0;
    /// An asset of the template's bundle (or a built-in resource), of any type.
    virtual bool Read(std::string_view key, std::shared_ptr<Asset>& value) const = 0;

    template <typename T>
    bool ReadAsset(std::string_view key, std::shared_ptr<T>& value) const {
        std::shared_ptr<Asset> asset;
        if (!Read(key, asset)) return false;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) return false;
        value = std::move(typed);
        return true;
    }
};

class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual void Write(std::string_view key, bool value) = 0;
    virtual void Write(std::string_view key, std::int32_t value) = 0;
    virtual void Write(std::string_view key, float value) = 0;
    virtual void Write(std::string_view key, std::string_view value) = 0;
    virtual void Write(std::string_view key, Vector2 value) = 0;
    virtual void Write(std::string_view key, Vector3 value) = 0;
    virtual void Write(std::string_view key, Color value) = 0;
    virtual void Write(std::string_view key, const std::vector<std::string>& value) = 0;
    virtual void Write(std::string_view key, const std::vector<float>& value) = 0;
    virtual void Write(std::string_view key, const Object* value) = 0;
    virtual void Write(std::string_view key, const std::vector<Object*>& value) = 0;
    virtual void Write(std::string_view key, const std::shared_ptr<Asset>& value) = 0;
    void Write(std::string_view key, const char* value) { Write(key, std::string_view(value)); }
};

}  // namespace engine
