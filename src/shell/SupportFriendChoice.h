#pragma once
// The choice of a support friend for a quest. Until the friend screens register their popup at
// start-up, each call hands the next support candidate of the mirror's list, wrapping around.

#include "state/SaveUser.h"
#include "state/SeamRegistration.h"

#include <functional>
#include <memory>

class SaveFriendDetail;

class SupportFriendChoice {
public:
    using Choose = std::function<void(const std::shared_ptr<SaveFriendDetail>&, PartyAttribute)>;

    virtual ~SupportFriendChoice() = default;
    /// Lets the player choose a friend for the party attribute; choose receives the friend and the
    /// attribute. The default passes the candidate after current in SaveData::HelperUserList (the
    /// first when current is not in it) at once; nothing for an empty list.
    virtual void Open(const std::shared_ptr<SaveFriendDetail>& current, PartyAttribute attribute, const Choose& choose);
};

/// nullptr restores the default; the choice must outlive its registration.
inline void SetSupportFriendChoice(SupportFriendChoice* choice) { SeamRegistration<SupportFriendChoice>::Set(choice); }
inline SupportFriendChoice& GetSupportFriendChoice() { return SeamRegistration<SupportFriendChoice>::Get(); }
