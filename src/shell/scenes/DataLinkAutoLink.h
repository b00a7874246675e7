#pragma once
// The automatic account link of a device's first login: the platform game service's player id is
// linked to the account. Until the data link registers itself at start-up, nobody is signed in, so
// nothing is linked and the completion runs at once.

#include "state/SeamRegistration.h"

#include <functional>

class DataLinkAutoLink {
public:
    virtual ~DataLinkAutoLink() = default;
    /// completion runs once, whatever the link's outcome.
    virtual void AutoLink(std::function<void()> completion) { completion(); }
};

/// nullptr restores the default; the data link must outlive its registration.
inline void SetDataLinkAutoLink(DataLinkAutoLink* link) { SeamRegistration<DataLinkAutoLink>::Set(link); }
inline DataLinkAutoLink& GetDataLinkAutoLink() { return SeamRegistration<DataLinkAutoLink>::Get(); }
