#pragma once
// The node tree that templates parse to and live subtrees are captured as, and building objects
// from it. Included by .cpp files only.

#include "engine/Math.h"
#include "engine/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Runtime;
struct AssetReference;
struct AssetTargets;
struct NodeTargets;

struct TemplateComponent {
    std::string type;
    bool enabled = true;
    std::shared_ptr<const nlohmann::json> fields;  ///< an object
};

struct TemplateNode {
    std::string name;
    std::optional<std::int64_t> id;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

/// Deepest node nesting a template may have.
inline constexpr int MaxTemplateDepth = 128;

/// Parses the root node object (its name defaults to rootName) and checks that every node
/// reference in the fields names a node of the tree.
Result<TemplateNode> ParseTemplateTree(const nlohmann::json& root, std::string_view rootName);

/// Calls visit with each asset reference in the fields of the tree and where it is ("Title/Ref_Logo:
/// Image.sprite"); stops at the first failure visit returns.
Result<void> VisitAssetReferences(const TemplateNode& root,
                                  const std::function<Result<void>(const AssetReference&, const std::string&)>& visit);

std::size_t CountNodes(const TemplateNode& root);

/// Builds the tree under parent (a scene root when nullptr) inside one creation batch: every
/// object, then every component, then every component's fields in pre-order; set-up steps run in
/// the same order when the batch closes. nodes receives the built objects.
Object& BuildTree(Runtime& runtime, Object* parent, const TemplateNode& root, std::string rootName, NodeTargets& nodes,
                  const AssetTargets& assets);

}  // namespace engine
