#pragma once
// The login terms already reported to the server since the last login.

#include "net/DateTime.h"
#include "state/LoginTerm.h"

#include <vector>

class SaveLoginTermSendLog {
public:
    /// The window of the application time now, by its hour.
    static LoginTerm GetCurrentTerm(DateTime now);
    /// False until a server time is known; then whether the window of now is due and not yet reported.
    bool ShouldSendCurrentTerm(DateTime now) const;
    void Add(LoginTerm term);
    void Clear() { log_.clear(); }
    const std::vector<LoginTerm>& Log() const { return log_; }

private:
    std::vector<LoginTerm> log_;
};
