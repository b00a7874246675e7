#pragma once
// The product handed to the platform purchase: its id and the payload the game server registered.

#include "sdk/billing/StringDictionary.h"

#include <string>
#include <string_view>

namespace Tessera::Billing {

class PrePurchaseProduct {
public:
    const std::string& Id() const { return id_; }
    /// Also marks the id as set.
    void SetId(std::string id);
    const std::string& Payload() const { return payload_; }
    /// Also marks the payload as set.
    void SetPayload(std::string payload);

    /// Each value that was set and is not empty, under its key.
    StringDictionary ToDictionary(std::string_view idKey, std::string_view payloadKey) const;

private:
    std::string id_;
    std::string payload_;
    bool hasId_ = false;
    bool hasPayload_ = false;
};

}  // namespace Tessera::Billing
