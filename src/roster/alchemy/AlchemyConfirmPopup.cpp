/*
 * Gives the confirmations their button handling and their request. WireButtons connects cancel and
 * ok, and Send passes the request to a network indicator whose callbacks may run after the popup
 * has gone. m_Sending links the two: it is raised before the request and blocks cancel until a
 * failure or an empty answer lowers it again.
 */
#include "roster/alchemy/AlchemyConfirmPopup.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "net/ResponseData.h"
#include "net/request/NetworkIndicator.h"
#include "roster/alchemy/AlchemyConfirmParts.h"

#include <utility>

void AlchemyConfirmPopup::WireButtons(std::function<void()> ok) {
    const engine::Object& root = GetObject();
    const engine::Ref<AlchemyConfirmPopup> self = this;
    if (engine::Button* cancel = alchemy_confirm::ChildButton(root, alchemy_confirm::CancelButtonName)) {
        m_CancelButton = &cancel->GetObject();
        cancel->OnClick().Add([self] {
            // Cancel is ignored while a request is under way, as the server may already be
            // spending the pieces, and while the popup is disappearing, so that Disappear is not
            // started twice.
            if (!self || self->m_Sending || self->IsRunningDisappearEnumeartor()) return;
            self->Disappear();
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_popup_close");
        });
    }
    if (engine::Button* button = alchemy_confirm::ChildButton(root, alchemy_confirm::OkButtonName)) {
        m_OkButton = &button->GetObject();
        // ok belongs to the popup: it runs only while self is there.
        button->OnClick().Add([self, ok = std::move(ok)] {
            if (self && !self->IsRunningDisappearEnumeartor()) ok();
        });
    }
}

// The kind and the ids are handed over in full, not read from the popup later, because the answer
// has to be applied even if the popup no longer exists by then.
void AlchemyConfirmPopup::Send(std::string_view path, std::string body, AlchemyAnswer::Kind kind,
                               std::vector<int32_t> sentIds) {
    m_Sending = true;
    auto indicator = NetworkIndicator::Create(path, std::move(body));
    const engine::Ref<AlchemyConfirmPopup> self = this;
    indicator->SetSuccessAction([self, kind, sent = std::move(sentIds)](NetworkIndicator& done) {
        AlchemyConfirmPopup* popup = self.Get();
        // A success without data leaves nothing to apply, so it is treated like a failure: cancel
        // works again and the selection is kept.
        if (!done.ReceivedData()) {
            if (popup) popup->m_Sending = false;
            return;
        }
        // A living popup handles the answer through its own onSuccess. Otherwise the shared
        // Succeed runs with the captured kind and ids, so the saved data still follows what the
        // server did.
        if (popup)
            popup->onSuccess(*done.ReceivedData());
        else
            alchemy_confirm::Succeed(kind, sent, *done.ReceivedData());
    });
    // The indicator's own reactions answer a failure; the popup stays and lets the player try again.
    indicator->SetErrorAction([self](NetworkIndicator&) {
        if (AlchemyConfirmPopup* popup = self.Get()) popup->m_Sending = false;
    });
    indicator->Appear();
}
