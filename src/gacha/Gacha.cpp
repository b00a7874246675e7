/*
 * Runs the gacha scene from its first request to its teardown. Start asks for the list; outside
 * the tutorial a second request asks for a campaign, and the bundles are decoded while its answer
 * is awaited. Both ways end in OnGachaListReceived, which publishes the view through instance_,
 * lends the bundles, wires the buttons and starts the paging clock. Until then Update only moves
 * the decode on; afterwards it also turns pages and refreshes balances. Answers and click handlers
 * that call back into the view hold a Ref and do nothing once it is gone.
 */
#include "gacha/Gacha.h"

#include "content/AssetBundleCache.h"
#include "content/PicturePreloads.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaCatalogue.h"
#include "gacha/GachaCenterDetailPagecontrol.h"
#include "gacha/GachaInputListener.h"
#include "gacha/GachaListAnswer.h"
#include "gacha/GachaPopupCharaScene.h"
#include "gacha/GachaPopupProbability.h"
#include "gacha/GachaSideButtonGroup.h"
#include "net/ResponseData.h"
#include "net/request/NetworkIndicator.h"
#include "script/CharaMotionSpriteResouces.h"
#include "settings/links/Deeplink.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/TutorialSteps.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneManager.h"
#include "shop/GemPurchase.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryTreasureHunt.h"

#include <exception>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* TutorialRemoved[] = {"MainMenu", "GlintLabel", "Glint",
                                           "freeJemLabel", "freeJem", "button_charalist"};
// Relative to the center item. StepPages looks it up afresh each frame, because the buy-button
// group replaces the pages when another group is chosen and a kept pointer would go stale.
constexpr const char* PagesPath = "GachaDetail/Scroll View";

// A failed lend is logged and goes no further: the callers carry on, and their template lookups
// test for null.
void Lend(const std::string& path, const IAssetBundleBorrowable& borrower) {
    if (auto lent = AssetBundleCache::LendAssetBundle(path, borrower); !lent)
        engine::Log(engine::LogLevel::Warning, "gacha: " + lent.Error());
}

// Called every frame, so the label is written only when its digits differ. A missing holder or
// text is skipped silently, which is the normal case in the tutorial, where these nodes are
// removed.
void ShowCount(engine::Runtime& runtime, const char* name, int32_t count) {
    engine::Object* holder = runtime.Find(name);
    auto* text = holder ? FindNodeComponent<engine::Text>(*holder, "Text") : nullptr;
    if (!text) return;
    const std::string shown = std::to_string(count);
    if (text->GetText() != shown) text->SetText(shown);
}

}  // namespace

// Id 42 becomes "42", gets three zeros in front and gives "Download/Gacha/Pack_g00042". Ids of
// five digits or more are kept whole, and a negative id is not padded.
std::string Gacha::GroupBundle(int32_t groupId) {
    std::string digits = std::to_string(groupId);
    if (groupId >= 0 && digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return std::string(GroupBundlePrefix) + digits;
}

std::optional<InputListenerClass> Gacha::InputListenerType() const {
    return InputListenerClass::Of<GachaInputListener>();
}

bool Gacha::InTutorial() const { return GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialGacha); }

float Gacha::Now() const { return static_cast<float>(GetRuntime().Time()); }

void Gacha::RestartPaging() { paging_.Restart(Now()); }

void Gacha::SetUp() {
    if (CharaMotionSpriteResouces* motions = CharaMotionSpriteResouces::GetInstance()) motions->Clean();
    ViewBase::SetUp();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(Bgm, 0, 0);
}

void Gacha::Start() {
    ViewBase::Start();
    Lend(ImageBundle, *this);
    auto indicator = NetworkIndicator::Create("gacha/list");
    const engine::Ref<Gacha> self(this);
    // The next step runs even when the answer carries no data; only the applying of the list
    // depends on it.
    indicator->SetSuccessAction([self](NetworkIndicator& answer) {
        if (!self) return;
        if (const net::wire::ResponseData* data = answer.ReceivedData()) GachaListAnswer::Apply(*data);
        self->TreasureHuntListReceived();
    });
    indicator->Appear();
}

void Gacha::TreasureHuntListReceived() {
    // The tutorial asks for no campaign and so has no wait to fill: the list is handled at once,
    // without the early decode.
    if (InTutorial()) {
        OnGachaListReceived();
        return;
    }
    auto indicator = NetworkIndicator::Create("treasure/getActiveTreasure");
    // While the campaign's answer is on its way the banners' templates are decoded, so that its
    // frame only instantiates them.
    decode_ = DecodeBundles();
    // Moves the decode on in this frame already, instead of leaving its first step to the next
    // Update.
    CollectDecoded();
    const engine::Ref<Gacha> self(this);
    indicator->SetSuccessAction([self](NetworkIndicator& answer) {
        if (!self) return;
        // A hunt id of 0 counts as no campaign: no hunt is stored and no promotion request goes
        // out. Missing dates are stored as empty texts.
        if (const net::wire::ResponseData* data = answer.ReceivedData();
            data && data->TreasureInfo.TreasureHuntID != 0) {
            const auto& info = data->TreasureInfo;
            TemporaryData::SetTreasureHuntList(std::make_shared<TemporaryTreasureHunt>(
                info.TreasureHuntID, info.start_at.value_or(""), info.end_at.value_or("")));
            self->TreasureHuntPromotion();
        }
        // Outside the condition on purpose: the scene has to open with or without a campaign.
        self->OnGachaListReceived();
    });
    indicator->Appear();
}

void Gacha::TreasureHuntPromotion() {
    // Nothing waits for this answer, and nothing of it is kept.
    auto indicator = NetworkIndicator::Create("treasure/isPromotion");
    indicator->SetSuccessAction([](NetworkIndicator&) {});
    indicator->Appear();
}

engine::Routine Gacha::DecodeBundles() {
    const engine::Ref<Gacha> self(this);
    std::vector<engine::Routine> bundles;
    // One decode a bundle, side by side: each waits a frame for its bundle's file.
    bundles.push_back(DecodeBundle(self, EffectBundle));
    // Several entries may share an id, and insert reports true only for the first. Ids 3, 3 and 7
    // give two group decodes, which makes three routines with the effect's.
    std::set<int32_t> groups;
    for (const auto& group : GachaCatalogue::Held().Groups())
        if (groups.insert(group.id).second) bundles.push_back(DecodeBundle(self, GroupBundle(group.id)));
    return LoadSideBySide(std::move(bundles));
}

// Static and with parameters by value, because the body goes on after suspensions: the coroutine
// keeps its own copies of the bundle name and the Ref, and touches no member through a view that
// may have ended.
engine::Routine Gacha::DecodeBundle(engine::Ref<Gacha> self, std::string bundle) {
    engine::Result<void> loaded;
    co_await AssetBundleCache::LoadAssetBundleAsync(bundle, &loaded);
    // The view is tested only after the wait, since it can end while the bundle loads; past this
    // point *self is used.
    if (!loaded || !self) co_return;
    // Lent at once, as the answer lends it, so that the view's end unloads it whatever the answer.
    Lend(bundle, *self);
    // The name is moved away here, so it must stay below the lend that still reads it.
    std::vector<std::string> decoded{std::move(bundle)};
    co_await AssetBundleCache::DecodeTemplatesAsync(std::move(decoded));
}

// Each call advances the routine by one step, from Update as well as from the two answer handlers.
// A standard exception thrown by a decode stops here as a warning, so it cannot break the frame or
// the opening of the scene.
void Gacha::CollectDecoded() {
    if (decode_.Done()) return;
    try {
        decode_.Advance();
    } catch (const std::exception& failure) {
        // The views read what is missing themselves.
        engine::Log(engine::LogLevel::Warning, std::string("gacha: the banners' decode failed: ") + failure.what());
    }
}

void Gacha::OnGachaListReceived() {
    // Comes before the templates below are instantiated, so that what the workers have finished by
    // now is already cached for them.
    CollectDecoded();
    // Opens the gate in Update and lets the buy buttons and page arrows reach the scene through
    // Instance().
    instance_ = this;
    const engine::Ref<Gacha> self(this);
    // The view appears from the fade's callback when there is a scene manager, and directly when
    // there is none.
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) {
        scenes->FadeFinish([self] {
            if (self) self->Appear();
        });
    } else {
        Appear();
    }
    // The cursor is placed from the message window's callback, not in this call.
    if (InTutorial())
        GetTutorialSteps().OpenMessageWindowPopup(
            SystemMessageType::TutorialGachaInfo,
            [self] {
                if (self) self->PlaceTutorialCursor();
            },
            false);
    // Lent here too, although DecodeBundle lends it: the tutorial skips the decode, and a bundle
    // whose load failed or has not finished was not lent there. The same holds for the groups
    // below.
    Lend(EffectBundle, *this);
    if (engine::Object* effect = AssetBundleCache::GetInstantiatedTemplate(EffectTemplate)) {
        if (engine::Object* background = GetRuntime().Find(BackgroundName))
            effect->SetParent(background, false);
        else
            engine::Log(engine::LogLevel::Warning, "gacha: the scene has no \"Gacha_Bg\"");
    }
    std::set<int32_t> lent;
    for (const auto& group : GachaCatalogue::Held().Groups())
        if (lent.insert(group.id).second) Lend(GroupBundle(group.id), *this);
    // The campaign's popups: without the bundle there are only no campaign screens, so it is not logged.
    static_cast<void>(AssetBundleCache::LendAssetBundle(TreasureHuntBundle, *this));
    WireButtons();
    if (auto* sides = GetObject().GetComponentInChildren<GachaSideButtonGroup>(true)) sides->Setup();
    RestartPaging();
}

void Gacha::WireButtons() {
    const engine::Object& root = GetObject();
    const engine::Ref<Gacha> self(this);
    // This helper holds root by reference and is used only inside this function. The handlers it
    // adds stay on the buttons after the function returns, so they capture a Ref instead.
    const auto click = [&root](std::string_view name, std::function<void()> call) {
        engine::Object* node = root.FindDescendant(name);
        engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (button) button->OnClick().Add(std::move(call));
    };
    // Turns a member function into a click handler: call(&Gacha::Information) gives one that runs
    // Information() while the view lives and does nothing later.
    const auto call = [self](void (Gacha::*member)()) {
        return [self, member] {
            if (self) (self.Get()->*member)();
        };
    };
    click("gacha_button_change", [] {});
    // Both holders get the same toggle, as the buy-button group shows at most one of them at a
    // time.
    for (const char* holder : {"Ref_UseItem_Change_Button", "Ref_UseGem_Change_Button"})
        if (engine::Object* node = root.FindDescendant(holder))
            if (auto* button = FindNodeComponent<engine::Button>(*node, "UseItem_Change_Button"))
                button->OnClick().Add(call(&Gacha::ChangePaidType));
    click("button_gacha_detailinfo", call(&Gacha::Information));
    click("button_probability", call(&Gacha::DisplayProbability));
    if (engine::Object* charaList = root.FindDescendant("button_charalist")) {
        if (InTutorial())
            charaList->SetActive(false);
        else if (auto* button = charaList->GetComponent<engine::Button>())
            button->OnClick().Add(call(&Gacha::DisplayCharaScene));
    }
    if (engine::Object* dots = root.FindDescendant("CenterDetailPagecontrol")) dots->SetActive(true);
    // Searched through the runtime and not below the view's root, so the button need not be a
    // descendant of this view.
    if (engine::Object* gems = GetRuntime().Find("button_jemplus"))
        if (auto* button = gems->GetComponent<engine::Button>())
            button->OnClick().Add([] { GemPurchase::Open(PurchaseType::GemPurchase); });
}

void Gacha::PlaceTutorialCursor() {
    Lend(CursorBundle, *this);
    engine::Object* slot = GetObject().FindDescendant(TutorialSlotName);
    engine::Object* cursor = AssetBundleCache::GetInstantiatedTemplate(CursorTemplate);
    if (!cursor) return;
    // The cursor already exists at this point, so without a slot it is destroyed rather than left
    // in the scene.
    if (!slot) {
        engine::Log(engine::LogLevel::Warning, "gacha: no \"Ref_gacha_button_run_base3\" for the tutorial cursor");
        GetRuntime().Destroy(*cursor);
        return;
    }
    cursor->SetPosition(slot->Position());
    // The shift is made before the slot becomes the parent, so it counts in the cursor's
    // coordinates under its earlier parent: a local x of 300 becomes 190.
    engine::Vector3 local = cursor->LocalPosition();
    local.x += TutorialCursorOffsetX;
    cursor->SetLocalPosition(local);
    cursor->SetParent(slot, true);
}

// Asks for the same group with the payment mode flipped, such as (12, true) when group 12 is shown
// for gems. As the id stays the same, the group refills its buttons but keeps its pages.
void Gacha::ChangePaidType() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_tab");
    if (GachaBuyBottunGroup* group = GachaBuyBottunGroup::Instance())
        group->ChangeGachaParentNo(group->CurrentGroupId(), !group->CurrentIsItem());
}

void Gacha::Information() {
    const GachaBuyBottunGroup* buttons = GachaBuyBottunGroup::Instance();
    const TemporaryGachaGroup* group = buttons ? GachaCatalogue::Held().GroupById(buttons->CurrentGroupId()) : nullptr;
    if (!group) {
        engine::Log(engine::LogLevel::Warning, "gacha: the shown group is not in the list exactly once");
        return;
    }
    Deeplink::Jump("information", group->link, "");
}

// MainGacha() is null when the group has no main draw and logs that itself, so here the popup
// simply stays closed. DisplayCharaScene relies on the same.
void Gacha::DisplayProbability() {
    if (const GachaBuyBottunGroup* group = GachaBuyBottunGroup::Instance())
        if (auto main = group->MainGacha()) GachaPopupProbability::Open(std::move(main));
}

void Gacha::DisplayCharaScene() {
    if (const GachaBuyBottunGroup* group = GachaBuyBottunGroup::Instance())
        if (auto main = group->MainGacha()) GachaPopupCharaScene::Open(std::move(main));
}

// Called by the buy-button group before it fills its slots. The character list button is switched
// on only for the moment: when the group has draws to show, it decides again from their odds.
void Gacha::SetBigBanner() {
    const engine::Object& root = GetObject();
    if (engine::Object* center = root.FindDescendant(CenterItemName)) center->SetActive(true);
    if (engine::Object* charaList = root.FindDescendant("button_charalist")) charaList->SetActive(true);
    if (engine::Object* odds = root.FindDescendant("button_probability")) odds->SetActive(!InTutorial());
    RestartPaging();
}

void Gacha::SetRaycast(bool on) {
    if (engine::Object* blocker = GetObject().FindDescendant(RaycastName)) blocker->SetActive(on);
}

void Gacha::Update() {
    ViewBase::Update();
    CollectDecoded();
    if (instance_ != this) return;
    if (InTutorial()) StripForTutorial();
    StepPages();
    ShowBalances();
}

// Repeated each tutorial frame, so a node that turns up after the first pass is removed too. Once
// a name is gone, its lookup gives null and nothing happens.
void Gacha::StripForTutorial() const {
    engine::Runtime& runtime = GetRuntime();
    for (const char* name : TutorialRemoved)
        if (engine::Object* node = runtime.Find(name)) runtime.Destroy(*node);
}

void Gacha::StepPages() {
    engine::Object* center = GetObject().FindDescendant(CenterItemName);
    engine::Object* pages = center ? center->Find(PagesPath) : nullptr;
    ScrollPositionFitter* fitter = pages ? pages->GetComponent<ScrollPositionFitter>() : nullptr;
    if (!fitter) return;
    // center cannot be null here, because a fitter is found only through it.
    const bool active = center->ActiveInHierarchy();
    const bool dragging = fitter->IsDrag();
    // Freshly built looping pages are muted. A drag by the player lifts that, and so does an
    // automatic turn below.
    if (IsDetailAnim && active && dragging) fitter->SetMute(false);
    if (paging_.Frame(IsDetailAnim, active, dragging, Now()) == GachaPaging::Step::Turn) {
        fitter->SetMute(false);
        fitter->ScrollToBack();
    }
    GachaCenterDetailPagecontrol* dots = GachaCenterDetailPagecontrol::Instance();
    if (!dots) return;
    // Dots count from 0, so only a negative number means that none was pressed. The jump restarts
    // the clock, so that the time before the press does not count towards the next automatic turn.
    if (const int pressed = dots->popPressedNo(); pressed >= 0) {
        fitter->ScrollToStopPositionImmediately(GachaPaging::StopOfDot(pressed));
        RestartPaging();
    }
    // Read after a possible jump, so the dots follow the new stop. A stop that maps to no dot
    // leaves them as they are.
    if (const auto dot = GachaPaging::DotOfStop(fitter->CurrentStopPositionIndexX())) dots->SetNo(*dot);
}

// Despite its name, the "freeJem" node shows the whole gem balance; the requirement panel reads
// the free and paid parts separately.
void Gacha::ShowBalances() const {
    ShowCount(GetRuntime(), "freeJem", SaveData::GetAllGemValue());
    ShowCount(GetRuntime(), "Glint", SaveData::GetGlintValue());
}

void Gacha::OnDestroy() {
    // Only the published view clears the pointer, so an older view that is destroyed late does not
    // unpublish its successor.
    if (instance_ == this) instance_ = nullptr;
    ViewBase::OnDestroy();
}
