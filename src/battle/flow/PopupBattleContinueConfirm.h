#pragma once
// The popup after a wipe-out that offers a continue, paid with a potion or with gems, or a retire.
// The continue is one "quest/continue" per popup: once sent, the popup sends no other, even after a
// failure, while retiring stays open.

#include "net/QuestRecords.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace net::wire {
struct ResponseData;
}  // namespace net::wire

class PopupBattleContinueConfirm final : public PopupBase {
public:
    using Action = std::function<void()>;

    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ContinueConfirm";
    static constexpr const char* TemplatePath = "ContinueConfirm.prefab";
    static constexpr const char* GemPurchaseBundlePath = "Download/UiPopup/Pack_ContinueGemPurchaseConfirm";
    static constexpr const char* GemButtonTextPath =
        "Ref_ContinueMenu/Node_Ref_YesUseJem/Ref_YesUseJem/Ref_button_text";
    static constexpr const char* ContinueNumOnName = "Ref_Text_ContinueNumOn";
    static constexpr const char* ContinueNumFreeName = "Ref_Text_ContinueNumFree";
    static constexpr const char* NoButtonName = "Ref_NoButton";
    static constexpr const char* CloseButtonName = "Ref_CloseButton";
    static constexpr const char* GemButtonName = "Ref_YesUseJem";
    static constexpr const char* PotionButtonName = "Ref_YesUsePortion";
    static constexpr const char* GemNodeName = "Node_Ref_YesUseJem";
    static constexpr const char* PotionNodeName = "Node_Ref_YesUsePortion";
    static constexpr const char* CountTextName = "Ref_text_num";
    static constexpr const char* PriceConstant = "CONTINUE_GEM";
    static constexpr const char* PricePlaceholder = "<CONTINUE_GEM>";
    static constexpr const char* PotionPlaceholder = "<potion>";
    static constexpr const char* GemPlaceholder = "<gem_all>";
    static constexpr int32_t PotionItemId = 5;
    static constexpr int32_t PotionWay = 1;
    static constexpr int32_t GemWay = 3;
    static constexpr engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1};

    /// Stores the continue action (run after a successful continue) and the retire action, and shows
    /// the popup.
    void Setup(Action yesAction, Action noAction);
    /// Sends the continue unless this popup has sent one already.
    void Request(const net::wire::QuestContinueRequest& body);
    /// The gem count text again, from the gems held now.
    void Refresh();
    /// Fades out under the retire confirmation until it closes.
    void OpenRetireConfirm();

    /// The held item row and the gem balances a continue's answer carries; a record whose numbers do
    /// not read leaves its balance as it was, logged.
    static void AdoptBalances(const net::wire::ResponseData& answer);

protected:
    /// Counts, texts and buttons.
    void Start() override;

private:
    /// The price's continue, or the gem shop's offer when the gems held fall short.
    void ContinueWithGems(int32_t price);
    void OnContinued(const net::wire::ResponseData& answer);

    bool m_Request = false;
    std::string gemText;
    Action m_YesButtonAction;
    // The confirmation's yes reaches the battle's give-up by itself; kept as the battle handed it over.
    Action m_NoButtonAction;
};
