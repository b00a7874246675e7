#pragma once
// Serialised fields as JSON, for templates and clones, and the reference forms inside them.
// Included by .cpp files only.

#include "engine/AssetLoaders.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// What node references resolve to while a tree is built.
struct NodeTargets {
    Object* root = nullptr;                          ///< {"path": "A/B"}, from the root ("": the root)
    std::unordered_map<std::int64_t, Object*> byId;  ///< {"node": id}
    std::vector<Ref<Object>> outside;                ///< {"object": k}: objects outside a cloned tree
};

/// What asset references resolve to.
struct AssetTargets {
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> byReference;  ///< by ReferenceKey
    std::vector<std::shared_ptr<Asset>> held;  ///< {"shared": k}: the assets a cloned tree held
};

/// {"asset": name}, {"builtin": path}, each optionally with "sub"; nullopt for any other value.
std::optional<AssetReference> AssetReferenceOf(const nlohmann::json& value);
std::string ReferenceKey(const AssetReference& reference);
/// Whether the value has the shape of a node reference: {"node": id}, {"path": text} or {"object": k}.
bool IsNodeReference(const nlohmann::json& value);

/// Whether arrays and objects in the JSON text nest at most `limit` deep (checked before parsing
/// outside input: copying and printing parsed JSON recurse).
bool JsonNestingWithin(std::string_view text, int limit);

class JsonFieldReader final : public FieldReader {
public:
    /// fields: a JSON object (or null: no fields).
    JsonFieldReader(const nlohmann::json& fields, const NodeTargets& nodes, const AssetTargets& assets)
        : fields_(fields), nodes_(nodes), assets_(assets) {}

    bool Has(std::string_view key) const override;
    bool Read(std::string_view key, bool& value) const override;
    bool Read(std::string_view key, std::int32_t& value) const override;
    bool Read(std::string_view key, float& value) const override;
    bool Read(std::string_view key, std::string& value) const override;
    bool Read(std::string_view key, Vector2& value) const override;
    bool Read(std::string_view key, Vector3& value) const override;
    bool Read(std::string_view key, Color& value) const override;
    bool Read(std::string_view key, std::vector<std::string>& value) const override;
    bool Read(std::string_view key, std::vector<float>& value) const override;
    bool Read(std::string_view key, Object*& value) const override;
    bool Read(std::string_view key, std::vector<Object*>& value) const override;
    bool Read(std::string_view key, std::shared_ptr<Asset>& value) const override;

private:
    const nlohmann::json* Field(std::string_view key) const;
    bool ResolveNode(const nlohmann::json& value, Object*& node) const;

    const nlohmann::json& fields_;
    const NodeTargets& nodes_;
    const AssetTargets& assets_;
};

/// What a captured tree's references are written as.
struct CaptureTables {
    std::unordered_map<const Object*, std::int64_t> ids;  ///< nodes of the captured tree
    std::vector<Ref<Object>> outside;
    std::vector<std::shared_ptr<Asset>> held;
};

class JsonFieldWriter final : public FieldWriter {
public:
    /// fields becomes a JSON object.
    JsonFieldWriter(nlohmann::json& fields, CaptureTables& tables);

    void Write(std::string_view key, bool value) override;
    void Write(std::string_view key, std::int32_t value) override;
    void Write(std::string_view key, float value) override;
    void Write(std::string_view key, std::string_view value) override;
    void Write(std::string_view key, Vector2 value) override;
    void Write(std::string_view key, Vector3 value) override;
    void Write(std::string_view key, Color value) override;
    void Write(std::string_view key, const std::vector<std::string>& value) override;
    void Write(std::string_view key, const std::vector<float>& value) override;
    void Write(std::string_view key, const Object* value) override;
    void Write(std::string_view key, const std::vector<Object*>& value) override;
    void Write(std::string_view key, const std::shared_ptr<Asset>& value) override;
    using FieldWriter::Write;

private:
    nlohmann::json NodeReference(const Object* node);

    nlohmann::json& fields_;
    CaptureTables& tables_;
};

}  // namespace engine
