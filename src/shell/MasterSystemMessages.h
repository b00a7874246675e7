#pragma once
// The message window's system messages read from the master table "system_message.csv". The client
// registers it at start-up; until the login has read the master tables it finds nothing.

#include "shell/SystemMessages.h"

class MasterSystemMessages final : public SystemMessages {
public:
    std::optional<SystemMessageText> Find(int32_t messageId) const override;
};
