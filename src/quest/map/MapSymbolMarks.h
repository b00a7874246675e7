#pragma once
// What the world symbols of the quest map show: which are visible, and the next icon and the badges
// on them. The map view owns one and answers its symbol calls with it.

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>

namespace engine {
class Object;
}
class ViewBase;

class MapSymbolMarks {
public:
    static constexpr const char* NextIconTemplate = "Download/UiScene/Pack_QuestMap/NextIcon/NextIcon.prefab";
    /// The zoom of the world map, which the next icon undoes to keep its designed size.
    static constexpr float MapZoom = 0.6f;

    /// Shows the symbols whose quest-progress node is visible (the last battle's symbol too, after a
    /// battle), builds the missing labels, then OpenNextIcon. A symbol without a progress node or a
    /// master row is hidden and logged; a child not named "sym" + number is left alone.
    void UpdateSymbolVisible(engine::Object& symbolRoot);
    /// The next icon on the symbol of the latest main-story episode while it is not cleared, and the
    /// event, character and count badges of every symbol.
    void OpenNextIcon(engine::Object& symbolRoot);
    /// Replaces the next icon by one on this symbol, drawn above all symbols.
    void OpenNextIcon(engine::Object& symbolRoot, engine::Object& symbol);
    /// The next icon leaves ("Out2" when fast, else "Out") in a routine of the map view; every badge
    /// under the symbol root leaves at once.
    void CloseNextIcon(ViewBase& map, engine::Object& symbolRoot, bool fast);

    engine::Object* NextIcon() const { return m_next_icon.Get(); }
    engine::Object* NextSymbol() const { return m_nextSymbol.Get(); }
    /// Drops both references; the map's destruction.
    void Clear();

private:
    void OpenBadges(engine::Object& symbol, int32_t id);

    engine::Ref<engine::Object> m_next_icon;
    engine::Ref<engine::Object> m_nextSymbol;
};
