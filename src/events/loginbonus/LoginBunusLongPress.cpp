/*
 * Runs the stored action for a touch, if one is set.
 */
#include "events/loginbonus/LoginBunusLongPress.h"

void LoginBunusLongPress::OnClick() {
    if (m_ClickAction) m_ClickAction();
}

void LoginBunusLongPress::OnLongPress() {
    if (m_LongPressAction) m_LongPressAction();
}
