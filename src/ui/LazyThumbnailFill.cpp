/*
 * Fills a scrolling list bit by bit. Rebuild, Refill or Adopt sets up slots_, where an index
 * stands for the list entry, and items_ records the built items, which live as children of slots
 * and move between them. Step measures the viewport into viewportRect_, gathers the empty slots
 * that overlap it, and gives each an item taken from a slot out of view or, failing that, a new
 * one from the make callback. Slots and items are held by references that are checked for null,
 * since objects may be destroyed elsewhere.
 */
#include "ui/LazyThumbnailFill.h"

#include "engine/LayoutRebuilder.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "shell/ViewBase.h"
#include "ui/extensions/RectTransformExtentions.h"

#include <utility>

LazyThumbnailFill::LazyThumbnailFill(ViewBase& view, engine::Object* content, engine::Object* viewport,
                                     Settings settings, Callbacks callbacks)
    : view_(view), content_(content), viewport_(viewport), settings_(settings), callbacks_(std::move(callbacks)) {}

void LazyThumbnailFill::Rebuild(int32_t count) {
    items_.clear();
    slots_.clear();
    engine::Object* content = content_.Get();
    if (!content) return;
    for (engine::Object* child : content->Children()) {
        // Detaching first takes the old child out of the content at once, so that neither the
        // layout pass below nor ContentHoldsOnlySlots counts it, whenever the destruction itself
        // takes effect.
        child->SetParent(nullptr, false);
        content->GetRuntime().Destroy(*child);
    }
    AddSlots(*content, count);
    // The slots take their places now, not in the layout's late step, so that a step in the same
    // frame already tests them where they will show.
    engine::LayoutRebuilder::Rebuild(*content);
}

// The count is the total to reach, not the number to add: with 3 slots present and a count of 5,
// two are appended. A count at or below the present size adds nothing, and a negative one is kept
// away from the unsigned cast, where it would turn huge.
void LazyThumbnailFill::AddSlots(engine::Object& content, int32_t count) {
    slots_.reserve(static_cast<size_t>(count > 0 ? count : 0));
    while (static_cast<int32_t>(slots_.size()) < count) {
        engine::Object& slot = content.CreateChild("Slot");
        slot.SetLayer(content.Layer());
        slot.AddComponent<engine::RectTransform>();
        slots_.emplace_back(slot);
    }
}

bool LazyThumbnailFill::ContentHoldsOnlySlots() const {
    const engine::Object* content = content_.Get();
    if (!content || content->ChildCount() != slots_.size()) return false;
    // Compares identity as well as order. A destroyed slot yields null and fails here, which is
    // what lets Refill dereference its slots without checking them.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (&content->Child(i) != slots_[i].Get()) return false;
    return true;
}

void LazyThumbnailFill::Refill(int32_t count) {
    engine::Object* content = content_.Get();
    if (!content || !callbacks_.point || !ContentHoldsOnlySlots()) {
        Rebuild(count);
        return;
    }
    const size_t kept = static_cast<size_t>(count > 0 ? count : 0);
    // Taken before the loops below change the number of slots. With the number unchanged the slots
    // keep their places, so the layout pass is skipped.
    const bool resized = kept != slots_.size();
    while (slots_.size() > kept) {
        engine::Object& slot = *slots_.back().Get();
        slots_.pop_back();
        slot.SetParent(nullptr, false);
        content->GetRuntime().Destroy(slot);
    }
    AddSlots(*content, count);
    if (resized) engine::LayoutRebuilder::Rebuild(*content);
    // The items keep their build order, which decides which one a scroll takes over first.
    std::erase_if(items_, [](const engine::Ref<engine::Object>& held) {
        // An item of a dropped slot still has that slot as its parent, but the slot was detached
        // above and has no parent itself. The grandparent test thus finds such items even if they
        // still exist.
        const engine::Object* item = held.Get();
        return !item || !item->Parent() || !item->Parent()->Parent();
    });
    for (size_t i = 0; i < kept; ++i) {
        engine::Object& slot = *slots_[i].Get();
        // Empty slots are left to Step, which fills them when they come into view.
        if (slot.ChildCount() == 0) continue;
        engine::Object& item = slot.Child(0);
        callbacks_.point(item, static_cast<int32_t>(i));
        if (callbacks_.afterFill) callbacks_.afterFill(item, static_cast<int32_t>(i));
    }
}

// A null entry still takes a place in the list, so that the later slots keep the index of their
// entry.
void LazyThumbnailFill::Adopt(const std::vector<engine::Object*>& slots) {
    items_.clear();
    slots_.clear();
    slots_.reserve(slots.size());
    for (engine::Object* slot : slots) slots_.push_back(slot ? engine::Ref<engine::Object>(*slot) : engine::Ref<engine::Object>());
}

// Must succeed before Overlaps or KeptItemOutside is used, as both compare against the rectangle
// stored here. Step does this once, so the viewport is not measured again for each slot.
bool LazyThumbnailFill::ReadViewport() {
    const engine::Object* viewport = viewport_.Get();
    const auto* rect = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    viewportRect_ = RectTransformExtentions::GetWorldRect(*rect);
    return true;
}

// A missing slot, or one without a rectangle, counts as not overlapping. KeptItemOutside therefore
// also offers items that have no parent.
bool LazyThumbnailFill::Overlaps(const engine::Object* slot) const {
    const auto* rect = slot ? slot->GetComponent<engine::RectTransform>() : nullptr;
    return rect && RectTransformExtentions::Overlaps(RectTransformExtentions::GetWorldRect(*rect), viewportRect_);
}

// Measures the viewport afresh instead of using viewportRect_, so it can be asked at any time, not
// just within a step.
bool LazyThumbnailFill::InView(const engine::Object& slot) const {
    const engine::Object* viewport = viewport_.Get();
    const auto* rect = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
    const auto* own = slot.GetComponent<engine::RectTransform>();
    return rect && own &&
           RectTransformExtentions::Overlaps(RectTransformExtentions::GetWorldRect(*own),
                                             RectTransformExtentions::GetWorldRect(*rect));
}

engine::Object* LazyThumbnailFill::KeptItemOutside() const {
    for (const engine::Ref<engine::Object>& held : items_)
        if (engine::Object* item = held.Get(); item && !Overlaps(item->Parent())) return item;
    return nullptr;
}

void LazyThumbnailFill::Step() {
    if (settings_.skipWhileViewSequence) {
        const ViewBase* view = view_.Get();
        if (view && (view->IsRunningAppearEnumeartor() || view->IsRunningDisappearEnumeartor())) return;
    }
    if (!content_ || !ReadViewport()) return;
    targets_.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        const engine::Object* slot = slots_[i].Get();
        if (slot && slot->ChildCount() == 0 && Overlaps(slot)) targets_.push_back(static_cast<int32_t>(i));
    }
    if (targets_.empty()) return;
    // With a cap of 5 and 8 empty slots in view, the first 5 are filled now and the other 3 are
    // left for later steps. One item lying outside lifts the limit for the whole step, and a
    // negative cap removes it altogether.
    if (!KeptItemOutside() && settings_.cap >= 0 && targets_.size() > static_cast<size_t>(settings_.cap))
        targets_.resize(static_cast<size_t>(settings_.cap));
    for (const int32_t index : targets_) {
        engine::Object* slot = slots_[static_cast<size_t>(index)].Get();
        // Checked again because the callbacks run for earlier targets may have destroyed this
        // slot.
        if (!slot) continue;
        // Asked anew for each target: an item just moved lies in a visible slot and no longer
        // qualifies. With two items outside and three targets, two are moved and the third is
        // made.
        engine::Object* item = KeptItemOutside();
        if (item) {
            item->SetParent(slot, false);
            if (callbacks_.point) callbacks_.point(*item, index);
        } else {
            item = callbacks_.make ? callbacks_.make(*slot, index) : nullptr;
            // The slot stays without a child, so a later step finds it again; afterFill is not
            // called for it.
            if (!item) continue;
            items_.emplace_back(*item);
        }
        if (callbacks_.afterFill) callbacks_.afterFill(*item, index);
    }
}

std::vector<engine::Object*> LazyThumbnailFill::Items() const {
    std::vector<engine::Object*> items;
    for (const engine::Ref<engine::Object>& held : items_)
        if (engine::Object* item = held.Get()) items.push_back(item);
    return items;
}

engine::Object* LazyThumbnailFill::Slot(int32_t index) const {
    // The sign is tested before the cast, which would turn a negative index into a large one.
    if (index < 0 || static_cast<size_t>(index) >= slots_.size()) return nullptr;
    return slots_[static_cast<size_t>(index)].Get();
}
