#pragma once
// What the detail popups do to their nodes beyond the thumbnails' helpers: sets of icons keyed by a
// value of which one shows, the lit awakening marks, the line breaks of skill texts, and the fill of a
// popup that drops it when the master data lacks a row the fill reads.

#include "engine/Object.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"
#include "ui/ThumNodes.h"
#include "ui/extensions/Attribute.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace detail_nodes {

template <typename Key>
using IconSet = tsl::ordered_map<Key, engine::Ref<engine::Object>>;

/// The nodes "<folder>/<name>" by key; missing nodes stay empty.
template <typename Key>
IconSet<Key> FindIcons(const engine::Object& root, std::string_view folder,
                       std::initializer_list<std::pair<Key, const char*>> names) {
    IconSet<Key> icons;
    for (const auto& [key, name] : names) icons[key] = root.Find(std::string(folder) + "/" + name);
    return icons;
}

/// Only the icon of the value shows; a value without an icon hides them all.
template <typename Key>
void ShowOnly(const IconSet<Key>& icons, Key value) {
    for (const auto& [key, node] : icons) thumbnail::SetActive(node, key == value);
}

/// "<folder>/Ref_Fire", "Ref_Water", "Ref_Earth", "Ref_Wind".
IconSet<Attribute> FindAttributeIcons(const engine::Object& root, std::string_view folder);
/// "<folder>/Ref_Awakening_01" to "_03".
IconSet<int32_t> FindAwakeningMarks(const engine::Object& root, std::string_view folder);
/// Mark k shows exactly when k is at most the number of awakenings done.
void ShowAwakeningMarks(const IconSet<int32_t>& marks, int32_t awakenings);

/// Every "<br>" taken out, nothing put in its place.
std::string RemoveBreaks(std::string text);

/// Runs the fill of a popup just made. When it reads a row the master data lacks (std::out_of_range),
/// the popup is logged with what it shows and destroyed at once, and false comes back.
bool FillOrDrop(ViewBase& popup, std::string_view what, const std::function<void()>& fill);

/// The view of View's bundle and template, made and filled by fill(view); nullptr when the template
/// cannot be loaded or the fill drops it.
template <typename View, typename Fill>
View* CreateFilled(std::string_view what, Fill fill) {
    View* view = ViewBase::CreateView<View>(View::BundlePath, View::TemplatePath);
    if (!view) return nullptr;
    return FillOrDrop(*view, what, [&] { fill(*view); }) ? view : nullptr;
}

}  // namespace detail_nodes
