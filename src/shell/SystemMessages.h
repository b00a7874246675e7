#pragma once
// The rows of the system-message table as the message window reads them, which the master data
// owns. Until the master data registers its table at start-up, no message is found.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <optional>
#include <string>

struct SystemMessageText {
    std::string text1;
    std::string text2;
    std::string text3;
    /// Non-zero when the player turns the pages by touch.
    int32_t cursorActive = 0;
};

class SystemMessages {
public:
    virtual ~SystemMessages() = default;
    /// The first row, in table order, whose messageId is messageId.
    virtual std::optional<SystemMessageText> Find(int32_t /*messageId*/) const { return std::nullopt; }
};

/// nullptr restores the default; the table must outlive its registration.
inline void SetSystemMessages(const SystemMessages* messages) { SeamRegistration<const SystemMessages>::Set(messages); }
inline const SystemMessages& GetSystemMessages() { return SeamRegistration<const SystemMessages>::Get(); }
