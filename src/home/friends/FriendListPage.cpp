/*
 * Sets up one page of the friend lists: it picks the list by tab, shows the matching empty text
 * and leaves the rows to Build. Row taps go on to the owner's action.
 */
#include "home/friends/FriendListPage.h"

#include "engine/Object.h"

FriendListPage* FriendListPage::Create(FriendListTab tab, FriendListItemDisplay display, engine::Object* parent) {
    FriendListPage* page = CreateView<FriendListPage>(BundlePath, TemplatePath, parent);
    if (!page) return nullptr;
    // Set before FriendList is called, which reads it; otherwise a Follower page would test the
    // Follow list.
    page->m_Tab = tab;
    const engine::Object& root = page->GetObject();
    page->m_EmptyFollowText = root.Find("Ref_EmptyText/Ref_EmptyFollowText");
    page->m_EmptyFollowerText = root.Find("Ref_EmptyText/Ref_EmptyFollowerText");
    const bool empty = page->FriendList().empty();
    if (engine::Object* text = page->m_EmptyFollowText.Get()) text->SetActive(empty && tab == FriendListTab::Follow);
    if (engine::Object* text = page->m_EmptyFollowerText.Get()) text->SetActive(empty && tab == FriendListTab::Follower);
    page->Build(display, false);
    return page;
}

void FriendListPage::SwitchDisplay(FriendListItemDisplay display) {
    SetDisplay(display);
    Refresh();
}

const SaveData::List<SaveFriendDetail>& FriendListPage::FriendList() const {
    return m_Tab == FriendListTab::Follow ? SaveData::FollowUserList() : SaveData::FollowerUserList();
}

// A tap before the owner has set an action does nothing.
void FriendListPage::OnItemClick(FriendListItem& item) {
    if (m_ItemClickAction) m_ItemClickAction(item);
}
