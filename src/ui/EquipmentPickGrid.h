#pragma once
// The grid of a page that picks pieces of equipment: the pieces it lists in the slots of a lazy fill, each
// thumbnail with its piece's worn and lock marks and its place among the picks, and a tap that picks a
// piece or drops it again.

#include "engine/Ref.h"
#include "state/SaveData.h"
#include "ui/LazyThumbnailFill.h"
#include "ui/Thum205x115ExtendForm.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Object;
}
class SaveEquipment;
class Thum205x115Extend;
class ViewBase;

/// Main thread only. A member of its page: the fill runs only through the grid, and a thumbnail's tap
/// reaches the page through what the page gives Attach.
class EquipmentPickGrid {
public:
    /// The ids of the picked pieces, in the order picked.
    using Picks = std::vector<int32_t>;
    using Tap = std::function<void(Thum205x115Extend&)>;
    using Dimmed = std::function<bool(const SaveEquipment&)>;

    /// The 1-based place of the id among the picks; 0 when not picked.
    static int32_t NumberOf(const Picks& picks, int32_t id);

    EquipmentPickGrid() = default;
    EquipmentPickGrid(const EquipmentPickGrid&) = delete;
    EquipmentPickGrid& operator=(const EquipmentPickGrid&) = delete;

    /// The slots go under content and are tested against viewport, at most fillCap filled a step while
    /// every built thumbnail lies in view; picks is a static store's list that outlives the page.
    void Attach(ViewBase& page, engine::Object* content, engine::Object* viewport, int32_t fillCap, Picks& picks,
                Tap tap);
    /// The form new thumbnails are made in.
    void SetForm(Thum205x115ExtendForm form) { form_ = form; }
    Thum205x115ExtendForm Form() const { return form_; }

    /// Lists the pieces from now on, each in an empty slot.
    void Rebuild(SaveData::List<SaveEquipment> pieces);
    /// The fill's step; true once slots were filled since the last step that said so.
    bool Step();
    /// Drops the picked piece, else picks it when mayPick() allows, each with its sound.
    void TogglePick(int32_t id, const std::function<bool()>& mayPick);
    /// Every thumbnail shows its piece's place among the picks, or none.
    void UpdateSelectNumbers() const;
    /// Every thumbnail dimmed whose piece is dimmed, and every one without a piece.
    void UpdateMasks(const Dimmed& dimmed) const;
    /// Drops the picks whose pieces are locked now.
    void DropLockedPicks() const;
    /// The thumbnail's worn and lock marks as its piece has them now.
    static void ShowMarks(Thum205x115Extend& thum);

    const SaveData::List<SaveEquipment>& Equipments() const { return pieces_; }
    /// The thumbnails built since the last rebuild, in build order.
    std::vector<Thum205x115Extend*> ThumInstances() const;
    /// Every thumbnail under the content.
    std::vector<Thum205x115Extend*> GetThums() const;

private:
    engine::Object* CreateThum(engine::Object& slot, int32_t index);
    void PointThum(Thum205x115Extend& thum, int32_t index) const;

    engine::Ref<engine::Object> content_;
    Picks* picks_ = nullptr;
    Tap tap_;
    Thum205x115ExtendForm form_ = Thum205x115ExtendForm::Lv;
    SaveData::List<SaveEquipment> pieces_;
    LazyThumbnailFill fill_;
    bool filledSinceMarks_ = false;
};
