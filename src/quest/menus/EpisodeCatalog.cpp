/*
 * Runs the catalog popup, which shows one page at a time below its tabs. Create sets only the
 * title and the tab look; the first page comes from OnAfterAppear, through the same SwitchTab that
 * changes tabs later. SwitchTabEnumerator then takes the old page away, builds the one for the tab
 * and form, and waits for it to appear.
 */
#include "quest/menus/EpisodeCatalog.h"

#include "engine/Object.h"
#include "quest/menus/EpisodeCatalogCharacterPage.h"
#include "quest/menus/EpisodeCatalogEventPage.h"
#include "quest/menus/EpisodeCatalogSectionPage.h"
#include "quest/menus/EpisodeCatalog_InputListener.h"
#include "quest/menus/QuestOptions.h"
#include "shell/PageSwap.h"

#include <array>
#include <string>

namespace {

// The names become parts of node paths, so their spelling must match the template: "Main" leads to
// "Ref_Tab/Ref_Tab_Main/Ref_Tab_Main_On".
constexpr std::array<std::pair<EpisodeCatalogTab, const char*>, 4> EpisodeCatalogTabNames{
    {{EpisodeCatalogTab::Main, "Main"},
     {EpisodeCatalogTab::Chara, "Chara"},
     {EpisodeCatalogTab::Event, "Event"},
     {EpisodeCatalogTab::Extra, "Extra"}}};

void EpisodeCatalogSetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* node = object.Get()) node->SetActive(active);
}

// Event and Extra share a page class and differ only in the call that creates it. The common base
// type lets the switch routine treat all pages alike.
ViewBase* EpisodeCatalogCreatePage(EpisodeCatalogTab tab, EpisodeCatalogForm form) {
    switch (tab) {
        case EpisodeCatalogTab::Main: return EpisodeCatalogSectionPage::Create(form);
        case EpisodeCatalogTab::Chara: return EpisodeCatalogCharacterPage::Create(form);
        case EpisodeCatalogTab::Event: return EpisodeCatalogEventPage::CreateForPeriodEvent(form);
        case EpisodeCatalogTab::Extra: return EpisodeCatalogEventPage::CreateForNoPeriodEvent(form);
    }
    return nullptr;
}

}  // namespace

EpisodeCatalog_NodeGroup::EpisodeCatalog_NodeGroup(const engine::Object& root)
    : CloseButton(root.Find("Ref_Popup_Close")),
      ChallengeableListLabel(root.Find("Ref_TitleLabel_EpisodeCatalog")),
      ScenarioListLabel(root.Find("Ref_TitleLabel_Archive")),
      PagePosition(root.Find("Ref_PagePosition")) {
    for (const auto& [tab, name] : EpisodeCatalogTabNames) {
        const std::string path = std::string("Ref_Tab/Ref_Tab_") + name;
        Tabs[tab] = root.Find(path);
        ActiveTabs[tab] = root.Find(path + "/Ref_Tab_" + name + "_On");
        InactiveTabs[tab] = root.Find(path + "/Ref_Tab_" + name + "_Off");
    }
}

EpisodeCatalog* EpisodeCatalog::Create(EpisodeCatalogForm form, EpisodeCatalogTab tab) {
    EpisodeCatalog* catalog = CreateView<EpisodeCatalog>(BundlePath, TemplatePath);
    if (!catalog) return nullptr;
    catalog->m_NodeGroup = EpisodeCatalog_NodeGroup(catalog->GetObject());
    catalog->m_Form = form;
    catalog->m_Tab = tab;
    // Needs m_Form to be set already, because the tab look depends on the form as well.
    catalog->SetTabLook(tab);
    const bool archive = form == EpisodeCatalogForm::ScenarioList;
    // Only the other form's title is switched off; the wanted one is not switched on here and has
    // to be active in the template.
    EpisodeCatalogSetActive(archive ? catalog->m_NodeGroup.ChallengeableListLabel : catalog->m_NodeGroup.ScenarioListLabel,
                            false);
    return catalog;
}

void EpisodeCatalog::SetTabLook(EpisodeCatalogTab tab) {
    for (const auto& [each, name] : EpisodeCatalogTabNames) {
        EpisodeCatalogSetActive(m_NodeGroup.ActiveTabs[each], each == tab);
        EpisodeCatalogSetActive(m_NodeGroup.InactiveTabs[each], each != tab);
    }
    // The archive offers no Extra tab, so the whole tab node goes, with both of its looks.
    if (m_Form == EpisodeCatalogForm::ScenarioList) EpisodeCatalogSetActive(m_NodeGroup.Tabs[EpisodeCatalogTab::Extra], false);
}

void EpisodeCatalog::SwitchTab(EpisodeCatalogTab tab) {
    // A request during a running switch is dropped, not queued; m_Tab and the tab look stay with
    // the page that is on its way.
    if (IsSwitchingTab()) return;
    m_Tab = tab;
    SetTabLook(tab);
    m_SwitchTabEnumerator = StartEnumerator(SwitchTabEnumerator(tab));
}

engine::Routine EpisodeCatalog::SwitchTabEnumerator(EpisodeCatalogTab tab) {
    engine::Object* position = m_NodeGroup.PagePosition.Get();
    // Awaited before the new page is attached, so that the lookup below the page position finds a
    // single page next time. When there is none yet, nullptr is passed.
    co_await DisappearAndDetach(position ? position->GetComponentInChildren<ViewBase>() : nullptr);
    ViewBase* page = EpisodeCatalogCreatePage(tab, m_Form);
    // The tab is already marked at this point; without a page the position stays empty until
    // another switch.
    if (!page) co_return;
    page->GetObject().SetParent(m_NodeGroup.PagePosition.Get(), false);
    co_await AppearAndWait(page);
}

void EpisodeCatalog::OnCloseButtonClick() {
    Disappear();
    // Only the archive form leads back to the option view; the challengeable list just closes.
    if (m_Form != EpisodeCatalogForm::ScenarioList) return;
    if (ViewBase* option = GetQuestOptions().CreateOption()) option->Appear();
}

void EpisodeCatalog::OnAfterAppear() { SwitchTab(m_Tab); }

std::optional<InputListenerClass> EpisodeCatalog::InputListenerType() const {
    return InputListenerClass::Of<EpisodeCatalog_InputListener>();
}
