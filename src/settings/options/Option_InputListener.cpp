/*
 * Ties each button of the options popup to one of its member functions through a single table, and
 * the Android back key to its close handler. Nodes the template does not have are skipped.
 */
#include "settings/options/Option_InputListener.h"

#include "engine/Button.h"
#include "settings/options/Option.h"

void Option_InputListener::SetUp() {
    const engine::Ref<Option> option = GetComponent<Option>();
    if (!option) return;
    const Option_NodeGroup& nodes = option->NodeGroup();
    // The two achievement buttons share one handler. The table points into the popup's node group
    // and is used only during this call.
    const std::pair<const engine::Ref<engine::Button>*, void (Option::*)()> entries[] = {
        {&nodes.CloseButton, &Option::OnCloseButton},
        {&nodes.ProfileButton, &Option::OnProfileButton},
        {&nodes.FriendListButton, &Option::OnFriendListButton},
        {&nodes.FriendSearchButton, &Option::OnFriendSearchButton},
        {&nodes.ArchiveButton, &Option::OnArchiveButton},
        {&nodes.SystemsettingsButton, &Option::OnSystemsettingsButton},
        {&nodes.DatatransferButton, &Option::OnDatatransferButton},
        {&nodes.HelpButton, &Option::OnHelpButton},
        {&nodes.ContactButton, &Option::OnContactButton},
        {&nodes.AgreementsButton, &Option::OnAgreementsButton},
        {&nodes.CreditButton, &Option::OnCreditButton},
        {&nodes.PurchaseHistoryButton, &Option::OnPurchaseHistoryButton},
        {&nodes.AchievementGCButton, &Option::OnAchievementButton},
        {&nodes.AchievementGPGSButton, &Option::OnAchievementButton},
        {&nodes.TitleButton, &Option::OnTitleButton},
    };
    // The handler is copied into the lambda by name because C++17 cannot capture a structured
    // binding directly; the popup is checked again at each click.
    for (const auto& [button, handler] : entries)
        if (engine::Button* target = button->Get())
            AddClickListener(*target, [option, onClick = handler] {
                if (option) (option.Get()->*onClick)();
            });
    AddAndroidBackButtonListener([option] {
        if (option && option->IsNeareset()) option->OnCloseButton();
    });
}
