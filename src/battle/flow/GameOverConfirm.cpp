/*
 * Hides the text that does not fit the type and wires OK to the end action. Setup stores both
 * before Appear, because Start reads the type. The action is looked up at the tap, through a
 * reference that is empty once the popup is gone.
 */
#include "battle/flow/GameOverConfirm.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"

void GameOverConfirm::Setup(Type type, std::function<void()> end) {
    m_type = type;
    m_end = std::move(end);
    Appear();
}

void GameOverConfirm::Start() {
    PopupBase::Start();
    engine::Object& root = GetObject();
    const char* hidden = m_type == Type::Continue_CanNot ? ContinueZeroTextName : ContinueCanNotTextName;
    if (engine::Object* text = root.FindDescendant(hidden)) text->SetActive(false);
    engine::Object* ok = root.FindDescendant(OkButtonName);
    if (auto* button = ok ? ok->GetComponent<engine::Button>() : nullptr) {
        button->OnClick().Add([self = engine::Ref<GameOverConfirm>(this)] {
            if (self && self->m_end) self->m_end();
        });
    }
}
