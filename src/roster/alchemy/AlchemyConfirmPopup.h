#pragma once
// The popup the two alchemy confirmations are: cancel and OK wired when it starts, and the call OK sends,
// whose success the confirmation applies, or the alchemy applies alone once the popup has gone (the
// server has spent the pieces).

#include "engine/Object.h"
#include "engine/Ref.h"
#include "roster/alchemy/AlchemyAnswer.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace net::wire {
struct ResponseData;
}

/// Main thread only.
class AlchemyConfirmPopup : public PopupBase {
public:
    /// Applies a successful answer.
    virtual void onSuccess(const net::wire::ResponseData& data) = 0;

    /// From OK until its call failed; each confirmation says where a success leaves it.
    bool Sending() const { return m_Sending; }
    engine::Object* CancelButton() const { return m_CancelButton.Get(); }
    engine::Object* OkButton() const { return m_OkButton.Get(); }

protected:
    /// The open popup of the kind under the popup root, nullptr for none.
    template <typename Confirm>
    static Confirm* FindOpen();

    /// Cancel closes the popup with its sound unless a call is on its way; OK runs ok. Neither answers
    /// once the popup is closing.
    void WireButtons(std::function<void()> ok);
    /// Sends the call; its success goes to onSuccess, or, once the popup has gone, straight to the alchemy
    /// of the kind with the sent pieces. A failure, which the indicator answers, lets the player try again.
    void Send(std::string_view path, std::string body, AlchemyAnswer::Kind kind, std::vector<int32_t> sentIds);

    bool m_Sending = false;

private:
    engine::Ref<engine::Object> m_CancelButton;
    engine::Ref<engine::Object> m_OkButton;
};

template <typename Confirm>
Confirm* AlchemyConfirmPopup::FindOpen() {
    engine::Object* root = ParentNode();
    if (!root) return nullptr;
    for (auto* popup : root->GetComponentsInChildren<Confirm>())
        if (!popup->IsRunningDisappearEnumeartor()) return popup;
    return nullptr;
}
