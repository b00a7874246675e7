/*
 * Presents the treasure hunt's featured character in two stages: the popup keeps the reward row,
 * and once it has appeared it builds a page under its own node and passes the row on. The page
 * looks the reward id up in the master data and, if found, builds a character at maximum level.
 * That one character feeds the three stat labels and the detail popup, and its absence empties or
 * disables them all.
 */
#include "gacha/TreasureHuntHowToPopUp.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "gacha/Gacha.h"
#include "gacha/TreasureHuntHolding.h"
#include "state/possession/SaveCharacter.h"
#include "ui/DetailPopups.h"

#include <string>
#include <utility>

namespace {

constexpr const char* PageContent = "Ref_Scroll View/Ref_Viewport/Ref_Content/";

// The prefix already ends in a slash, so inner must not start with one: "Notes/NotesPriodText"
// gives "Ref_Scroll View/Ref_Viewport/Ref_Content/Notes/NotesPriodText".
std::string ContentPath(const char* inner) { return std::string(PageContent) + inner; }

// Does nothing for an empty node or one without a Text component, so callers need not check their
// nodes.
void SetLabel(const engine::Ref<engine::Object>& node, const std::string& text) {
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

TreasureHuntHowToPopUp_NodeGroup::TreasureHuntHowToPopUp_NodeGroup(const engine::Object& root)
    : CloseButton(root.Find("Ref_PopFrame/Ref_CloseButton")), PagePosition(root.Find("Ref_PopFrame/Ref_PagePosition")) {}

// The row is only stored here; it has to be in place before the popup appears, because
// OnAfterAppear hands it to the page.
TreasureHuntHowToPopUp* TreasureHuntHowToPopUp::Create(std::optional<TreasuresItemList> trasureChara) {
    auto* popup = CreateView<TreasureHuntHowToPopUp>(BundlePath, TemplatePath);
    if (popup) popup->m_TrasureCharactor = std::move(trasureChara);
    return popup;
}

void TreasureHuntHowToPopUp::SetUp() {
    PopupBase::SetUp();
    m_NodeGroup = TreasureHuntHowToPopUp_NodeGroup(GetObject());
}

TreasureHuntHowToPage* TreasureHuntHowToPopUp::Page() const { return page_.Get(); }

void TreasureHuntHowToPopUp::OnAfterAppear() {
    // Keeps a repeated call from stacking a second page. If creation failed, page_ is still empty
    // and the next call tries again.
    if (page_) return;
    // The row is copied, not moved, so the popup still holds it for such a later attempt.
    if (auto* page = TreasureHuntHowToPage::Create(m_NodeGroup.PagePosition.Get(), m_TrasureCharactor)) {
        page_ = engine::Ref<TreasureHuntHowToPage>(page);
        page->Appear();
    }
}

std::optional<InputListenerClass> TreasureHuntHowToPopUp::InputListenerType() const {
    return InputListenerClass::Of<TreasureHuntHowToPopUp_InputListener>();
}

void TreasureHuntHowToPopUp_InputListener::SetUp() {
    const engine::Ref<TreasureHuntHowToPopUp> popup = GetComponent<TreasureHuntHowToPopUp>();
    if (!popup) return;
    if (engine::Object* node = popup->NodeGroup().CloseButton.Get())
        if (auto* button = node->GetComponent<engine::Button>()) AddClickListener(*button, [popup] {
                if (popup) popup->Disappear();
            });
    // Unlike the close button, the back button closes the popup only while IsNeareset holds.
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}

// CharacterStatus is the block that is shown or hidden as a whole, while Character_Status holds
// the three labels inside it.
TreasureHuntHowToPage_NodeGroup::TreasureHuntHowToPage_NodeGroup(const engine::Object& root)
    : TreasureCharactor(root.Find(ContentPath("Ref_TreasureCharactor"))),
      StatusButton(root.Find(ContentPath("Ref_Button_Status"))),
      CharacterStatus(root.Find(ContentPath("Ref_Character_Status"))),
      Character_Status{engine::Ref<engine::Object>(root.Find(ContentPath("Ref_Character_Status/Text_HP"))),
                       engine::Ref<engine::Object>(root.Find(ContentPath("Ref_Character_Status/Text_ATK"))),
                       engine::Ref<engine::Object>(root.Find(ContentPath("Ref_Character_Status/Text_DEF")))},
      NotesPriodText(root.Find(ContentPath("Notes/NotesPriodText"))) {}

TreasureHuntHowToPage* TreasureHuntHowToPage::Create(engine::Object* parent, std::optional<TreasuresItemList> trasureChara) {
    auto* page = CreateView<TreasureHuntHowToPage>(BundlePath, TemplatePath, parent);
    // Filling comes after CreateView because Fill writes into the nodes that SetUp resolves.
    if (page) page->Fill(std::move(trasureChara));
    return page;
}

void TreasureHuntHowToPage::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = TreasureHuntHowToPage_NodeGroup(GetObject());
}

// Everything here hangs on master: it stays null both without a reward row and when the row's id
// is not in the master list, and only the second case is logged. The old character is dropped
// first, so filling again without a match cannot leave the previous one's stats behind.
void TreasureHuntHowToPage::Fill(std::optional<TreasuresItemList> trasureChara) {
    m_TreasureCharactor = std::move(trasureChara);
    m_rewardCharacter.reset();
    std::shared_ptr<const MasterChara> master;
    if (m_TreasureCharactor) {
        const auto found = MasterData::charaList().find(m_TreasureCharactor->RewardId);
        if (found != MasterData::charaList().end()) master = found->second;
        else
            engine::Log(engine::LogLevel::Warning,
                        "treasure hunt: the featured character " + std::to_string(m_TreasureCharactor->RewardId) +
                            " has no master row");
    }
    // A campaign without a character reward has no one to present: no picture and no stats.
    if (engine::Object* picture = m_NodeGroup.TreasureCharactor.Get()) {
        picture->SetActive(master != nullptr);
        // The picture node is switched on or off even if it has no Image; the sprite is requested
        // only when there is a master row to take the resource id from.
        if (auto* image = picture->GetComponent<engine::Image>(); image && master)
            AssetBundleCache::SetThumSprite1024x1024(*image, master->GetResourceId(), *this);
    }
    if (master) {
        // The id is applied first and the level raised after it; the stats are read only once both
        // are done.
        m_rewardCharacter = std::make_shared<SaveCharacter>();
        m_rewardCharacter->ApplyNotPossessionCharaParam(master->id());
        m_rewardCharacter->SetMaxLv();
    }
    if (engine::Object* status = m_NodeGroup.CharacterStatus.Get()) status->SetActive(master != nullptr);
    if (engine::Object* button = m_NodeGroup.StatusButton.Get()) button->SetActive(master != nullptr);
    // Has to follow the block above, since it reads m_rewardCharacter; with none it clears the
    // labels.
    SetRewardCharacterStatus();
    SetPriodText();
}

void TreasureHuntHowToPage::SetRewardCharacterStatus() {
    // Tells a missing character from a stat of zero: hp 1200 gives "1200", hp 0 gives "0", no
    // character gives an empty string. The 0 passed below without a character is therefore never
    // shown; it only avoids reading through a null pointer.
    const auto text = [this](int32_t value) { return m_rewardCharacter ? std::to_string(value) : std::string(); };
    SetLabel(m_NodeGroup.Character_Status.HP, text(m_rewardCharacter ? m_rewardCharacter->hp : 0));
    SetLabel(m_NodeGroup.Character_Status.ATK, text(m_rewardCharacter ? m_rewardCharacter->attack : 0));
    SetLabel(m_NodeGroup.Character_Status.DEF, text(m_rewardCharacter ? m_rewardCharacter->defense : 0));
}

void TreasureHuntHowToPage::SetPriodText() {
    SetLabel(m_NodeGroup.NotesPriodText, TreasureHuntPeriod::NoteText(TreasureHuntPeriod::Start(), TreasureHuntPeriod::End()));
}

void TreasureHuntHowToPage::StatusPopUp() {
    // Covers direct callers; the button itself is inactive without a character.
    if (!m_rewardCharacter) return;
    GetDetailPopups().CharacterDetail(m_rewardCharacter, false, [] {
        // The scene is looked up when the callback runs, not when the popup opens, and the flag is
        // skipped if there is no scene by then.
        if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = true;
    });
}

std::optional<InputListenerClass> TreasureHuntHowToPage::InputListenerType() const {
    return InputListenerClass::Of<TreasureHuntHowToPage_InputListener>();
}

// The click is registered whether or not there is a character, as Fill controls the button by its
// active state. The back button is left to the popup's own listener.
void TreasureHuntHowToPage_InputListener::SetUp() {
    const engine::Ref<TreasureHuntHowToPage> page = GetComponent<TreasureHuntHowToPage>();
    if (!page) return;
    if (engine::Object* node = page->NodeGroup().StatusButton.Get())
        if (auto* button = node->GetComponent<engine::Button>()) AddClickListener(*button, [page] {
                if (page) page->StatusPopUp();
            });
}
