/*
 * Gives the continue popup's retire confirmation the input listener and count writer of
 * RetireConfirm, so both confirmations behave alike. The count texts are looked up by name when
 * the popup starts.
 */
#include "battle/flow/PopupBattleRetireConfirm.h"

#include "battle/flow/RetireConfirm.h"
#include "battle/flow/RetireConfirmInputListener.h"
#include "engine/Object.h"

std::optional<InputListenerClass> PopupBattleRetireConfirm::InputListenerType() const {
    return InputListenerClass::Of<RetireConfirmInputListener>();
}

void PopupBattleRetireConfirm::Start() {
    PopupBase::Start();
    engine::Object& root = GetObject();
    RetireConfirm::WriteDropCounts(root.FindDescendant(RetireConfirm::BagNumName),
                                   root.FindDescendant(RetireConfirm::BoxNumName));
}
