/*
 * Turns template JSON into a TemplateNode tree, checks it, and builds live objects from it.
 * Parsing is strict: an unknown key, a wrong type or a bad node reference fails the whole template
 * with a message that holds the node's path. References are checked after the full tree is parsed,
 * because a field may name a node that comes later. Building also goes in passes (objects,
 * components, fields), so that a reference finds its target whatever the order of the nodes.
 * Unlike parsing, building logs an unknown component type or a field error that throws, and
 * carries on.
 */
#include "engine/TemplateNode.h"

#include "engine/JsonFields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <exception>
#include <limits>
#include <set>

namespace engine {
namespace {

using nlohmann::json;

// Leaves out untouched on failure, since each item is checked before the assignment. With defaultZ
// 1, [3, 4] gives (3, 4, 1) and [3, 4, 5] keeps its own z.
bool ReadVector(const json& value, Vector3& out, float defaultZ) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
    for (const auto& item : value)
        if (!item.is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : defaultZ};
    return true;
}

// Appends to node.components in list order; BuildTree later pairs attached components with these
// entries by index. The first bad entry ends the parse.
Result<void> ParseComponents(const json& list, const std::string& where, TemplateNode& node) {
    if (!list.is_array()) return Fail(fmt::format("node '{}': 'components' is not a list", where));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& item = list[i];
        const auto fail = [&](std::string_view what) {
            return Fail(fmt::format("node '{}': component {}: {}", where, i, what));
        };
        if (!item.is_object()) return fail("not an object");
        TemplateComponent component;
        for (const auto& [key, value] : item.items()) {
            // The type test is part of each key's condition, so a known key with a wrong value, an
            // empty 'type' included, falls through to the same error as an unknown key.
            if (key == "type" && value.is_string() && !value.get<std::string>().empty()) {
                component.type = value.get<std::string>();
            } else if (key == "enabled" && value.is_boolean()) {
                component.enabled = value.get<bool>();
            } else if (key == "fields" && value.is_object()) {
                // The fields are copied out of the source document, so the node does not depend on
                // it staying alive.
                component.fields = std::make_shared<const json>(value);
            } else {
                return fail(fmt::format("'{}' is unknown or of the wrong type", key));
            }
        }
        if (component.type.empty()) return fail("'type' is missing");
        // Keeps fields non-null in parsed trees: the visitors and BuildTree dereference it without
        // a check.
        if (!component.fields) component.fields = std::make_shared<const json>(json::object());
        node.components.push_back(std::move(component));
    }
    return {};
}

// Fills node from value and recurses into its children. parentPath is empty for the root, and an
// empty defaultName makes 'name' compulsory, which is how children are parsed.
Result<void> ParseNode(const json& value, const std::string& parentPath, std::string_view defaultName, int depth,
                       TemplateNode& node) {
    // The root has depth 0, so depth 128 still passes and 129 fails. Testing this first bounds the
    // recursion here and, for parsed trees, in the functions that walk them later.
    if (depth > MaxTemplateDepth) return Fail(fmt::format("nodes nest deeper than {} levels", MaxTemplateDepth));
    if (!value.is_object()) return Fail(fmt::format("a child of '{}' is not an object", parentPath));
    // The name is settled before the other keys because their error messages need the path. A root
    // whose 'name' is not a string takes the default here and is then rejected in the loop below.
    if (auto name = value.find("name"); name != value.end() && name->is_string()) node.name = name->get<std::string>();
    else if (defaultName.empty()) return Fail(fmt::format("a child of '{}' has no 'name'", parentPath));
    else node.name = defaultName;
    const std::string where = parentPath.empty() ? node.name : parentPath + "/" + node.name;

    // Children are remembered here and parsed after the loop, so mistakes in a node's own keys are
    // reported before those in its descendants.
    const json* children = nullptr;
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        const json& field = item.value();
        const auto wrong = [&](std::string_view expected) {
            return Fail(fmt::format("node '{}': '{}' is not {}", where, key, expected));
        };
        if (key == "name") {
            if (!field.is_string()) return wrong("a string");
        } else if (key == "id") {
            if (!field.is_number_integer()) return wrong("an integer");
            // The JSON library stores large positive integers as unsigned. Those above the signed
            // range are held at its maximum instead of wrapping to negative: 9223372036854775808
            // becomes 9223372036854775807.
            node.id = field.is_number_unsigned() && field.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()
                          ? std::numeric_limits<std::int64_t>::max()
                          : field.get<std::int64_t>();
        } else if (key == "active") {
            if (!field.is_boolean()) return wrong("true or false");
            node.active = field.get<bool>();
        } else if (key == "tag") {
            if (!field.is_string()) return wrong("a string");
            node.tag = field.get<std::string>();
        } else if (key == "layer") {
            // The range is tested on 64 bits before narrowing to int, so 4294967296 is rejected
            // and does not wrap to layer 0.
            if (!field.is_number_integer() || field.get<std::int64_t>() < 0 || field.get<std::int64_t>() > 31)
                return wrong("an integer from 0 to 31");
            node.layer = field.get<int>();
        } else if (key == "position") {
            // A missing z means 0 for a position but 1 for a scale, so a two-number scale leaves
            // depth unchanged.
            if (!ReadVector(field, node.position, 0)) return wrong("a list of 2 or 3 numbers");
        } else if (key == "rotation") {
            if (!field.is_number()) return wrong("a number of degrees");
            node.rotation = Quaternion::FromEulerZ(field.get<float>());
        } else if (key == "scale") {
            if (!ReadVector(field, node.scale, 1)) return wrong("a list of 2 or 3 numbers");
        } else if (key == "components") {
            if (auto parsed = ParseComponents(field, where, node); !parsed) return parsed;
        } else if (key == "children") {
            if (!field.is_array()) return wrong("a list");
            children = &field;
        } else {
            return Fail(fmt::format("node '{}': unknown key '{}'", where, key));
        }
    }
    if (children) {
        // Sized once up front, so each child is parsed in place and its address stays put while
        // its own subtree is filled.
        node.children.resize(children->size());
        for (std::size_t i = 0; i < children->size(); ++i)
            if (auto parsed = ParseNode((*children)[i], where, {}, depth + 1, node.children[i]); !parsed) return parsed;
    }
    return {};
}

// Walks down one name at a time, starting at root's children, so root's own name is not part of
// the path and an empty path gives root itself. "A/B" first finds child A, then B under it.
// Returns nullptr as soon as a name has no match.
const TemplateNode* FindPath(const TemplateNode& root, std::string_view path) {
    const TemplateNode* node = &root;
    while (node && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Without a further slash the rest becomes empty, which ends the loop after this name.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const TemplateNode* next = nullptr;
        for (const TemplateNode& child : node->children)
            if (child.name == name) {
                // Among siblings of the same name the first one wins.
                next = &child;
                break;
            }
        node = next;
    }
    return node;
}

/// Calls visit(node, component, where) for every component in pre-order.
template <typename Visit>
Result<void> VisitComponents(const TemplateNode& node, const std::string& parentPath, Visit&& visit) {
    // Unlike the paths FindPath takes, this one begins with the root's name; it serves messages.
    const std::string where = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    for (const TemplateComponent& component : node.components)
        if (auto visited = visit(component, where); !visited) return visited;
    for (const TemplateNode& child : node.children)
        if (auto visited = VisitComponents(child, where, visit); !visited) return visited;
    return {};
}

/// Calls visit(value, field key) for every value inside a component's fields, not descending into
/// values for which visit returns false.
template <typename Visit>
Result<void> VisitValues(const json& fields, Visit&& visit) {
    // An explicit stack replaces recursion, so deeply nested field values do not use up the call
    // stack. Values come off last in, first out, so the visiting order is not the document order.
    std::vector<std::pair<const json*, std::string>> pending;
    for (const auto& [key, value] : fields.items()) pending.emplace_back(&value, key);
    while (!pending.empty()) {
        // Copies the entry, since pop_back destroys it and the pushes below may move the storage.
        auto [value, key] = pending.back();
        pending.pop_back();
        bool descend = true;
        if (auto visited = visit(*value, key, descend); !visited) return visited;
        // Nested values keep the name of the top-level field: in {"list": [{"a": 1}]} the array,
        // the object and the 1 are all visited with the key "list". Messages can then point at a
        // field of the component.
        if (descend && value->is_structured())
            for (const auto& item : *value) pending.emplace_back(&item, key);
    }
    return {};
}

// Nodes without an id are passed over. Duplicates are kept for the caller to detect.
void CollectIds(const TemplateNode& node, std::vector<std::int64_t>& ids) {
    if (node.id) ids.push_back(*node.id);
    for (const TemplateNode& child : node.children) CollectIds(child, ids);
}

// Gathers the ids of the whole tree before looking at any field, so that references may point
// forwards, backwards or at their own node.
Result<void> CheckNodeReferences(const TemplateNode& root) {
    std::vector<std::int64_t> list;
    CollectIds(root, list);
    std::set<std::int64_t> ids;
    for (std::int64_t id : list)
        if (!ids.insert(id).second) return Fail(fmt::format("node id {} is used twice", id));
    return VisitComponents(root, {}, [&](const TemplateComponent& component, const std::string& where) {
        return VisitValues(*component.fields, [&](const json& value, const std::string& key, bool& descend) -> Result<void> {
            if (!IsNodeReference(value)) return {};
            // A reference is taken as a unit; its inner members are not visited as values of their
            // own.
            descend = false;
            const auto fail = [&](std::string_view what) {
                return Fail(fmt::format("node '{}': {}.{}: {}", where, component.type, key, what));
            };
            // The first key of the reference object tells its kind, and its value is the target.
            // This needs IsNodeReference to have accepted the value first.
            const std::string& kind = value.begin().key();
            const json& target = value.begin().value();
            if (kind == "node" && !ids.contains(target.get<std::int64_t>()))
                return fail(fmt::format("no node has the id {}", target.dump()));
            // Paths are resolved from the root of the tree, not from the node that holds the
            // component.
            if (kind == "path" && !FindPath(root, target.get<std::string>()))
                return fail(fmt::format("no node at the path '{}'", target.get<std::string>()));
            if (kind == "object") return fail("object references only occur in copies of live objects");
            return {};
        });
    });
}

// Creates the object for spec, then those of its children, so that a parent exists before it is
// passed on. The name is separate from spec because the caller may rename the root. built receives
// pairs in pre-order and points into the spec tree, which must stay unchanged while built is in
// use.
void CreateObjects(Runtime& runtime, Object* parent, const TemplateNode& spec, std::string name,
                   std::vector<std::pair<const TemplateNode*, Object*>>& built, NodeTargets& nodes) {
    Object& object = runtime.CreateObject(std::move(name), parent);
    object.SetTag(spec.tag);
    object.SetLayer(spec.layer);
    object.SetLocalPosition(spec.position);
    object.SetLocalRotation(spec.rotation);
    object.SetLocalScale(spec.scale);
    object.SetActive(spec.active);
    if (spec.id) nodes.byId[*spec.id] = &object;
    built.emplace_back(&spec, &object);
    for (const TemplateNode& child : spec.children) CreateObjects(runtime, &object, child, child.name, built, nodes);
}

}  // namespace

// The fallback "Template" means that a root never fails for lack of a name. A name in the JSON
// takes precedence over rootName.
Result<TemplateNode> ParseTemplateTree(const json& root, std::string_view rootName) {
    TemplateNode node;
    if (auto parsed = ParseNode(root, {}, rootName.empty() ? "Template" : rootName, 0, node); !parsed)
        return Fail(parsed.Error());
    if (auto checked = CheckNodeReferences(node); !checked) return Fail(checked.Error());
    return node;
}

// A failure returned by visit travels up through both walks unchanged and becomes the result.
Result<void> VisitAssetReferences(const TemplateNode& root,
                                  const std::function<Result<void>(const AssetReference&, const std::string&)>& visit) {
    return VisitComponents(root, {}, [&](const TemplateComponent& component, const std::string& where) {
        return VisitValues(*component.fields, [&](const json& value, const std::string& key, bool& descend) -> Result<void> {
            auto reference = AssetReferenceOf(value);
            if (!reference) return {};
            descend = false;
            return visit(*reference, fmt::format("{}: {}.{}", where, component.type, key));
        });
    });
}

// Counts root itself, so a leaf gives 1.
std::size_t CountNodes(const TemplateNode& root) {
    std::size_t count = 1;
    for (const TemplateNode& child : root.children) count += CountNodes(child);
    return count;
}

// Creates all objects, then attaches all components, then reads fields, all within one batch.
Object& BuildTree(Runtime& runtime, Object* parent, const TemplateNode& root, std::string rootName, NodeTargets& nodes,
                  const AssetTargets& assets) {
    // Declared first so that it closes last, when the function returns: set-up steps then find
    // complete objects with their fields read.
    Runtime::CreationBatch batch(runtime);
    std::vector<std::pair<const TemplateNode*, Object*>> built;
    CreateObjects(runtime, parent, root, std::move(rootName), built, nodes);
    // CreateObjects records a node before its children, so the first pair is the root.
    nodes.root = built.front().second;

    // Runs parallel to built: added[i][j] belongs to built[i].first->components[j].
    std::vector<std::vector<Component*>> added(built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        auto& [spec, object] = built[i];
        for (const TemplateComponent& component : spec->components) {
            std::unique_ptr<Component> made = runtime.Registry().Create(component.type);
            if (!made) {
                Log(LogLevel::Warning,
                    fmt::format("{}: unknown component type '{}' skipped", object->Path(), component.type));
                // The empty slot keeps the indices aligned. For the types A, unknown, B the slots
                // are A, nullptr, B, so B still reads the fields of entry 2.
                added[i].push_back(nullptr);
                continue;
            }
            Component& attached = object->AddComponent(std::move(made));
            if (!component.enabled) attached.SetEnabled(false);
            added[i].push_back(&attached);
        }
    }

    // A separate pass, because a field may refer to an object or component that the pass above
    // attaches late.
    for (std::size_t i = 0; i < built.size(); ++i) {
        for (std::size_t j = 0; j < added[i].size(); ++j) {
            Component* component = added[i][j];
            if (!component) continue;
            const TemplateComponent& spec = built[i].first->components[j];
            JsonFieldReader reader(*spec.fields, nodes, assets);
            try {
                component->ReadFields(reader);
            } catch (const std::exception& e) {
                Log(LogLevel::Error, fmt::format("{}: {}: fields: {}", built[i].second->Path(), spec.type, e.what()));
            }
        }
    }
    return *nodes.root;
}

}  // namespace engine
