#pragma once
// The shared shape of the pages that list other players: one empty slot per entry of a friend list of
// the mirror, rows put only into slots in view, one new row a frame while every row made is in view,
// and rows whose slots scrolled out taken over before new ones are made.

#include "engine/Ref.h"
#include "home/friends/FriendListItem.h"
#include "shell/ViewBase.h"
#include "state/SaveData.h"
#include "ui/LazyThumbnailFill.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

struct FriendPage_NodeGroup {
    FriendPage_NodeGroup() = default;
    explicit FriendPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Viewport;   ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> Content;    ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
};

/// Main thread only. The page reads its friend list at each fill, so a slot filled after the list
/// changed shows the new entry, and a slot past its end stays empty.
class FriendPage : public ViewBase {
public:
    /// New rows a step while every row made lies in view.
    static constexpr int32_t FillCap = 1;

    /// Forgets the rows and lays out one slot per entry of the friend list.
    void Relayout();
    /// Every row made so far takes the page's mode and is filled again with its own record and
    /// attribute, so that changed follow states show.
    void RefillRows();
    void SetDisplay(FriendListItemDisplay display) { m_Display = display; }
    FriendListItemDisplay Display() const { return m_Display; }
    /// The rows made so far, in the order made.
    std::vector<FriendListItem*> ListItemInstances() const;
    const FriendPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const LazyThumbnailFill& Fill() const { return m_Fill; }

    /// A page switch fades the old page out and the new one in.
    std::string InAnimationFileName() const override { return "CommonPopupIn"; }
    std::string InAnimationTag() const override { return "IN"; }
    std::string OutAnimationFileName() const override { return "CommonPopupOut"; }
    std::string OutAnimationTag() const override { return "OUT"; }

protected:
    void Update() override;
    /// Resolves the nodes and prepares the fill (skipping steps while the page's own sequences run
    /// when asked); then Relayout.
    void Build(FriendListItemDisplay display, bool skipWhileViewSequence);

    /// The mirror's list the page shows.
    virtual const SaveData::List<SaveFriendDetail>& FriendList() const = 0;
    /// The party a row of the entry shows.
    virtual PartyAttribute AttributeOf(const SaveFriendDetail& detail) const = 0;
    /// A tap on a row.
    virtual void OnItemClick(FriendListItem& item) = 0;

private:
    std::shared_ptr<SaveFriendDetail> EntryAt(int32_t index) const;
    engine::Object* MakeRow(engine::Object& slot, int32_t index);
    void PointRow(engine::Object& row, int32_t index);

    FriendPage_NodeGroup m_NodeGroup;
    LazyThumbnailFill m_Fill;
    FriendListItemDisplay m_Display = FriendListItemDisplay::Character;
};

/// The current party of the player (`SaveUser::CurrentPartyAttribute` of the record's profile).
PartyAttribute FriendCurrentPartyOf(const SaveFriendDetail& detail);
