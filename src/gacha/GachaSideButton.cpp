/*
 * Drives one side button that selects a gacha group and shows how many draws the group has left.
 * Setup must run first: it stores the group number and the label's original text, from which
 * Update rebuilds the label. A tap passes the group to GachaBuyBottunGroup and moves the cursor.
 */
#include "gacha/GachaSideButton.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaCatalogue.h"
#include "shell/ViewNodeLookup.h"
#include "shop/ShopTexts.h"
#include "state/session/TemporaryData.h"

#include <string>

void GachaSideButton::Setup(bool isActiveGacha, int32_t no) {
    GachaGroupNo = no;
    engine::Object* cursor = GetObject().Find(CursorName);
    if (isActiveGacha) {
        Choose(cursor);
        if (GachaBuyBottunGroup* group = GachaBuyBottunGroup::Instance()) group->ChangeGachaParentNo(no, false);
    } else if (cursor) {
        cursor->SetActive(false);
    }
    // Kept because Update overwrites the label, and the "{n}" placeholder with it.
    if (const auto* label = FindNodeComponent<engine::Text>(GetObject(), LimitTextPath))
        m_ButtonBaseText = label->GetText();
}

void GachaSideButton::Start() {
    engine::Button* button = FindNodeComponent<engine::Button>(GetObject(), ButtonName);
    if (!button) return;
    const engine::Ref<GachaSideButton> self(this);
    button->OnClick().Add([self] {
        if (self) self->OnTap();
    });
}

void GachaSideButton::OnTap() {
    GachaBuyBottunGroup* group = GachaBuyBottunGroup::Instance();
    // Tapping the group already selected does nothing, not even a sound.
    if (group && group->CurrentGroupId() == GachaGroupNo) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(TapSe);
    if (group) group->ChangeGachaParentNo(GachaGroupNo, false);
    Choose(GetObject().Find(CursorName));
}

void GachaSideButton::Choose(engine::Object* cursor) {
    // Hiding comes first, so choosing the same cursor again leaves it visible.
    if (engine::Object* previous = cursorImage_.Get()) previous->SetActive(false);
    if (cursor) cursor->SetActive(true);
    cursorImage_ = engine::Ref<engine::Object>(cursor);
}

void GachaSideButton::Update() {
    auto* label = FindNodeComponent<engine::Text>(GetObject(), LimitTextPath);
    if (!label) return;
    const GachaCatalogue catalogue = GachaCatalogue::Held();
    const TemporaryGachaGroup* group = catalogue.GroupById(GachaGroupNo);
    if (!group) return;
    // With 3 draws left, "{n} left" becomes "3 left".
    const std::string text = ShopTexts::ReplaceAll(m_ButtonBaseText, "{n}", std::to_string(catalogue.GroupDrawsLeft(*group)));
    if (text != label->GetText()) label->SetText(text);
}
