#pragma once
// The page of the friend lists: the players the user follows or the players following the user,
// each row showing the player's current party.

#include "home/friends/FriendPage.h"

#include <functional>

enum class FriendListTab : int32_t { Follow = 0, Follower = 1 };

/// Main thread only.
class FriendListPage final : public FriendPage {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_FriendList";
    static constexpr const char* TemplatePath = "FriendListPage.prefab";

    using ItemClickAction = std::function<void(FriendListItem&)>;

    /// Under parent, not shown yet, the tab's empty text shown when its list is empty; nullptr
    /// (logged) when the template cannot be loaded.
    static FriendListPage* Create(FriendListTab tab, FriendListItemDisplay display, engine::Object* parent);

    /// The rows refilled in the page's mode.
    void Refresh() { RefillRows(); }
    void SwitchDisplay(FriendListItemDisplay display);
    /// What a tap on a row does; the owner sets it (the profile of the row's player).
    void SetItemClickAction(ItemClickAction action) { m_ItemClickAction = std::move(action); }

    FriendListTab Tab() const { return m_Tab; }
    engine::Object* EmptyFollowText() const { return m_EmptyFollowText.Get(); }
    engine::Object* EmptyFollowerText() const { return m_EmptyFollowerText.Get(); }

protected:
    const SaveData::List<SaveFriendDetail>& FriendList() const override;
    PartyAttribute AttributeOf(const SaveFriendDetail& detail) const override { return FriendCurrentPartyOf(detail); }
    void OnItemClick(FriendListItem& item) override;

private:
    FriendListTab m_Tab = FriendListTab::Follow;
    engine::Ref<engine::Object> m_EmptyFollowText;    ///< "Ref_EmptyText/Ref_EmptyFollowText"
    engine::Ref<engine::Object> m_EmptyFollowerText;  ///< "Ref_EmptyText/Ref_EmptyFollowerText"
    ItemClickAction m_ItemClickAction;
};
