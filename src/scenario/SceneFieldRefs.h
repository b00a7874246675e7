#pragma once
// Serialised references of the scenario components: a node of the view template, or a component on
// such a node.

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ref.h"

#include <string_view>

namespace scenario_fields {

/// Untouched when the field is absent.
inline void ReadNode(const engine::FieldReader& fields, std::string_view key, engine::Ref<engine::Object>& node) {
    engine::Object* read = nullptr;
    if (fields.Read(key, read)) node = read;
}

/// The T on the node the field names; none when the node has no T.
template <typename T>
void ReadNode(const engine::FieldReader& fields, std::string_view key, engine::Ref<T>& component) {
    engine::Object* read = nullptr;
    if (fields.Read(key, read)) component = read ? read->GetComponent<T>() : nullptr;
}

inline void WriteNode(engine::FieldWriter& fields, std::string_view key, const engine::Ref<engine::Object>& node) {
    fields.Write(key, node.Get());
}

template <typename T>
void WriteNode(engine::FieldWriter& fields, std::string_view key, const engine::Ref<T>& component) {
    fields.Write(key, component ? &component->GetObject() : nullptr);
}

}  // namespace scenario_fields
