#pragma once
// A view template: a serialised object tree, instantiated into the scene.

#include "engine/Asset.h"
#include "engine/Result.h"

#include <memory>
#include <string_view>

namespace engine {

class AssetResolver;
class Object;
class Runtime;
struct TemplateNode;

class ViewTemplate : public Asset {
public:
    /// JSON nesting accepted in a template file.
    static constexpr int MaxJsonNesting = 512;

    /// Parses a template file. name is its entry name: the asset is named after it without the
    /// extension, and so is the root node unless the file names it. Asset references are resolved
    /// now, so the template keeps what it uses after its bundle is unloaded.
    static Result<std::shared_ptr<ViewTemplate>> Parse(std::string_view json, std::string_view name,
                                                       const AssetResolver& resolver);

    /// Builds the tree under parent (a scene root when nullptr), with the template's local
    /// placement; the root is named after the template's root node plus "(Clone)". Components of
    /// unregistered types are logged and skipped. The set-up steps of the active nodes have run, in
    /// tree order, when it returns.
    Object& Instantiate(Runtime& runtime, Object* parent = nullptr) const;

    std::size_t NodeCount() const;
    /// The parsed tree (engine/TemplateNode.h), for readers of node names that build nothing.
    const TemplateNode& Root() const;

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
