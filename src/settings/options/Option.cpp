/*
 * Builds the options hub and turns each of its buttons into a change of screen. Apart from the
 * achievements, every handler first calls Disappear() and then creates and shows its screen,
 * passes control to another component, or, for the close button, does nothing more. A popup's
 * Create may return nullptr, in which case the hub still closes and nothing is shown. The hub
 * keeps no reference to what it opens.
 */
#include "settings/options/Option.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "home/friends/FriendList.h"
#include "home/friends/FriendSearch.h"
#include "home/friends/Profile.h"
#include "quest/menus/EpisodeCatalog.h"
#include "settings/datalink/DataLink.h"
#include "settings/options/Agreements.h"
#include "settings/options/Contact.h"
#include "settings/options/Credit.h"
#include "settings/options/Help.h"
#include "settings/options/Option_InputListener.h"
#include "settings/options/SystemSettings.h"
#include "shell/AchievementManager.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneManager.h"
#include "shop/BillingManager.h"
#include "shop/PurchaseHistory.h"

namespace {

// Puts the common window prefix in front of path, so "Ref_Button_Top/Ref_Title" is looked up as
// "Ref_PopUpWindow_Large/Ref_Button_Top/Ref_Title".
engine::Ref<engine::Button> Entry(const engine::Object& root, const char* path) {
    return FindNodeComponent<engine::Button>(root, std::string("Ref_PopUpWindow_Large/") + path);
}

}  // namespace

// The paths must match the template's node names letter for letter, including the spelling
// "Pofile".
Option_NodeGroup::Option_NodeGroup(const engine::Object& root)
    : CloseButton(Entry(root, "Ref_PopUpWindowFrame/Ref_PopUp_Close")),
      ProfileButton(Entry(root, "Ref_Button_Top/Ref_Button_Pofile")),
      FriendListButton(Entry(root, "Ref_Button_Top/Ref_Button_FriendList")),
      FriendSearchButton(Entry(root, "Ref_Button_Top/Ref_Button_FriendSearch")),
      ArchiveButton(Entry(root, "Ref_Button_Top/Ref_Button_Archive")),
      SystemsettingsButton(Entry(root, "Ref_Button_Top/Ref_Button_Systemsettings")),
      DatatransferButton(Entry(root, "Ref_Button_Top/Ref_Button_Datatransfer")),
      HelpButton(Entry(root, "Ref_Button_Top/Ref_Button_Help")),
      ContactButton(Entry(root, "Ref_Button_Top/Ref_Contact")),
      AgreementsButton(Entry(root, "Ref_Button_Top/Ref_Button_Agreements")),
      PurchaseHistoryButton(Entry(root, "Ref_Button_Top/Ref_Button_PurchaseHistory")),
      CreditButton(Entry(root, "Ref_Button_Top/Ref_Button_Credit")),
      AchievementGCButton(Entry(root, "Ref_Button_Top/Ref_Achievement/Ref_GameCenter")),
      AchievementGPGSButton(Entry(root, "Ref_Button_Top/Ref_Achievement/Ref_GPGS")),
      TitleButton(Entry(root, "Ref_Button_Top/Ref_Title")) {}

Option* Option::Create() {
    Option* option = CreateView<Option>(BundlePath, TemplatePath);
    if (!option) return nullptr;
    option->m_NodeGroup = Option_NodeGroup(option->GetObject());
    // Only the Google Play Games achievements are offered.
    if (engine::Button* gameCenter = option->m_NodeGroup.AchievementGCButton.Get())
        gameCenter->GetObject().SetActive(false);
    return option;
}

void Option::OnCloseButton() { Disappear(); }

// OpenType::OptionOpen tells the profile that it was opened from the hub.
void Option::OnProfileButton() {
    Disappear();
    if (Profile* profile = Profile::Create(nullptr, Profile::OpenType::OptionOpen)) profile->Appear();
}

void Option::OnFriendListButton() {
    Disappear();
    if (FriendList* list = FriendList::Create()) list->Appear();
}

void Option::OnFriendSearchButton() {
    Disappear();
    if (FriendSearch* search = FriendSearch::Create()) search->Appear();
}

void Option::OnArchiveButton() {
    Disappear();
    if (EpisodeCatalog* catalog = EpisodeCatalog::Create(EpisodeCatalogForm::ScenarioList, EpisodeCatalogTab::Main))
        catalog->Appear();
}

void Option::OnSystemsettingsButton() {
    Disappear();
    // SystemSettings::Create returns the built object and not the view, so the view is fetched
    // from it before it can appear; Credit is opened the same way.
    if (engine::Object* built = SystemSettings::Create(0))
        if (SystemSettings* settings = built->GetComponent<SystemSettings>()) settings->Appear();
}

// DataLink creates and shows its own view, so there is no result to check here.
void Option::OnDatatransferButton() {
    Disappear();
    DataLink::AppearLinkView();
}

void Option::OnHelpButton() {
    Disappear();
    if (Help* help = Help::Create()) help->Appear();
}

void Option::OnContactButton() {
    Disappear();
    if (Contact* contact = Contact::Create()) contact->Appear();
}

void Option::OnAgreementsButton() {
    Disappear();
    if (Agreements* agreements = Agreements::Create()) agreements->Appear();
}

void Option::OnCreditButton() {
    Disappear();
    if (engine::Object* built = Credit::Create())
        if (Credit* credit = built->GetComponent<Credit>()) credit->Appear();
}

// The popup is created only in the callback, when the billing information has been requested and
// answered. The lambda captures nothing, so it does not depend on the hub, which may be gone by
// then.
void Option::OnPurchaseHistoryButton() {
    Disappear();
    BillingManager::RequestGetBillingInfo([] {
        if (PurchaseHistory* history = PurchaseHistory::Create()) history->Appear();
    });
}

// The one entry that leaves the hub open, since it builds no popup of its own.
void Option::OnAchievementButton() { AchievementManager::Instance().ReportAndShowAchievements(); }

void Option::OnTitleButton() {
    Disappear();
    // Without a scene manager the hub just closes and the scene stays.
    if (Talvane::SceneManager* manager = Talvane::SceneManager::Instance()) manager->NextScene(SceneList::Scene::Title);
}

std::optional<InputListenerClass> Option::InputListenerType() const {
    return InputListenerClass::Of<Option_InputListener>();
}
