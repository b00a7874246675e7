/*
 * Clones a subtree by turning it into a template and building new objects from that. One walk
 * numbers the nodes, a second records each node's settings and component fields, and both work on
 * one CaptureTables. Its lists of outside objects and held assets then move into the targets given
 * to BuildTree, so the indexes written during capture match the entries there.
 */
#include "engine/Instantiate.h"

#include "engine/JsonFields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TemplateNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

void AssignIds(const Object& object, CaptureTables& tables) {
    // The table's size before the insertion is the next free number, so a root with two leaf
    // children gets 0, then 1 and 2.
    tables.ids.emplace(&object, static_cast<std::int64_t>(tables.ids.size()));
    for (const Object* child : object.Children()) AssignIds(*child, tables);
}

TemplateNode Capture(const Object& object, CaptureTables& tables) {
    TemplateNode node;
    node.name = object.Name();
    node.id = tables.ids.at(&object);
    node.active = object.ActiveSelf();
    node.tag = object.Tag();
    node.layer = object.Layer();
    node.position = object.LocalPosition();
    node.rotation = object.LocalRotation();
    node.scale = object.LocalScale();
    const ComponentRegistry& registry = object.GetRuntime().Registry();
    for (const auto& component : object.Components()) {
        const std::string_view type = registry.NameOf(*component);
        if (type.empty()) {
            Log(LogLevel::Warning, fmt::format("{}: a component of an unregistered type is not copied", object.Path()));
            continue;
        }
        auto fields = std::make_shared<nlohmann::json>();
        JsonFieldWriter writer(*fields, tables);
        component->WriteFields(writer);
        node.components.push_back({std::string(type), component->Enabled(), std::move(fields)});
    }
    for (const Object* child : object.Children()) node.children.push_back(Capture(*child, tables));
    return node;
}

}  // namespace

Object& Instantiate(const Object& original, Object* parent) {
    CaptureTables tables;
    // The whole tree is numbered before any field is written: a field naming a node without a
    // number would be recorded as an outside reference, and the copy would point back into the
    // original.
    AssignIds(original, tables);
    const TemplateNode root = Capture(original, tables);

    NodeTargets nodes;
    nodes.outside = std::move(tables.outside);
    AssetTargets assets;
    assets.held = std::move(tables.held);
    return BuildTree(original.GetRuntime(), parent, root, original.Name() + "(Clone)", nodes, assets);
}

}  // namespace engine
