/*
 * Turns JSON text into a node tree with the assets it refers to, and builds objects from the two.
 * Parse returns at the first failure and attaches the data only once every reference has resolved.
 * From then on the data is read-only and serves any number of instances. Only Parse sets it, so
 * the other methods need a template that came from there.
 */
#include "engine/ViewTemplate.h"

#include "engine/AssetLoaders.h"
#include "engine/JsonFields.h"
#include "engine/TemplateNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

struct ViewTemplate::Data {
    TemplateNode root;
    AssetTargets assets;
    std::size_t nodeCount = 0;
};

Result<std::shared_ptr<ViewTemplate>> ViewTemplate::Parse(std::string_view json, std::string_view name,
                                                           const AssetResolver& resolver) {
    const auto fail = [&](std::string_view what) { return Fail(fmt::format("template '{}': {}", name, what)); };
    // Checked on the raw text, before the parser or the tree walks see it, so their depth is
    // bounded.
    if (!JsonNestingWithin(json, MaxJsonNesting)) return fail(fmt::format("JSON nests deeper than {}", MaxJsonNesting));
    // With exceptions off, malformed text comes back as a discarded value, tested below.
    const auto parsed = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return fail("not JSON");
    auto tree = ParseTemplateTree(parsed, AssetNameOf(name));
    if (!tree) return fail(tree.Error());

    auto data = std::make_shared<Data>();
    data->root = std::move(tree.Value());
    data->nodeCount = CountNodes(data->root);
    auto resolved = VisitAssetReferences(data->root, [&](const AssetReference& reference, const std::string& where) -> Result<void> {
        std::string key = ReferenceKey(reference);
        // Nodes that share a reference share one entry, so each distinct key is resolved once.
        if (data->assets.byReference.contains(key)) return {};
        auto asset = resolver.Resolve(reference);
        // `where` names the place in the tree, so the message points to the reference that failed.
        if (!asset) return Fail(fmt::format("{}: {}", where, asset.Error()));
        data->assets.byReference.emplace(std::move(key), std::move(asset.Value()));
        return {};
    });
    if (!resolved) return fail(resolved.Error());

    auto made = std::make_shared<ViewTemplate>();
    made->SetName(AssetNameOf(name));
    made->data_ = std::move(data);
    return made;
}

Object& ViewTemplate::Instantiate(Runtime& runtime, Object* parent) const {
    // Filled for this one build and dropped on return; each instance starts with an empty set.
    NodeTargets nodes;
    return BuildTree(runtime, parent, data_->root, data_->root.name + "(Clone)", nodes, data_->assets);
}

std::size_t ViewTemplate::NodeCount() const { return data_->nodeCount; }
const TemplateNode& ViewTemplate::Root() const { return data_->root; }

}  // namespace engine
