#pragma once
// The event login-bonus boards the login-bonus sequence shows after the regular board. Until the event
// boards register themselves, each board is a plain one that is skipped as soon as it is made.

#include "state/SeamRegistration.h"

#include <memory>
#include <string>

class SaveLoginBonusEvent;

/// One event board as the sequence drives it. Main thread only.
class LoginBonusEvent {
public:
    virtual ~LoginBonusEvent() = default;
    /// The board object's name, for the log.
    virtual std::string Name() const { return "LoginBonusEvent"; }
    virtual void Init() {}
    virtual void LoginStart() {}
    /// The board disappears.
    virtual void Clean() {}
    /// Set once the user has closed the board; the sequence then goes on.
    virtual bool FlagSkip() const { return true; }
};

class EventLoginBonusBoards {
public:
    virtual ~EventLoginBonusBoards() = default;
    /// The board of one granted event bonus, made in the scene at once.
    virtual std::unique_ptr<LoginBonusEvent> Create(const SaveLoginBonusEvent& /*bonus*/) {
        return std::make_unique<LoginBonusEvent>();
    }
};

/// nullptr restores the default; the boards must outlive their registration.
inline void SetEventLoginBonusBoards(EventLoginBonusBoards* boards) { SeamRegistration<EventLoginBonusBoards>::Set(boards); }
inline EventLoginBonusBoards& GetEventLoginBonusBoards() { return SeamRegistration<EventLoginBonusBoards>::Get(); }
