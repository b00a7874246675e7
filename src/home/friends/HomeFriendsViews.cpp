/*
 * Enters the friend screens' view classes in the component registry, each under a fixed name.
 */
#include "home/friends/HomeFriendsViews.h"

#include "engine/ComponentRegistry.h"
#include "home/friends/FriendFollowConfirmAfterQuest.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendListItem.h"
#include "home/friends/FriendListPage.h"
#include "home/friends/FriendSearch.h"
#include "home/friends/FriendSelect.h"
#include "home/friends/Profile.h"

// The strings equal the class names but act as keys of their own: after renaming a class its
// string must stay as it is, or templates using the old name no longer match.
void RegisterHomeFriendsViews(engine::ComponentRegistry& registry) {
    registry.Add<FriendFollowConfirmAfterQuest>("FriendFollowConfirmAfterQuest");
    registry.Add<FriendListItem>("FriendListItem");
    registry.Add<FriendListPage>("FriendListPage");
    registry.Add<FriendSelect>("FriendSelect");
    registry.Add<FriendSelectPage>("FriendSelectPage");
    registry.Add<FriendList>("FriendList");
    registry.Add<FriendSearch>("FriendSearch");
    registry.Add<FriendSearchByRecommendPage>("FriendSearchByRecommendPage");
    registry.Add<FriendSearchByIdPage>("FriendSearchByIdPage");
    registry.Add<Profile>("Profile");
    registry.Add<ProfileNameChange>("ProfileNameChange");
    registry.Add<ProfileCommentEdit>("ProfileCommentEdit");
}
