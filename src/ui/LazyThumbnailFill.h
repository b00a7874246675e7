#pragma once
// The lazy fill of a scrolling list: one empty slot per entry under the scroll content, and in each
// step an item for the empty slots that overlap the viewport. An item whose slot has scrolled out is
// taken over (earliest built first) before a new one is made, so a list holds about as many items as
// fit in its viewport.

#include "engine/Asset.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Object;
}
class ViewBase;

/// Main thread only. The owner calls Rebuild when its list changes and Step once a frame.
class LazyThumbnailFill {
public:
    struct Settings {
        /// Slots filled in one step while every built item still lies in the viewport.
        int32_t cap = 5;
        /// No step while the view's appear or disappear sequence runs.
        bool skipWhileViewSequence = false;
    };
    struct Callbacks {
        /// Builds the item of the entry under the slot; nullptr leaves the slot empty for a later step.
        std::function<engine::Object*(engine::Object& slot, int32_t index)> make;
        /// The kept item, already moved into the entry's slot, is to show the entry.
        std::function<void(engine::Object& item, int32_t index)> point;
        /// After the slot of the entry got its item, built or kept.
        std::function<void(engine::Object& item, int32_t index)> afterFill;
    };

    LazyThumbnailFill() = default;
    /// content holds the slots; viewport is the rectangle they are tested against; view is the owner
    /// whose sequences the settings may wait for.
    LazyThumbnailFill(ViewBase& view, engine::Object* content, engine::Object* viewport, Settings settings,
                      Callbacks callbacks);

    /// Destroys every child of the content (the old slots with their items) and lays out count empty
    /// slots, each placed by the content's layout at once.
    void Rebuild(int32_t count);
    /// Rebuild for a list that changed its order or its entries, reusing what it built: the slots
    /// laid out before stay (slots are added or dropped at the end to make count) and so do the items
    /// in them, each pointed at the entry of its slot (point, then afterFill); items of dropped slots go
    /// with them. Rebuilds instead without a point callback or while the content holds other children.
    void Refill(int32_t count);
    /// Takes slots the owner laid out itself, in fill order and under any parents (a list split
    /// over several nodes); the items built so far stay with their old slots.
    void Adopt(const std::vector<engine::Object*>& slots);
    /// Fills the empty slots in view: all of them once an item lies outside, else at most the cap.
    void Step();

    /// Built items in build order, those destroyed meanwhile left out.
    std::vector<engine::Object*> Items() const;
    int32_t SlotCount() const { return static_cast<int32_t>(slots_.size()); }
    /// nullptr outside the slots or when the slot is gone.
    engine::Object* Slot(int32_t index) const;
    /// Whether the slot's world rectangle overlaps the viewport's (touching edges do not count).
    bool InView(const engine::Object& slot) const;

private:
    /// The viewport's world rectangle into viewportRect_; false without a viewport.
    bool ReadViewport();
    bool Overlaps(const engine::Object* slot) const;
    /// The first built item whose slot lies outside the viewport; nullptr when none.
    engine::Object* KeptItemOutside() const;
    /// Whether the content's children are the slots, in their order.
    bool ContentHoldsOnlySlots() const;
    void AddSlots(engine::Object& content, int32_t count);

    engine::Ref<ViewBase> view_;
    engine::Ref<engine::Object> content_;
    engine::Ref<engine::Object> viewport_;
    Settings settings_;
    Callbacks callbacks_;
    std::vector<engine::Ref<engine::Object>> slots_;
    std::vector<engine::Ref<engine::Object>> items_;
    /// Reused by every step, so that a step allocates nothing once the list is laid out.
    std::vector<int32_t> targets_;
    engine::Rect viewportRect_;
};
