/*
 * Builds the reveal card for one reward and runs it until it disappears. Build derives the display
 * data from master rows, and SetUpCard then fills the template's nodes, starts sound and voice,
 * hooks up the tap button and launches EndWait. From there the animator's state is the shared
 * control point: Tap pushes it forward, and EndWait watches it to decide when the card leaves. The
 * factories at the end attach a caller's action and place the card under a parent.
 */
#include "gacha/GachaDirector.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterLayoutChara.h"
#include "content/MasterLayoutElementStone.h"
#include "content/MasterLayoutEquipment.h"
#include "content/MasterSystemMessage.h"
#include "content/SoundManager.h"
#include "content/VoiceType.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryData.h"
#include "ui/AlphaUtility.h"

#include <cstdio>
#include <string_view>
#include <utility>

namespace {

using net::wire::PresentType;

// Pads with zeros to five digits, so 42 becomes "00042"; a longer number keeps all its digits. The
// buffer holds any 32-bit value with its sign.
std::string Digits5(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", static_cast<int>(value));
    return text;
}

std::string_view RarityName(Rarity rarity) {
    switch (rarity) {
        case Rarity::R: return "R";
        case Rarity::SR: return "SR";
        case Rarity::UR: return "UR";
        case Rarity::LE: return "LE";
    }
    // Reached only by a value outside the four cases, which is then shown as R.
    return "R";
}

// A missing id gives null instead of an error, so callers test the row before using it.
template <typename T>
std::shared_ptr<const T> RowOf(const MasterData::Map<int32_t, T>& table, int32_t id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

// A missing node or a node without an image is skipped, so a template may leave a picture out.
void SetPicture(engine::Object* node, const std::string& path) {
    if (!node) return;
    if (auto* image = node->GetComponent<engine::Image>()) image->SetSprite(AssetBundleCache::GetSprite(path));
}

/// Position and scale of a layout row.
template <typename Row>
void Place(engine::Object& standing, const Row& row) {
    standing.SetLocalPosition(engine::Vector3{row.standing_x(), row.standing_y(), 0});
    standing.SetLocalScale(engine::Vector3{row.standing_scale_x(), row.standing_scale_y(), 1});
}

bool InState(const engine::Animator& animator, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (animator.IsName(name)) return true;
    return false;
}

}  // namespace

// Starts from the defaults and overwrites them only when the master row exists. Equipment takes
// its picture and resId from the group id, not its own id, so equipment of one group shares them:
// group 12 gives "eq00012" and 12. Characters and element stones use their row id, and only
// equipment sets an attack type.
GachaDirector::Derived GachaDirector::Derive(PresentType type, int32_t id) {
    Derived derived;
    switch (type) {
        case PresentType::Equipment:
            if (const auto row = RowOf(MasterData::equipmentList(), id)) {
                derived.rarity = row->rarity();
                derived.resourceId = "eq" + Digits5(row->equipment_group_id());
                derived.contentName = row->name();
                derived.attackType = row->attack_type();
                derived.resId = row->equipment_group_id();
            }
            break;
        case PresentType::Character:
            if (const auto row = RowOf(MasterData::charaList(), id)) {
                derived.rarity = row->rarity();
                derived.resourceId = "c" + Digits5(row->id());
                derived.contentName = row->name();
                derived.resId = row->id();
            }
            break;
        case PresentType::ElementStone:
            if (const auto row = RowOf(MasterData::elementStoneList(), id)) {
                derived.rarity = row->rarity();
                derived.resourceId = "el" + Digits5(row->id());
                derived.contentName = row->name();
                derived.resId = row->id();
            }
            break;
        default:
            break;
    }
    return derived;
}

// Asks the character or element stone row for its replacement item; an id without a row falls
// through to null.
std::shared_ptr<const MasterItem> GachaDirector::MasterItemFromReward(PresentType type, int32_t id) {
    if (type == PresentType::Character)
        if (const auto row = RowOf(MasterData::charaList(), id)) return row->GetReplacementItem();
    if (type == PresentType::ElementStone)
        if (const auto row = RowOf(MasterData::elementStoneList(), id)) return row->GetReplacementItem();
    return nullptr;
}

GachaDirector* GachaDirector::Build(PresentType type, int32_t id, RewardReceiveResult result) {
    GachaDirector* view = CreateView<GachaDirector>(BundlePath, TemplatePath);
    if (!view) return nullptr;
    // The type, derived data and result must be set before SetUpCard, which reads all three.
    view->presentType_ = type;
    view->derived_ = Derive(type, id);
    view->receiveResult_ = result;
    view->Appear();
    view->SetUpCard();
    return view;
}

GachaDirector* GachaDirector::Create(const TemporaryReward& re, bool enableBG) {
    GachaDirector* view = Build(re.RewardType(), re.RewardId(), re.ReceiveResult());
    if (!view) return nullptr;
    // Set after the card is built, which is early enough because only LateUpdate reads it.
    view->IsNew = re.IsNew();
    if (!enableBG)
        if (engine::Object* bg = view->GetObject().Find("Ref_Bg/Ref_Image")) AlphaUtility::SetAlpha(*bg, 0);
    return view;
}

GachaDirector* GachaDirector::Create(PresentType type, RewardReceiveResult result, int32_t id, bool /*enableBG*/) {
    return Build(type, id, result);
}

void GachaDirector::SetUpCard() {
    engine::Object& root = GetObject();
    const std::string rarity(RarityName(derived_.rarity));
    if (engine::Object* standing = root.Find("Ref_MainImage/Ref_Image")) {
        if (auto* image = standing->GetComponent<engine::Image>())
            AssetBundleCache::SetStanding(*image, derived_.resourceId, *this);
        // Runs even when the node has no image, because placement needs only the object.
        PlaceStanding(*standing);
    }
    SetPicture(root.Find("Ref_Bg/Ref_Image"), std::string(ImagePath) + rarity + "back.png");
    if (auto* animator = root.GetComponent<engine::Animator>()) {
        animator->SetInteger("Rarity", static_cast<int32_t>(derived_.rarity));
        // A duplicate turned into an awakening item sets this flag, which Tap later reads to
        // choose between the two idle states.
        if (receiveResult_ == RewardReceiveResult::AddPossessionAwakeningItemInsteadOfCharacter ||
            receiveResult_ == RewardReceiveResult::AddPossessionAwakeningItemInsteadOfElementStone)
            animator->SetBool("IsChangeStone", true);
    }
    if (engine::Object* name = root.Find("Ref_Name/Ref_Text"))
        if (auto* text = name->GetComponent<engine::Text>()) text->SetText(derived_.contentName);
    SetPicture(root.Find("Ref_Rarity/Ref_Image"), std::string(ImagePath) + "Reality_" + rarity + ".png");
    // Earlier voices are stopped before ShowLine, which may start this character's voice; the
    // other order would cut that voice off.
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAllVoice(0);
    ShowLine();
    if (engine::Object* tap = root.Find("Button"))
        if (auto* button = tap->GetComponent<engine::Button>()) {
            // The handler holds a checked reference, so a click that arrives after the card is
            // gone does nothing.
            const engine::Ref<GachaDirector> self(this);
            button->OnClick().Add([self] {
                if (self) self->Tap();
            });
        }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(DropStartSe);
    // Started last; from here the card ends itself once a white-out has played far enough.
    StartEnumerator(EndWait());
}

// Looks up the layout by resId, which for equipment is the group id. Without a row the template's
// own position and scale stay; only a character logs this.
void GachaDirector::PlaceStanding(engine::Object& standing) const {
    switch (presentType_) {
        case PresentType::Character:
            if (const auto row = RowOf(MasterData::layoutChara(), derived_.resId))
                Place(standing, *row);
            else
                engine::Log(engine::LogLevel::Warning,
                            "gacha reveal: no layout_chara row for " + std::to_string(derived_.resId) +
                                "; the template's placement stays");
            break;
        case PresentType::Equipment:
            if (const auto row = RowOf(MasterData::layoutEquipment(), derived_.resId)) Place(standing, *row);
            break;
        case PresentType::ElementStone:
            if (const auto row = RowOf(MasterData::layoutElementStone(), derived_.resId)) Place(standing, *row);
            break;
        default:
            break;
    }
}

// Chooses the text by what receiving the reward led to: a new character speaks, a converted
// duplicate gets a system message and the item's picture, and any other result hides the text
// node.
void GachaDirector::ShowLine() {
    engine::Object& root = GetObject();
    engine::Object* serif = root.Find("Ref_Serif");
    engine::Text* line = nullptr;
    if (engine::Object* text = root.Find("Ref_Serif/Text")) line = text->GetComponent<engine::Text>();
    const auto hideLine = [serif] {
        if (serif) serif->SetActive(false);
    };
    const auto message = [](int32_t messageId) {
        // Exactly one row is expected; none or several show an empty line.
        const MasterSystemMessage* found = nullptr;
        int count = 0;
        for (const auto& row : MasterData::systemMessage())
            if (row && row->messageId() == messageId) found = row.get(), ++count;
        if (count != 1) {
            engine::Log(engine::LogLevel::Warning, "gacha reveal: " + std::to_string(count) + " system messages " +
                                                       std::to_string(messageId));
            return std::string();
        }
        return found->text1();
    };
    const std::string rarity(RarityName(derived_.rarity));
    switch (receiveResult_) {
        case RewardReceiveResult::AddPossessionCharacter: {
            SoundManager* sound = SoundManager::Instance();
            // The returned index tells which voice line was started, and the same index picks the
            // text below, so sound and text match. Without a sound manager it is -1, which hides
            // the line.
            const int index = sound ? sound->PlayVoiceSimple(derived_.resourceId, VoiceType::GachaCharaAppear, -1) : -1;
            const auto* voices = TemporaryData::menuCharacerVoiceList();
            // Without a voice list the iterator is only a placeholder. The condition below tests
            // voices before it touches the iterator, so that order must stay.
            const auto row = voices ? voices->find(derived_.resourceId) : decltype(voices->end()){};
            if (index < 0 || !voices || row == voices->end() || !row->second ||
                static_cast<std::size_t>(index) >= row->second->MessGachaCharaAppear().size()) {
                // A character without appearance voices has no line to show.
                hideLine();
                return;
            }
            if (line) line->SetText(row->second->MessGachaCharaAppear()[static_cast<std::size_t>(index)]);
            return;
        }
        case RewardReceiveResult::AddPossessionAwakeningItemInsteadOfCharacter:
            // The picture follows the duplicate's rarity: an SR character loads
            // "chara_awakening_SR.png".
            SetPicture(root.Find("Ref_ElementStone/Ref_Image"), std::string(ImagePath) + "chara_awakening_" + rarity + ".png");
            if (line) line->SetText(message(SYSTEM_MESSAGE_CHARA_CHANGE));
            return;
        case RewardReceiveResult::AddPossessionAwakeningItemInsteadOfElementStone:
            SetPicture(root.Find("Ref_ElementStone/Ref_Image"),
                       std::string(ImagePath) + "elementalstone_awakening_" + rarity + ".png");
            if (line) line->SetText(message(SYSTEM_MESSAGE_ELEMENT_STONE_CHANGE));
            return;
        default:
            hideLine();
            return;
    }
}

// Moves one stage per tap: the intro states jump to an idle state, and an idle state goes to its
// own white-out. In any state not listed the tap is ignored.
void GachaDirector::Tap() {
    engine::Animator* animator = GetObject().GetComponent<engine::Animator>();
    if (!animator) return;
    if (InState(*animator, {"NORMAL_IN", "LEGEND_IN", "SHOW"})) {
        animator->Play(animator->GetBool("IsChangeStone") ? "CHANGE_STONE" : "IDOLE");
    } else if (animator->IsName("IDOLE")) {
        animator->Play("IDOLE_WHITE_OUT");
    } else if (animator->IsName("CHANGE_STONE")) {
        animator->Play("CHANGE_STONE_WHITE_OUT");
    } else if (InState(*animator, {"IDOLE_WHITE_OUT", "CHANGE_STONE_WHITE_OUT"})) {
        // Length times normalized time gives the elapsed seconds. In a 2 second clip at 0.25 that
        // is 0.5 seconds, so the tap jumps to 0.95 seconds; at 0.6 it is 1.2 seconds and the tap
        // changes nothing, so a tap never rewinds the clip.
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
        if (state.length * state.normalizedTime < WhiteOutTapTime)
            animator->PlayInFixedTime(state.name, 0, WhiteOutTapTime);
    }
}

engine::Routine GachaDirector::EndWait() {
    while (true) {
        const engine::Animator* animator = GetObject().GetComponent<engine::Animator>();
        if (animator && InState(*animator, {"CHANGE_STONE_WHITE_OUT", "IDOLE_WHITE_OUT"}) &&
            animator->GetCurrentAnimatorStateInfo().normalizedTime >= WhiteOutEnd)
            break;
        co_await engine::NextFrame{};
    }
    Disappear();
}

// UR and LE share the legend sound; the other rarities get the normal one.
void GachaDirector::PlaySe() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySe(derived_.rarity == Rarity::UR || derived_.rarity == Rarity::LE ? LegendDropSe : NormalDropSe);
}

// Matches the event's function name by exact text, so renaming it in the animation needs the same
// change here. The result tells whether the name was recognised.
bool GachaDirector::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "PlaySe") {
        PlaySe();
        return true;
    }
    if (event.functionName == "IdleSetup") {
        IdleSetup();
        return true;
    }
    return false;
}

// Checked every frame, not once, so a mark that becomes active later is hidden again. A new
// reward's mark is left as the template and animator have it.
void GachaDirector::LateUpdate() {
    if (IsNew) return;
    if (engine::Object* mark = GetObject().Find("Ref_NewIcon"); mark && mark->ActiveSelf()) mark->SetActive(false);
}

namespace {

// Passes a null view through, so the factories below return nullptr when the card could not be
// made.
engine::Object* Placed(GachaDirector* view, engine::Object* root) {
    if (!view) return nullptr;
    view->GetObject().SetParent(root, false);
    return &view->GetObject();
}

}  // namespace

engine::Object* GachaCharacter::Create(const TemporaryReward& _Reward, engine::Object* root, bool bg, ViewBase::Action func) {
    GachaDirector* view = GachaDirector::Create(_Reward, bg);
    // The action is attached only if there is a card and a callable; when the card is missing it
    // is dropped and never runs.
    if (view && func) view->AddDestroyAction(std::move(func));
    return Placed(view, root);
}

engine::Object* GachaElementStone::Create(const TemporaryReward& _Reward, engine::Object* root, ViewBase::Action func) {
    GachaDirector* view = GachaDirector::Create(_Reward, true);
    if (view && func) view->AddDestroyAction(std::move(func));
    return Placed(view, root);
}

engine::Object* GachaEqimpent::Create(const TemporaryReward& _Reward, engine::Object* root, ViewBase::Action func) {
    GachaDirector* view = GachaDirector::Create(_Reward, true);
    // Hangs on the disappear that EndWait starts, where the two factories above use the card's
    // destruction.
    if (view && func) view->AddAfterDisappearAction(std::move(func));
    return Placed(view, root);
}

engine::Object* GachaCharacterReveal::Create(const TemporaryReward& reward, engine::Object& parent) {
    return GachaCharacter::Create(reward, &parent, false);
}
