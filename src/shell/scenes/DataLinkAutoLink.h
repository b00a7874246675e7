#pragma once
// The automatic account link of a device's first login: the platform game service's player id is
// linked to the account. Until the data link registers itself at start-up, nobody is signed in, so
// nothing is linked and the completion runs at once.

#include "state/SeamRegistration.h"

#include <functional>

class DataLinkAutoLink {
public:
    virtual ~DataLinkAutoLink() = default;
    /// completion runs once: at once when nobody is signed in, else once the link request has been
    /// answered with result code 0, whatever the link's outcome. A request that fails for good ends in
    /// the request's own reaction (a retry or the title), and the completion never runs, so that the
    /// login does not go on behind an error.
    virtual void AutoLink(std::function<void()> completion) { completion(); }
};

/// nullptr restores the default; the data link must outlive its registration.
inline void SetDataLinkAutoLink(DataLinkAutoLink* link) { SeamRegistration<DataLinkAutoLink>::Set(link); }
inline DataLinkAutoLink& GetDataLinkAutoLink() { return SeamRegistration<DataLinkAutoLink>::Get(); }
