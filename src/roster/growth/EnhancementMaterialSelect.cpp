/*
 * Runs the material selection screen for a character, an element stone or a piece of equipment.
 * SetUp fills the panel from the base held in TemporaryEnhancementData, the page of materials
 * comes in once the scene has appeared, and Update renews the preview each frame from the chosen
 * ids. After an enhancement ChangeInfo compares the base with the copy in SaveData, shows the
 * rises and sets the result flags. m_EnhancementExec links the two: while it is set, the frame
 * update leaves that result on screen until a material is chosen again.
 */
#include "roster/growth/EnhancementMaterialSelect.h"

#include "content/MasterChara.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/growth/EnhancementAnimation.h"
#include "roster/growth/EnhancementConfirm.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "roster/growth/EnhancementMaterialSelect_InputListener.h"
#include "shell/PageSwap.h"
#include "shell/scenes/SceneManager.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SceneCanvases.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum205x500.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using Flow = EnhancementTopItem;
using Nodes = EnhancementMaterialSelect_NodeGroup;

constexpr engine::Color RiseGreen{0.082f, 0.988f, 0.333f, 1};
// As a multiplier white leaves the text in its own colour, which undoes an earlier green.
constexpr engine::Color PlainWhite{1, 1, 1, 1};

void SetButton(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* target = button.Get()) target->SetInteractable(interactable);
}

/// Shows the icon of the 1-based value, hiding the others; a value outside shows none.
template <std::size_t N>
void ShowOne(const IconNodes<N>& icons, int32_t value) {
    // Enum values cast for this call have to start at 1: a value of 2 shows icons[1]. The panel
    // fillers pass 0 to clear a whole set.
    for (std::size_t at = 0; at < N; ++at) thumbnail::SetActive(icons[at], static_cast<int32_t>(at) + 1 == value);
}

/// The first count marks shown.
void ShowFirst(const Nodes::Awakenings& marks, int32_t count) {
    // A count of 2 shows marks 0 and 1; 0 or less hides them all, and a count above the array's
    // size shows them all.
    for (std::size_t at = 0; at < marks.size(); ++at) thumbnail::SetActive(marks[at], static_cast<int32_t>(at) < count);
}

void HideChangeAndRise(const StateNodeGroup& row) {
    thumbnail::SetActive(row.Rise, false);
    thumbnail::SetActive(row.Change, false);
}

// The row at rest, with neither preview nor result. The change text is reset although it is
// hidden, so that no number of an earlier preview stays behind in it.
void Plain(const StateNodeGroup& row, int32_t value) {
    thumbnail::SetActive(row.NowValue, true);
    thumbnail::SetText(row.NowValue, std::to_string(value));
    HideChangeAndRise(row);
    thumbnail::SetText(row.ChangeValue, "0");
}

/// A stat row previewing the value after: the value now hidden, the change shown.
void Preview(const StateNodeGroup& row, int32_t now, int32_t after) {
    // The change node shows the resulting value and not the difference, so the present value has
    // to give way: 100 rising to 120 shows a single green 120.
    thumbnail::SetActive(row.NowValue, false);
    thumbnail::SetActive(row.Rise, false);
    thumbnail::SetActive(row.Change, true);
    EnhancementMaterialSelect::SetChangeTextColor(after - now, after, row.ChangeValue);
}

/// The new value, with the rise beside it when it is 1 or more.
void Result(const StateNodeGroup& row, int32_t now, int32_t before) {
    thumbnail::SetActive(row.NowValue, true);
    thumbnail::SetText(row.NowValue, std::to_string(now));
    thumbnail::SetActive(row.Change, false);
    // A value of 120 that was 100 shows 120 with 20 beside it. Equal or lower values show no rise,
    // and the rise text is then left unwritten since it is hidden.
    const int32_t rise = now - before;
    thumbnail::SetActive(row.Rise, rise >= 1);
    if (rise >= 1) thumbnail::SetText(row.RiseValue, std::to_string(rise));
}

/// The level row in preview: the level now stays, the change beside it.
void PreviewLevel(const LevelNodeGroup& level, int32_t now, int32_t after, int32_t afterRequireExp, bool afterMax) {
    thumbnail::SetActive(level.State.NowValue, true);
    thumbnail::SetActive(level.State.Rise, false);
    thumbnail::SetActive(level.State.Change, true);
    EnhancementMaterialSelect::SetChangeTextColor(after - now, after, level.State.ChangeValue);
    // The experience for the next level moves to a text of its own while the preview lasts.
    // LevelNextExpValue is hidden but keeps its number, which PlainLevel relies on.
    thumbnail::SetActive(level.LevelNextExpValue, false);
    thumbnail::SetText(level.ChangeLevelNextExpValue, std::to_string(afterRequireExp));
    thumbnail::SetActive(level.ChangeMaxIcon, afterMax);
}

void PlainLevel(const LevelNodeGroup& level, int32_t now) {
    Plain(level.State, now);
    // The text is shown again without being written: its number comes from the panel fillers or
    // from ChangeInfo, and the preview does not overwrite it.
    thumbnail::SetActive(level.LevelNextExpValue, true);
}

// Counts the shared selection list itself, so the preview and the footer follow a change whichever
// code made it.
int32_t Chosen() { return static_cast<int32_t>(TemporaryEnhancementData::SelectedMaterialIdList().size()); }

std::string SkillLevelText(const SaveEquipment& piece, const MasterEquipment& master) {
    // A maximum below 1 means that the piece has no passive skill to level, so a dash takes the
    // place of the number.
    return master.skill_passive_max_level() < 1 ? "-" : std::to_string(piece.skill_level);
}

}  // namespace

// Tries the fixed path first and then searches below the main canvas. The result is null without a
// runtime or a scene, so callers such as EnhancementEffect::UpdateScene have to test it.
EnhancementMaterialSelect* EnhancementMaterialSelect::Find() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    if (engine::Object* found = runtime->Find(ScenePath))
        if (EnhancementMaterialSelect* scene = found->GetComponent<EnhancementMaterialSelect>()) return scene;
    const engine::Object* canvas = SceneCanvases::MainCanvas();
    return canvas ? canvas->GetComponentInChildren<EnhancementMaterialSelect>() : nullptr;
}

// Other flows have no material list to sort; PageTransitionEnumerator treats the empty result as
// unfiltered.
std::optional<SortingMenuNumber> EnhancementMaterialSelect::MenuOf(EnhancementTopItem flow) {
    switch (flow) {
    case Flow::EnhancementCharacter: return SortingMenuNumber::EnhancementMaterialCharacter;
    case Flow::EnhancementElementStone: return SortingMenuNumber::EnhancementMaterialElementStone;
    case Flow::EnhancementEquipment: return SortingMenuNumber::EnhancementMaterialEquipment;
    default: return std::nullopt;
    }
}

// These strings are storage keys, one for each flow, and have to stay exactly as they are. A
// changed key would no longer find the number stored under it, and the form would fall back to the
// first one. An empty key tells the callers to store nothing.
std::string EnhancementMaterialSelect::GetPlayerCachesKey(EnhancementTopItem flow) {
    switch (flow) {
    case Flow::EnhancementCharacter: return "thum205x115form(scene:enhancement_character_material_select)";
    case Flow::EnhancementElementStone: return "thum205x115form(scene:enhancement_element_stone_materila_select)";
    case Flow::EnhancementEquipment: return "thum205x115form(scene:enhancement_equipment_material_select)";
    default: return {};
    }
}

std::optional<InputListenerClass> EnhancementMaterialSelect::InputListenerType() const {
    return InputListenerClass::Of<EnhancementMaterialSelect_InputListener>();
}

void EnhancementMaterialSelect::SetUp() {
    ViewBase::SetUp();
    // Comes before everything that writes to the screen, since the calls below reach their nodes
    // through this group.
    m_NodeGroup = EnhancementMaterialSelect_NodeGroup(GetObject());
    thumbnail::SetActive(m_NodeGroup.BlackBoard, false);
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    Thum205x500* card = nullptr;
    if (flow == Flow::EnhancementCharacter) {
        if (const auto base = TemporaryEnhancementData::SelectedBaseCharacter()) card = Thum205x500::Create(base);
    } else if (flow == Flow::EnhancementElementStone) {
        if (const auto base = TemporaryEnhancementData::SelectedBaseElementStone()) card = Thum205x500::Create(base);
    } else if (flow == Flow::EnhancementEquipment) {
        if (const auto base = TemporaryEnhancementData::SelectedBaseEquipment()) card = Thum205x500::Create(base);
    }
    // A card without a position to sit in is destroyed, as nothing else here would take it over.
    // Without a card the screen still opens and the lack is just logged.
    if (card && m_NodeGroup.BaseThumPosition) card->GetObject().SetParent(m_NodeGroup.BaseThumPosition.Get(), false);
    else if (card) GetRuntime().Destroy(card->GetObject());
    else engine::Log(engine::LogLevel::Warning, "material selection: no held base of the flow; the card stays empty");
    FillBasePanel();
    thumbnail::SetText(m_NodeGroup.Footer.CostGlint, "0");
    thumbnail::SetText(m_NodeGroup.Footer.PossessGlint, std::to_string(SaveData::GetGlint()));
    thumbnail::SetActive(m_NodeGroup.Footer.ShortageGlint, false);
    // The form has to be known before the first page is made, because PageTransitionEnumerator
    // hands it to the page's Create.
    ReadThum205x115ExtendForm();
    // No result is on show yet, so the frame update may write the resting values.
    m_EnhancementExec = false;
}

void EnhancementMaterialSelect::Start() {
    ViewBase::Start();
    const engine::Ref<EnhancementMaterialSelect> self = this;
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) {
        // The callback can run after this scene is gone, so it captures a Ref and tests it instead
        // of using this directly.
        scenes->FadeFinish([self] {
            if (self) self->Appear();
        });
    } else {
        // Without a scene manager there is no fade to wait for.
        Appear();
    }
}

void EnhancementMaterialSelect::OnAfterAppear() {
    ViewBase::OnAfterAppear();
    // The first page comes in after the scene itself has appeared, so the two transitions do not
    // overlap.
    StartPageTransition();
}

void EnhancementMaterialSelect::Update() {
    ViewBase::Update();
    // The selection is polled each frame, so code that changes it has no need to notify this
    // scene.
    UpdatePreview();
}

// Looks among the direct children on each call instead of keeping a pointer, because every page
// transition replaces the page. Null when no page is attached.
EnhancementMaterialSelectPage* EnhancementMaterialSelect::Page() const {
    const engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) return nullptr;
    for (engine::Object* child : position->Children())
        if (EnhancementMaterialSelectPage* page = child->GetComponent<EnhancementMaterialSelectPage>()) return page;
    return nullptr;
}

void EnhancementMaterialSelect::StartPageTransition() { StartEnumerator(PageTransitionEnumerator()); }

// Renews the present page in place, where StartPageTransition replaces it with a new one. Without
// a page nothing happens.
void EnhancementMaterialSelect::RefreshPage() {
    if (EnhancementMaterialSelectPage* page = Page()) page->Refresh();
}

void EnhancementMaterialSelect::StartEnhancementAnimation() { StartEnumerator(EnhancementAnimationEnumerator(engine::Ref<EnhancementMaterialSelect>(this))); }

engine::Routine EnhancementMaterialSelect::PageTransitionEnumerator() {
    const std::optional<SortingMenuNumber> menu = MenuOf(TemporaryEnhancementData::SelectedTopItem());
    // SortButtonNow takes the place of SortButton while the flow's sorting menu has its exclusion
    // set, so one of the two is shown at a time. A flow without a menu counts as unfiltered.
    const bool filtered = menu && SaveSortingOrder::Instance().isEquipmentExclusion(*menu);
    if (engine::Button* plain = m_NodeGroup.Header.SortButton.Get()) plain->GetObject().SetActive(!filtered);
    if (engine::Button* now = m_NodeGroup.Header.SortButtonNow.Get()) now->GetObject().SetActive(filtered);

    // The old page has to be detached before the new one is made, since Page returns the first it
    // finds below the position. On the first run there is none and Page gives null.
    co_await DisappearAndDetach(Page());

    // Read after the wait and not before it, as the node may have gone in the meantime.
    engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) {
        engine::Log(engine::LogLevel::Warning, "material selection: the scene has no page position");
        co_return;
    }
    EnhancementMaterialSelectPage* page = EnhancementMaterialSelectPage::Create(m_Thum205x115ExtendForm, *position);
    co_await AppearAndWait(page);
}

// Steps to the next form in the list and wraps around: from the last form, or from one that is not
// in the list, it goes to the first. The list must not be empty, because its first entry is taken
// without a test.
void EnhancementMaterialSelect::SwitchForm() {
    const auto forms = Thum205x115Extend::EquipmentForms;
    const auto current = std::find(forms.begin(), forms.end(), m_Thum205x115ExtendForm);
    const auto next = current == forms.end() || current + 1 == forms.end() ? forms.begin() : current + 1;
    m_Thum205x115ExtendForm = *next;
    // Thumbnails already below the position are switched in place, which spares a page transition.
    // A page made later receives the form through Create.
    if (const engine::Object* position = m_NodeGroup.PagePosition.Get())
        for (Thum205x115Extend* thum : position->GetComponentsInChildren<Thum205x115Extend>(true))
            thum->SwitchFormForEquip(m_Thum205x115ExtendForm);
    WriteThum205x115ExtendForm();
}

void EnhancementMaterialSelect::ReadThum205x115ExtendForm() {
    const auto forms = Thum205x115Extend::EquipmentForms;
    const std::string key = GetPlayerCachesKey(TemporaryEnhancementData::SelectedTopItem());
    // A flow without a key reads nothing from the store and starts with the first form, which is
    // also the default for a key not stored yet.
    const int32_t stored = key.empty() ? static_cast<int32_t>(forms.front())
                                       : PlayerCaches::GetInt(key, static_cast<int32_t>(forms.front()));
    // A stored number that is none of the list's forms reads as the first form.
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [stored](Thum205x115ExtendForm form) { return static_cast<int32_t>(form) == stored; });
    m_Thum205x115ExtendForm = found != forms.end() ? *found : forms.front();
}

void EnhancementMaterialSelect::WriteThum205x115ExtendForm() const {
    const std::string key = GetPlayerCachesKey(TemporaryEnhancementData::SelectedTopItem());
    if (key.empty()) return;
    PlayerCaches::SetInt(key, static_cast<int32_t>(m_Thum205x115ExtendForm));
    // A failed save does not undo the switch: the form stays in effect on this screen.
    if (!PlayerCaches::Save()) engine::Log(engine::LogLevel::Warning, "material selection: the stat form was not saved");
}

// The first number chooses the colour and the second is the text: a rise of 5 to 25 writes 25 in
// green, a rise of 0 writes it in white. White is set explicitly because the node may still be
// green from an earlier selection.
void EnhancementMaterialSelect::SetChangeTextColor(int32_t up, int32_t number, const engine::Ref<engine::Object>& target) {
    thumbnail::SetText(target, std::to_string(number));
    if (engine::Object* node = target.Get())
        SceneObjectExtentions::SetMultiplicativeColor(*node, up >= 1 ? RiseGreen : PlainWhite);
}

void EnhancementMaterialSelect::FillBasePanel() {
    const Flow flow = TemporaryEnhancementData::SelectedTopItem();
    const Nodes& nodes = m_NodeGroup;
    // At most one of the three info blocks and one of the three footer blocks is shown; a flow
    // outside the three hides them all.
    thumbnail::SetActive(nodes.BaseInfo.BaseCharacter, flow == Flow::EnhancementCharacter);
    thumbnail::SetActive(nodes.BaseInfo.BaseElementStone, flow == Flow::EnhancementElementStone);
    thumbnail::SetActive(nodes.BaseInfo.BaseEquipment, flow == Flow::EnhancementEquipment);
    thumbnail::SetActive(nodes.Footer.UpCharacter, flow == Flow::EnhancementCharacter);
    thumbnail::SetActive(nodes.Footer.UpElementStone, flow == Flow::EnhancementElementStone);
    thumbnail::SetActive(nodes.Footer.UpEquipment, flow == Flow::EnhancementEquipment);
    thumbnail::SetActive(nodes.Footer.EnhancementMax, false);
    // The fillers clear their icons before they read the base, so an exception from a missing
    // master row leaves a partly filled panel instead of the template's icons, and the scene still
    // opens.
    try {
        if (flow == Flow::EnhancementCharacter) FillCharacterPanel();
        else if (flow == Flow::EnhancementElementStone) FillElementStonePanel();
        else if (flow == Flow::EnhancementEquipment) FillEquipmentPanel();
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Warning, std::string("material selection: the base's master rows are missing: ") +
                                                   error.what());
    }
}

void EnhancementMaterialSelect::FillCharacterPanel() {
    const auto& info = m_NodeGroup.CharacterInfo;
    // Cleared before the base is looked at, so that the panel shows no icons of the template when
    // there is no base or its master row is missing.
    ShowOne(info.FrameAttribute, 0);
    ShowOne(info.FourElements, 0);
    ShowFirst(info.Awakening, 0);
    ShowOne(info.Type, 0);
    ShowOne(info.Range, 0);
    for (const StateNodeGroup* row : {&info.Level.State, &info.Hp, &info.Attack, &info.Defense}) HideChangeAndRise(*row);
    thumbnail::SetActive(info.Level.LevelMaxIcon, false);
    thumbnail::SetText(m_NodeGroup.Footer.UpCharacterExp, "0");
    const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
    if (!base) return;
    const MasterChara& master = base->MasterChara();
    ShowOne(info.FrameAttribute, static_cast<int32_t>(master.rarity()));
    ShowOne(info.FourElements, static_cast<int32_t>(master.attribute()));
    // awakening_cnt runs from 1 (never awakened) to 4.
    const int32_t marks = base->awakening_cnt >= 2 && base->awakening_cnt <= 4 ? base->awakening_cnt - 1 : 0;
    // An awakening_cnt of 2 shows one mark and 4 shows three; 1 or a number out of range shows
    // none.
    ShowFirst(info.Awakening, marks);
    ShowOne(info.Type, static_cast<int32_t>(master.attack_type()));
    ShowOne(info.Range, static_cast<int32_t>(master.attack_range()));
    thumbnail::SetText(info.Level.Name, master.name());
    PlainLevel(info.Level, base->lv);
    thumbnail::SetActive(info.Level.LevelMaxIcon, base->IsMaxLv());
    thumbnail::SetText(info.Level.LevelNextExpValue, std::to_string(base->GetRequireExp()));
    Plain(info.Hp, base->hp);
    Plain(info.Attack, base->attack);
    Plain(info.Defense, base->defense);
}

void EnhancementMaterialSelect::FillElementStonePanel() {
    const auto& info = m_NodeGroup.ElementStoneInfo;
    ShowOne(info.FrameAttribute, 0);
    ShowOne(info.FourElements, 0);
    ShowFirst(info.Awakening, 0);
    HideChangeAndRise(info.Level.State);
    thumbnail::SetActive(info.Level.LevelMaxIcon, false);
    thumbnail::SetActive(info.Level.LevelNextExpValue, false);
    thumbnail::SetText(m_NodeGroup.Footer.UpElementStoneRate, "0%");
    const auto base = TemporaryEnhancementData::SelectedBaseElementStone();
    if (!base) return;
    const auto master = base->MasterElementStone();
    // This lookup answers with a pointer, so its failure is turned into the exception that
    // FillBasePanel catches and logs.
    if (!master) throw std::out_of_range("element stone " + std::to_string(base->id));
    ShowOne(info.FrameAttribute, static_cast<int32_t>(master->rarity()));
    ShowOne(info.FourElements, static_cast<int32_t>(master->attribute()));
    const int32_t awakening = base->GetAwakeningCount();
    // Here the count is the number of marks itself, unlike the character's awakening_cnt, which is
    // one higher.
    ShowFirst(info.Awakening, awakening >= 0 && awakening <= 3 ? awakening : 0);
    // The third awakening changes the main skill: a count of 3 reads ChangeMainSkillPassive, any
    // other count MainSkillPassive.
    const MasterElementSkillPassive& main =
        awakening == 3 ? master->ChangeMainSkillPassive() : master->MainSkillPassive();
    thumbnail::SetText(info.SkillName1, thumbnail::Replace(main.description(), "<br>", "\n"));
    thumbnail::SetText(info.Level.Name, master->name());
    // The level row of a stone carries its skill_level. There is no experience figure for it,
    // which is why the next-level text was hidden above and the footer shows a rate.
    Plain(info.Level.State, base->skill_level);
    thumbnail::SetActive(info.Level.LevelMaxIcon, base->IsMaxLv());
    // An id of 0 means an empty slot. A slot whose id has no master row is hidden as well, so the
    // name is written just when there is a row to read.
    const auto passive = [](const engine::Ref<engine::Object>& icon, const engine::Ref<engine::Object>& name,
                            int32_t id, const std::shared_ptr<const MasterElementSkillPassive>& row) {
        const bool shown = id != 0 && row;
        thumbnail::SetActive(icon, shown);
        thumbnail::SetActive(name, shown);
        if (shown) thumbnail::SetText(name, row->name());
    };
    // The ids are tested before the calls, so Pssive2 and Pssive3 are not asked about an empty
    // slot.
    passive(info.SkillIcon2, info.SkillName2, base->skill_passive2, base->skill_passive2 != 0 ? base->Pssive2() : nullptr);
    passive(info.SkillIcon3, info.SkillName3, base->skill_passive3, base->skill_passive3 != 0 ? base->Pssive3() : nullptr);
    thumbnail::SetText(info.FormationInfo, master->ElementSkillActive().name());
}

void EnhancementMaterialSelect::FillEquipmentPanel() {
    const auto& info = m_NodeGroup.EquipmentInfo;
    ShowOne(info.FrameAttribute, 0);
    ShowOne(info.Type, 0);
    for (const StateNodeGroup* row : {&info.Level.State, &info.Hp, &info.Attack, &info.Defense, &info.Skill})
        HideChangeAndRise(*row);
    thumbnail::SetActive(info.Level.LevelMaxIcon, false);
    thumbnail::SetActive(info.SkillLevelMaxIcon, false);
    thumbnail::SetActive(info.SkillChangeMaxIcon, false);
    thumbnail::SetText(m_NodeGroup.Footer.UpEquipmentExp, "0");
    thumbnail::SetText(m_NodeGroup.Footer.UpEquipmentRate, "0%");
    const auto base = TemporaryEnhancementData::SelectedBaseEquipment();
    if (!base) return;
    const MasterEquipment& master = base->MasterEquipment();
    ShowOne(info.FrameAttribute, static_cast<int32_t>(master.rarity()));
    ShowOne(info.Type, static_cast<int32_t>(master.attack_type()));
    thumbnail::SetText(info.Level.Name, base->GetNameWithPrefix());
    PlainLevel(info.Level, base->level);
    thumbnail::SetText(info.Level.LevelNextExpValue, std::to_string(base->GetRequireExp()));
    thumbnail::SetActive(info.Level.LevelMaxIcon, base->IsMaxLv());
    Plain(info.Hp, base->hp);
    Plain(info.Attack, base->attack);
    Plain(info.Defense, base->defense);
    Plain(info.Skill, base->skill_level);
    // Has to follow the Plain call, which writes the bare number; a piece without a passive skill
    // then gets its dash.
    thumbnail::SetText(info.Skill.NowValue, SkillLevelText(*base, master));
    // The second test keeps the maximum mark away from a piece that has no skill, whatever
    // IsSkillMaxLv answers for it.
    thumbnail::SetActive(info.SkillLevelMaxIcon, base->IsSkillMaxLv() && master.skill_passive_max_level() > 0);
    const MasterEquipmentSkillPassive* skill = master.MasterEquipmentSkillPassives();
    // Without a passive skill the description is emptied, so that no text of the template remains.
    thumbnail::SetText(info.SkillDescription, skill ? skill->description() : std::string());
}

// Leaves the clear button as the way out, so that the chosen materials can be dropped again. The
// callers return right after this and skip UpdateFooter, which would otherwise enable the decision
// button whenever the glint suffices.
void EnhancementMaterialSelect::ShowBaseAtMaximum() {
    SetButton(m_NodeGroup.Footer.DecisionButton, false);
    SetButton(m_NodeGroup.Footer.ClearButton, true);
    thumbnail::SetActive(m_NodeGroup.Footer.EnhancementMax, true);
    m_EnhancementExec = false;
}

void EnhancementMaterialSelect::UpdatePreview() {
    try {
        switch (TemporaryEnhancementData::SelectedTopItem()) {
        case Flow::EnhancementCharacter: UpdateCharacterPreview(); break;
        case Flow::EnhancementElementStone: UpdateElementStonePreview(); break;
        case Flow::EnhancementEquipment: UpdateEquipmentPreview(); break;
        default: break;
        }
    } catch (const std::out_of_range& error) {
        // A base or material without its master rows: the preview stays as it was.
        if (!m_PreviewFaultLogged)
            engine::Log(engine::LogLevel::Warning, std::string("material selection: no preview: ") + error.what());
        // This runs each frame, so a lasting fault would flood the log without the flag.
        m_PreviewFaultLogged = true;
    }
}

void EnhancementMaterialSelect::UpdateCharacterPreview() {
    const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
    if (!base) return;
    const auto& info = m_NodeGroup.CharacterInfo;
    const int32_t chosen = Chosen();
    // Three cases follow. Materials chosen for a base at its maximum lock the decision, materials
    // for any other base preview the values after the gain, and an empty selection restores the
    // resting values unless a result is on show.
    if (chosen > 0 && base->IsMaxLv()) {
        for (const StateNodeGroup* row : {&info.Level.State, &info.Hp, &info.Attack, &info.Defense})
            thumbnail::SetActive(row->Rise, false);
        thumbnail::SetActive(info.Level.LevelMaxIcon, true);
        ShowBaseAtMaximum();
        return;
    }
    if (chosen > 0) {
        const int32_t gain = TemporaryEnhancementData::GetGainExp();
        // One gain feeds both the preview and the footer, so the two agree. The base keeps its own
        // values here, which the rows below compare with those after the gain.
        const auto after = base->GetAfterEnhancemetStatus(gain);
        PreviewLevel(info.Level, base->lv, after->lv, after->GetRequireExp(), after->IsMaxLv());
        Preview(info.Hp, base->hp, after->hp);
        Preview(info.Attack, base->attack, after->attack);
        Preview(info.Defense, base->defense, after->defense);
        thumbnail::SetText(m_NodeGroup.Footer.UpCharacterExp, std::to_string(gain));
        // Choosing a material ends the display of the last result. If the selection is emptied
        // again, the resting values return and not the rises.
        m_EnhancementExec = false;
    } else if (!m_EnhancementExec) {
        // Skipped while a result is on show, since these calls would hide the rises that
        // ChangeCharacterInfo has just written.
        PlainLevel(info.Level, base->lv);
        Plain(info.Hp, base->hp);
        Plain(info.Attack, base->attack);
        Plain(info.Defense, base->defense);
        thumbnail::SetText(m_NodeGroup.Footer.UpCharacterExp, "0");
    }
    UpdateFooter();
}

void EnhancementMaterialSelect::UpdateElementStonePreview() {
    const auto base = TemporaryEnhancementData::SelectedBaseElementStone();
    const auto& info = m_NodeGroup.ElementStoneInfo;
    const int32_t chosen = Chosen();
    // A missing base does not end the update here, unlike in the other two flows: the rate and the
    // footer depend on the selection alone.
    if (chosen > 0 && base && base->IsMaxLv()) {
        thumbnail::SetActive(info.Level.LevelMaxIcon, true);
        ShowBaseAtMaximum();
        return;
    }
    if (chosen > 0) {
        // A stone has no stats to preview, so the chance of success is what changes with the
        // selection. EnhancementConfirm formats it, which keeps the form of the text in one place.
        thumbnail::SetText(m_NodeGroup.Footer.UpElementStoneRate, EnhancementConfirm::ChanceText(TemporaryEnhancementData::GetSuccessProb()));
        thumbnail::SetActive(info.Level.State.Rise, false);
        m_EnhancementExec = false;
    } else if (!m_EnhancementExec) {
        thumbnail::SetText(m_NodeGroup.Footer.UpElementStoneRate, "0%");
    }
    UpdateFooter();
}

void EnhancementMaterialSelect::UpdateEquipmentPreview() {
    const auto base = TemporaryEnhancementData::SelectedBaseEquipment();
    if (!base) return;
    const auto& info = m_NodeGroup.EquipmentInfo;
    const MasterEquipment& master = base->MasterEquipment();
    const bool hasSkill = master.skill_passive_max_level() > 0;
    const bool levelMax = base->IsMaxLv();
    const bool skillMax = base->IsSkillMaxLv();
    const int32_t chosen = Chosen();
    // Level and skill have separate maximums. A piece at its top level whose skill can still rise
    // goes on to the branch below, where its materials still count for the skill chance.
    if (chosen > 0 && levelMax && skillMax && hasSkill) {
        for (const StateNodeGroup* row : {&info.Level.State, &info.Hp, &info.Attack, &info.Defense, &info.Skill})
            thumbnail::SetActive(row->Rise, false);
        thumbnail::SetActive(info.Level.LevelMaxIcon, true);
        thumbnail::SetActive(info.SkillLevelMaxIcon, true);
        ShowBaseAtMaximum();
        return;
    }
    if (chosen > 0) {
        // At the top level the stat rows keep what they show and no experience gain is written.
        if (!levelMax) {
            const int32_t gain = TemporaryEnhancementData::GetGainExp();
            const auto after = base->GetAfterEnhancemetStatus(gain);
            PreviewLevel(info.Level, base->level, after->level, after->GetRequireExp(), after->IsMaxLv());
            Preview(info.Hp, base->hp, after->hp);
            Preview(info.Attack, base->attack, after->attack);
            Preview(info.Defense, base->defense, after->defense);
            thumbnail::SetText(m_NodeGroup.Footer.UpEquipmentExp, std::to_string(gain));
        }
        if (!skillMax)
            thumbnail::SetText(m_NodeGroup.Footer.UpEquipmentRate, EnhancementConfirm::ChanceText(TemporaryEnhancementData::GetSuccessProb()));
        if (levelMax) thumbnail::SetActive(info.Level.LevelMaxIcon, true);
        if (skillMax && hasSkill) thumbnail::SetActive(info.SkillLevelMaxIcon, true);
        // The previews hide the rises of the level and stat rows themselves, but they do not run
        // at the top level and do not cover the skill row. The loop therefore clears whatever the
        // last result left.
        for (const StateNodeGroup* row : {&info.Level.State, &info.Hp, &info.Attack, &info.Defense, &info.Skill})
            thumbnail::SetActive(row->Rise, false);
        m_EnhancementExec = false;
    } else if (!m_EnhancementExec) {
        // The skill row is not reset here, because the preview does not change its value.
        PlainLevel(info.Level, base->level);
        Plain(info.Hp, base->hp);
        Plain(info.Attack, base->attack);
        Plain(info.Defense, base->defense);
        thumbnail::SetText(m_NodeGroup.Footer.UpEquipmentExp, "0");
        thumbnail::SetText(m_NodeGroup.Footer.UpEquipmentRate, "0%");
    }
    UpdateFooter();
}

void EnhancementMaterialSelect::UpdateFooter() {
    const auto& footer = m_NodeGroup.Footer;
    const int32_t chosen = Chosen();
    // Written before the early return, so that the count falls back to 0 even while a result is on
    // show.
    thumbnail::SetText(footer.SelectCount, std::to_string(chosen) + "/" + std::to_string(MaxMaterials));
    if (chosen == 0) {
        // With a result on show and nothing chosen, the cost and the buttons stay as they are
        // until the next selection.
        if (m_EnhancementExec) return;
        thumbnail::SetText(footer.CostGlint, "0");
        SetButton(footer.DecisionButton, false);
        SetButton(footer.ClearButton, false);
        thumbnail::SetActive(footer.ShortageGlint, false);
        return;
    }
    const int32_t cost = TemporaryEnhancementData::GetCost();
    // Holding exactly the cost is enough: with 500 glint a cost of 500 passes and 501 is a
    // shortage.
    const bool shortage = SaveData::GetGlint() < cost;
    SetButton(footer.DecisionButton, !shortage);
    thumbnail::SetActive(footer.ShortageGlint, shortage);
    // Stays usable in a shortage too, so that the player can drop materials and choose fewer.
    SetButton(footer.ClearButton, true);
    thumbnail::SetText(footer.CostGlint, std::to_string(cost));
}

void EnhancementMaterialSelect::ChangeInfo() {
    // Set before the rows are written, so that a frame update with an empty selection leaves the
    // result on screen.
    m_EnhancementExec = true;
    // All three are cleared because each flow sets just its own flags. One left over from an
    // earlier enhancement would make EnhancementEffect show a notice for something that did not
    // rise.
    TemporaryEnhancementData::EnhancementResultLevel() = false;
    TemporaryEnhancementData::EnhancementResultSkill() = false;
    TemporaryEnhancementData::EnhancementResultFormation() = false;
    bool atMaximum = false;
    try {
        switch (TemporaryEnhancementData::SelectedTopItem()) {
        case Flow::EnhancementCharacter: atMaximum = ChangeCharacterInfo(); break;
        case Flow::EnhancementElementStone: atMaximum = ChangeElementStoneInfo(); break;
        case Flow::EnhancementEquipment: atMaximum = ChangeEquipmentInfo(); break;
        default: break;
        }
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Warning, std::string("material selection: the result shows partly: ") + error.what());
    }
    // A base that has just reached its maximum locks the decision at once; ShowBaseAtMaximum would
    // do so after the next material is chosen.
    if (atMaximum) {
        SetButton(m_NodeGroup.Footer.DecisionButton, false);
        thumbnail::SetActive(m_NodeGroup.Footer.EnhancementMax, true);
    }
    // Stands outside the try block, so the glint held is renewed even when the result shows
    // partly.
    thumbnail::SetText(m_NodeGroup.Footer.PossessGlint, std::to_string(SaveData::GetGlint()));
}

bool EnhancementMaterialSelect::ChangeCharacterInfo() {
    const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
    if (!base) {
        engine::Log(engine::LogLevel::Warning, "material selection: the enhanced character is not held; no result shown");
        return false;
    }
    // Without the copy taken before the request the rises cannot be told: none is shown.
    const std::shared_ptr<SaveCharacter> before = SaveData::BeforeEnhancemntCharacter() ? SaveData::BeforeEnhancemntCharacter() : base;
    // With the base standing in for its own copy, each difference is 0, so the level flag stays
    // false as well and the effect shows no level notice.
    if (!SaveData::BeforeEnhancemntCharacter())
        engine::Log(engine::LogLevel::Warning, "material selection: no copy of the character before the enhancement");
    const auto& info = m_NodeGroup.CharacterInfo;
    Result(info.Level.State, base->lv, before->lv);
    // The preview had hidden this text, so it is shown again and now written with the requirement
    // of the new level.
    thumbnail::SetActive(info.Level.LevelNextExpValue, true);
    thumbnail::SetText(info.Level.LevelNextExpValue, std::to_string(base->GetRequireExp()));
    const bool atMaximum = base->IsMaxLv();
    thumbnail::SetActive(info.Level.LevelMaxIcon, atMaximum);
    Result(info.Hp, base->hp, before->hp);
    Result(info.Attack, base->attack, before->attack);
    Result(info.Defense, base->defense, before->defense);
    TemporaryEnhancementData::EnhancementResultLevel() = base->attack - before->attack >= 1;
    return atMaximum;
}

bool EnhancementMaterialSelect::ChangeElementStoneInfo() {
    const auto base = TemporaryEnhancementData::SelectedBaseElementStone();
    if (!base) {
        engine::Log(engine::LogLevel::Warning, "material selection: the enhanced element stone is not held; no result shown");
        return false;
    }
    const std::shared_ptr<SaveElementStone> before = SaveData::BeforeElementStone() ? SaveData::BeforeElementStone() : base;
    if (!SaveData::BeforeElementStone())
        engine::Log(engine::LogLevel::Warning, "material selection: no copy of the element stone before the enhancement");
    const auto& info = m_NodeGroup.ElementStoneInfo;
    Result(info.Level.State, base->skill_level, before->skill_level);
    // The rise of a stone is reported through the formation flag and not the level flag, so the
    // effect answers with its Formation notice.
    TemporaryEnhancementData::EnhancementResultFormation() = base->skill_level - before->skill_level >= 1;
    const bool atMaximum = base->IsMaxLv();
    thumbnail::SetActive(info.Level.LevelMaxIcon, atMaximum);
    return atMaximum;
}

bool EnhancementMaterialSelect::ChangeEquipmentInfo() {
    const auto base = TemporaryEnhancementData::SelectedBaseEquipment();
    if (!base) {
        engine::Log(engine::LogLevel::Warning, "material selection: the enhanced equipment is not held; no result shown");
        return false;
    }
    const std::shared_ptr<SaveEquipment> before = SaveData::BeforeEquipment() ? SaveData::BeforeEquipment() : base;
    if (!SaveData::BeforeEquipment())
        engine::Log(engine::LogLevel::Warning, "material selection: no copy of the equipment before the enhancement");
    const auto& info = m_NodeGroup.EquipmentInfo;
    Result(info.Level.State, base->level, before->level);
    thumbnail::SetActive(info.Level.LevelNextExpValue, true);
    thumbnail::SetText(info.Level.LevelNextExpValue, std::to_string(base->GetRequireExp()));
    Result(info.Hp, base->hp, before->hp);
    Result(info.Attack, base->attack, before->attack);
    Result(info.Defense, base->defense, before->defense);
    Result(info.Skill, base->skill_level, before->skill_level);
    const MasterEquipment& master = base->MasterEquipment();
    // Result has just written the bare number, so this has to come after it to give a piece
    // without a skill its dash.
    thumbnail::SetText(info.Skill.NowValue, SkillLevelText(*base, master));
    // One enhancement can set both flags; the effect then plays the level notice first and the
    // skill notice after it.
    TemporaryEnhancementData::EnhancementResultLevel() = base->level - before->level >= 1;
    TemporaryEnhancementData::EnhancementResultSkill() = base->skill_level - before->skill_level >= 1;
    const bool levelMax = base->IsMaxLv();
    const bool skillMax = base->IsSkillMaxLv();
    thumbnail::SetActive(info.Level.LevelMaxIcon, levelMax);
    thumbnail::SetActive(info.SkillLevelMaxIcon, skillMax && master.skill_passive_max_level() > 0);
    // Both have to be at their maximum before ChangeInfo locks the decision. A piece at its top
    // level with a skill that can still rise returns false.
    return levelMax && skillMax;
}
