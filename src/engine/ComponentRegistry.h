#pragma once
// Component types by name, so that templates and code can add components by their type name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <typename T>
    void Add(std::string name) {
        Add(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    }
    void Add(std::string name, std::type_index type, Factory factory);

    /// A new component of the named type, or nullptr when the name is not registered.
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// The registered name of a component's type; empty when its type is not registered.
    std::string_view NameOf(const Component& component) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, Factory, Hash, std::equal_to<>> factories_;
    std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace engine
