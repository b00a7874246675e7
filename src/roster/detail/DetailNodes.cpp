/*
 * Helpers the detail popups share for finding icon nodes, switching them and filling a popup from
 * master data. Finding and showing are separate steps: a node group keeps the found set, and the
 * popup later shows it by value.
 */
#include "roster/detail/DetailNodes.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/ViewBase.h"

#include <fmt/format.h>

#include <stdexcept>

namespace detail_nodes {

IconSet<Attribute> FindAttributeIcons(const engine::Object& root, std::string_view folder) {
    return FindIcons<Attribute>(root, folder,
                                {{Attribute::Fire, "Ref_Fire"}, {Attribute::Water, "Ref_Water"},
                                 {Attribute::Earth, "Ref_Earth"}, {Attribute::Wind, "Ref_Wind"}});
}

IconSet<int32_t> FindAwakeningMarks(const engine::Object& root, std::string_view folder) {
    IconSet<int32_t> marks;
    for (int32_t step = 1; step <= 3; ++step) marks[step] = root.Find(fmt::format("{}/Ref_Awakening_{:02d}", folder, step));
    return marks;
}

void ShowAwakeningMarks(const IconSet<int32_t>& marks, int32_t awakenings) {
    // With 2 awakenings marks 1 and 2 show and 3 hides; 0 hides all three.
    for (const auto& [step, node] : marks) thumbnail::SetActive(node, step <= awakenings);
}

std::string RemoveBreaks(std::string text) { return thumbnail::Replace(std::move(text), "<br>", ""); }

bool FillOrDrop(ViewBase& popup, std::string_view what, const std::function<void()>& fill) {
    try {
        fill();
        // Other exceptions pass through, and the popup is then not destroyed here.
        return true;
    } catch (const std::out_of_range& missing) {
        engine::Log(engine::LogLevel::Warning,
                    fmt::format("{}: the master data lacks a row it shows ({}); not made", what, missing.what()));
    }
    // After false the popup no longer exists, so callers must not touch it; CreateFilled returns
    // nullptr instead.
    popup.GetRuntime().DestroyImmediate(popup.GetObject());
    return false;
}

}  // namespace detail_nodes
