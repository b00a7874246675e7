/*
 * Builds, opens and closes the menu overlay. Create instantiates the template and binds its nodes,
 * but the areas are made anew by OpenAreas at each opening and leave through Disappear in Close;
 * whether the menu is open is read from the references to them, not from a flag. OnHomeScene
 * decides on the left area, the character change block and the dimming board. After the areas,
 * AppealIcon looks for a shop pack on sale and hands its text to TemporaryData and to an icon.
 */
#include "home/MainMenu.h"

#include "content/AssetBundleCache.h"
#include "content/MasterAppealIcon.h"
#include "content/MasterData.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuHeader.h"
#include "home/MainMenuLeftArea.h"
#include "home/MainMenuNodes.h"
#include "home/MainMenuRightArea.h"
#include "home/MainMenuSwitch.h"
#include "home/MainMenu_InputListener.h"
#include "home/ShopPackQueries.h"
#include "shell/ApplicationTime.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace {

/// The animation of the character change block to its state, unless it is in it already.
void PlayChangeState(const engine::Ref<engine::Object>& block, const char* state) {
    engine::Object* object = block.Get();
    engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (animator && !animator->IsName(state)) animator->Play(state, 0, 0.0f);
}

// Cuts at each underscore and keeps empty pieces: "12__7" gives "12", "" and "7", and an empty
// param gives one empty piece. The pieces are views into param's characters, so that text must
// outlive them.
std::vector<std::string_view> SplitParam(std::string_view param) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = param.find('_', start);
        pieces.push_back(param.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

/// The shop ids the pieces name; a piece that is no decimal integer is a master-data error, logged and skipped.
std::vector<int32_t> ShopIds(const MasterAppealIcon& row) {
    std::vector<int32_t> ids;
    for (std::string_view piece : SplitParam(row.param())) {
        if (piece.empty()) continue;
        int32_t id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // Both tests are needed: "12a" parses as 12 but stops before the end, and "3000000000" is
        // read to the end but does not fit int32_t. from_chars also refuses a leading plus or
        // blank, while a minus passes.
        if (error == std::errc() && end == piece.data() + piece.size()) ids.push_back(id);
        else
            engine::Log(engine::LogLevel::Warning, "appeal icon " + std::to_string(row.id()) + ": '" + std::string(piece) +
                                                       "' of its param is no shop id");
    }
    return ids;
}

std::string WithLineBreaks(std::string text) {
    // The search goes on just behind the inserted newline: in "A<br>B<br>C" the first tag is
    // replaced at 1 and the next is found at 3. Only this exact spelling is replaced, so "<br/>"
    // stays in the text.
    for (std::size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1))
        text.replace(at, 4, "\n");
    return text;
}

}  // namespace

MainMenu_NodeGroup::MainMenu_NodeGroup(const engine::Object& root)
    : BlackBoard(root.Find("Ref_BlackBoard")),
      HeaderPosition(root.Find("Ref_HeaderPosition")),
      FooterPosition(root.Find("Ref_FooterPosition")),
      LeftAreaPosition(root.Find("Ref_LeftAreaPosition")),
      RightAreaPosition(root.Find("Ref_RightAreaPosition")),
      MenuButton(root.Find("Ref_MenuButton")),
      CharaChange(root.Find("Ref_Change")),
      CharacterChangeIcon(root.Find("Ref_Change/CharaChangeIcon")),
      CharacterChangeButton(root.Find("Ref_Change/CharaChangeIcon/Button")) {}

MainMenu* MainMenu::Create(engine::Object* parent) {
    MainMenu* menu = CreateView<MainMenu>(BundlePath, TemplatePath, parent);
    if (!menu) return nullptr;
    menu->GetObject().SetName(ObjectName);
    menu->m_NodeGroup = MainMenu_NodeGroup(menu->GetObject());
    SetNodeActive(menu->m_NodeGroup.BlackBoard, false);
    SetNodeActive(menu->m_NodeGroup.CharaChange, false);
    return menu;
}

// The left area counts only on the home scene, since CreateChildren makes it only there. While the
// out-animations run this stays true, so Open and OpenImmediately return without making a second
// set.
bool MainMenu::IsOpen() const {
    const bool common = m_Header && m_Footer && m_RightArea;
    return OnHomeScene() ? common && m_LeftArea : common;
}

void MainMenu::Open() {
    // Comes before the open check; AppealIcon sets the text again only when the menu really opens
    // and a pack is on sale.
    TemporaryData::ShopAppealText().clear();
    if (IsOpen()) return;
    OpenAreas(false);
    GetObject().SetLocalScale(engine::Vector3::One());
    AppealIcon();
}

void MainMenu::OpenImmediately() {
    if (IsOpen()) return;
    OpenAreas(true);
    AppealIcon();
}

void MainMenu::OpenAreas(bool immediately) {
    // Has to come first, as the calls below skip null areas; it also activates the character
    // change block before its "In" state is played.
    CreateChildren();
    const auto appear = [immediately](ViewBase* area) {
        if (!area) return;
        if (immediately) area->AppearImmediately();
        else area->Appear();
    };
    appear(m_Header.Get());
    appear(m_Footer.Get());
    if (OnHomeScene()) {
        appear(m_LeftArea.Get());
        PlayChangeState(m_NodeGroup.CharaChange, "In");
    }
    appear(m_RightArea.Get());
}

void MainMenu::CreateChildren() {
    const bool home = OnHomeScene();
    // Made under their positions, so that their anchors place them in the positions' rectangles.
    m_Header = MainMenuHeader::Create(m_NodeGroup.HeaderPosition.Get());
    m_Footer = MainMenuFooter::Create(m_NodeGroup.FooterPosition.Get());
    if (home) m_LeftArea = MainMenuLeftArea::Create(m_NodeGroup.LeftAreaPosition.Get());
    m_RightArea = MainMenuRightArea::Create(m_NodeGroup.RightAreaPosition.Get());
    SetNodeActive(home ? m_NodeGroup.CharaChange : m_NodeGroup.BlackBoard, true);
}

void MainMenu::Close() {
    if (!IsOpen()) return;
    CloseAppier();
    // The casts give the list one element type, as the four views are of different classes. The
    // left area can be null, hence the check.
    for (ViewBase* area : {static_cast<ViewBase*>(m_Header.Get()), static_cast<ViewBase*>(m_Footer.Get()),
                           static_cast<ViewBase*>(m_LeftArea.Get()), static_cast<ViewBase*>(m_RightArea.Get())})
        if (area) area->Disappear();
    SetNodeActive(m_NodeGroup.BlackBoard, false);
    if (OnHomeScene()) PlayChangeState(m_NodeGroup.CharaChange, "Out");
}

void MainMenu::CloseAppier() {
    for (const engine::Ref<engine::Object>& icon : m_appiel)
        if (engine::Object* object = icon.Get())
            if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play("Out", 0, 0.0f);
    m_appiel.clear();
}

// Walks the rows by rising priority number and takes no further row of a display id once one has
// been used. As only SHOP_ID passes the second check, one opening shows at most one icon: that of
// the first row with a pack that is on sale and not sold out.
void MainMenu::AppealIcon() {
    m_appiel.clear();
    std::vector<int32_t> used;
    std::vector<std::shared_ptr<const MasterAppealIcon>> rows = MasterData::appealIcon();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->priority_no() < b->priority_no(); });
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    const ShopPackQueries& shop = GetShopPackQueries();
    for (const auto& row : rows) {
        if (std::find(used.begin(), used.end(), row->display_id()) != used.end()) continue;
        if (row->display_id() != SHOP_ID) continue;
        const std::vector<int32_t> shopIds = ShopIds(*row);
        for (const auto& pack : MasterData::virtualMoneyShopPack()) {
            if (std::find(shopIds.begin(), shopIds.end(), pack->shop_id()) == shopIds.end()) continue;
            const int32_t remain = shop.GetPackRemainCount(*pack);
            // The sale window includes its start and excludes its end: from 10:00 to 12:00, a pack
            // counts at 10:00 but no longer at 12:00.
            if (!(shop.GetShopPackStartAt(pack->shop_id()) <= now && shop.GetShopPackEndAt(pack->shop_id()) > now))
                continue;
            if (remain == 0) continue;
            TemporaryData::ShopAppealText() = row->text();
            ShowAppealIcon(row->text());
            // Marked as used whether or not the icon could be placed, so a failure brings no try
            // with a later row; the stored text stays as well.
            used.push_back(row->display_id());
            break;
        }
    }
}

bool MainMenu::ShowAppealIcon(const std::string& text) {
    engine::Object* icon = AssetBundleCache::GetInstantiatedTemplate(AppealIconTemplate);
    if (!icon) {
        engine::Log(engine::LogLevel::Warning, std::string("main menu: no appeal icon template ") + AppealIconTemplate);
        return false;
    }
    if (auto* label = icon->Find("Ref_Text") ? icon->Find("Ref_Text")->GetComponent<engine::Text>() : nullptr)
        label->SetText(WithLineBreaks(text));
    engine::Object* anchor = GetObject().FindDescendant(AppealAnchorName);
    if (!anchor) {
        engine::Log(engine::LogLevel::Warning, std::string("main menu: no ") + AppealAnchorName + " to place the appeal icon under");
        // The icon has been instantiated already but has nowhere to go, so it is destroyed here
        // instead of being left behind.
        GetRuntime().Destroy(*icon);
        return false;
    }
    icon->SetParent(anchor, false);
    m_appiel.emplace_back(icon);
    return true;
}

std::optional<InputListenerClass> MainMenu::InputListenerType() const {
    return InputListenerClass::Of<MainMenu_InputListener>();
}
