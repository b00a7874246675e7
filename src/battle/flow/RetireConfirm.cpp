/*
 * Builds the pause menu's retire confirmation and writes the collected bag and box counts into it.
 * SetUp finds the two texts, and Create then fills them through WriteDropCounts, which the
 * continue popup's confirmation uses too.
 */
#include "battle/flow/RetireConfirm.h"

#include "battle/flow/RetireConfirmInputListener.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <string>

RetireConfirm* RetireConfirm::Create() {
    RetireConfirm* confirm = CreateView<RetireConfirm>(BundlePath, TemplatePath);
    if (!confirm) return nullptr;
    // The references are filled by SetUp; the counts are a snapshot taken now and do not follow
    // later drops.
    WriteDropCounts(confirm->bagNum_.Get(), confirm->boxNum_.Get());
    confirm->SetBackCoverVisible(false);
    return confirm;
}

void RetireConfirm::WriteDropCounts(engine::Object* bagNum, engine::Object* boxNum) {
    const TemporaryBattleData& record = TemporaryData::BattleData();
    // A null node or one without a Text is passed over, so one missing text does not keep the
    // other from being written.
    const auto write = [](engine::Object* node, int32_t count) {
        if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(std::to_string(count));
    };
    write(bagNum, record.GetDropItemBagCount());
    write(boxNum, record.GetDropItemBoxCount());
}

std::optional<InputListenerClass> RetireConfirm::InputListenerType() const {
    return InputListenerClass::Of<RetireConfirmInputListener>();
}

void RetireConfirm::SetUp() {
    PopupBase::SetUp();
    bagNum_ = GetObject().Find(BagNumPath);
    boxNum_ = GetObject().Find(BoxNumPath);
}
