#pragma once
// The login procedure as the title and the registration start it. Until the login registers itself,
// starting it does nothing.

#include "state/SeamRegistration.h"

class LoginProcedure {
public:
    virtual ~LoginProcedure() = default;
    virtual void Start() {}
};

/// nullptr restores the default; the procedure must outlive its registration.
inline void SetLoginProcedure(LoginProcedure* login) { SeamRegistration<LoginProcedure>::Set(login); }
inline LoginProcedure& GetLoginProcedure() { return SeamRegistration<LoginProcedure>::Get(); }
