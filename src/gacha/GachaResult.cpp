/*
 * Shows the rewards of a draw and decides which of three buttons the player gets: retry, blue
 * close or red close. Open stores the rewards and the gacha before Setup, which reads both, and
 * then starts the appearance. Setup chooses the buttons by tutorial state first and lets a used-up
 * draw limit override that choice. Closing after the tutorial goes through ResultClose for the
 * sound and then OnAfterDisappear for the gacha scene, while closing during it changes scene
 * instead.
 */
#include "gacha/GachaResult.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaConfirm.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "shell/TutorialSteps.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaGroup.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum205x115.h"

#include <optional>
#include <string>
#include <utility>

namespace {

// Accepts null, so results of FindDescendant can be passed on unchecked.
void Show(engine::Object* node, bool shown) {
    if (node) node->SetActive(shown);
}

/// The draws left of the gacha's daily limit; nullopt when it has none.
std::optional<int32_t> DailyLeft(const TemporaryGacha& gacha) {
    // The limit is read from the held list by id, not from the gacha passed in. A gacha missing
    // from that list counts as having no limit.
    const auto* gachas = TemporaryData::GachaList();
    if (!gachas) return std::nullopt;
    for (const auto& row : *gachas) {
        if (!row || row->id() != gacha.id()) continue;
        const int32_t limit = row->daily_draw_limit();
        // A limit of 0 or below means unlimited, which differs from 0 draws left.
        if (limit < 1) return std::nullopt;
        int32_t left = limit;
        if (const auto* histories = TemporaryData::GachaHistoryList())
            for (const auto& history : *histories)
                if (history.gacha_id == gacha.id()) {
                    // A limit of 5 with 3 draws leaves 2; with 6 draws it leaves -1, which
                    // LimitReached also treats as used up. Only the first matching history counts.
                    left -= history.draw_cnt;
                    break;
                }
        // Without a matching history the full limit is left.
        return left;
    }
    return std::nullopt;
}

/// The draws left of the gacha group's limit; nullopt when it has none.
std::optional<int32_t> GroupLeft(const TemporaryGacha& gacha) {
    // Same scheme as DailyLeft, but both the limit and the history are matched by the gacha's
    // group id.
    const auto* groups = TemporaryData::GachaGroupList();
    if (!groups) return std::nullopt;
    for (const auto& group : *groups) {
        if (group.id != gacha.gacha_group_id()) continue;
        if (group.draw_limit < 1) return std::nullopt;
        int32_t left = group.draw_limit;
        if (const auto* histories = TemporaryData::GachaGroupHistoryList())
            for (const auto& history : *histories)
                if (history.gacha_group_id == gacha.gacha_group_id()) {
                    left -= history.draw_cnt;
                    break;
                }
        return left;
    }
    return std::nullopt;
}

}  // namespace

GachaResult* GachaResult::Open(std::vector<std::shared_ptr<TemporaryReward>> rewards,
                               std::shared_ptr<const TemporaryGacha> gacha) {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* parent = runtime ? runtime->Find("SceneManager") : nullptr;
    // A missing parent is only logged; the view is still requested, with a null parent.
    if (!parent) engine::Log(engine::LogLevel::Warning, "gacha results: no \"SceneManager\" to open under");
    GachaResult* result = CreateView<GachaResult>(BundlePath, TemplatePath, parent);
    if (!result) return nullptr;
    result->RewardList = std::move(rewards);
    result->GachaData = std::move(gacha);
    result->Setup();
    result->Appear();
    return result;
}

std::optional<InputListenerClass> GachaResult::InputListenerType() const {
    return InputListenerClass::Of<GachaResultInputLisner>();
}

// Meant to run once per view: it adds thumbnails and click listeners without removing earlier
// ones, so a second run would double them.
void GachaResult::Setup() {
    engine::Object& root = GetObject();
    root.GetOrAddComponent<engine::CanvasGroup>();

    // The choice goes by the length of the list, null entries included: 0 or 1 entries use the
    // single area, 2 or more the other.
    engine::Object* area = root.FindDescendant(RewardList.size() < 2 ? SingleAreaName : AreaName);
    for (const auto& reward : RewardList) {
        if (!reward) continue;
        // A reward whose thumbnail cannot be created is left out, and the rest still appear.
        Thum205x115* thumbnail = Thum205x115::Create(*reward);
        if (!thumbnail) continue;
        if (area) thumbnail->GetObject().SetParent(area, false);
        thumbnail->Appear();
    }

    engine::Object* blueClose = root.FindDescendant(BlueCloseName);
    engine::Object* redClose = root.FindDescendant(RedCloseName);
    engine::Object* retry = root.FindDescendant(RetryName);
    const engine::Ref<GachaResult> self(this);
    // After the tutorial the retry and the red close remain; during it only the blue close does.
    if (GetTutorialSteps().IsTutorialEnd()) {
        Show(blueClose, false);
        if (GachaData)
            if (engine::Object* price = root.FindDescendant(PriceName))
                if (auto* label = price->GetComponent<engine::Text>()) label->SetText(std::to_string(GachaData->price()));
        // A gacha paid with item 7 shows the icon of item 7. Any other payment, or no gacha data,
        // shows that of item 1.
        const int32_t itemId = GachaData && GachaData->paid_type() == TemporaryGacha::PAID_TYPE::ITEM ? GachaData->item_id() : 1;
        if (engine::Object* icon = root.FindDescendant(UseItemName))
            if (auto* image = icon->GetComponent<engine::Image>())
                if (auto sprite = AssetBundleCache::GetSprite(GachaBuyBottunGroup::ItemIcon(itemId))) image->SetSprite(std::move(sprite));
        if (retry)
            if (auto* button = retry->GetComponent<engine::Button>())
                button->OnClick().Add([self] {
                    if (self) self->Retry();
                });
    } else {
        Show(retry, false);
        Show(redClose, false);
    }

    // This must come after the tutorial branch, since its Show calls have to win over the ones
    // made there.
    if (GachaData) {
        // A count of draws left at 0 or below ends the retry; a history past its limit is no reason to
        // offer one more.
        const auto daily = DailyLeft(*GachaData);
        const auto group = GroupLeft(*GachaData);
        // Either limit is enough: 2 daily draws left with 0 in the group still hides the retry. A
        // missing limit never hides it.
        if ((daily && LimitReached(*daily)) || (group && LimitReached(*group))) {
            Show(retry, false);
            Show(blueClose, true);
            Show(redClose, false);
        }
    }

    // Both buttons get the same listener whichever is visible, because Close itself decides what
    // to do at the moment of the click.
    for (engine::Object* close : {blueClose, redClose})
        if (close)
            if (auto* button = close->GetComponent<engine::Button>())
                button->OnClick().Add([self] {
                    if (self) self->Close();
                });

    if (engine::Object* background = root.Find(BackgroundName))
        if (auto* image = background->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    root.SetName(ObjectName);
}

// The results stay open under the confirmation.
void GachaResult::Retry() {
    if (!GachaData) return;
    GachaConfirm::Open(GachaData);
}

void GachaResult::Close() {
    if (GetTutorialSteps().IsTutorialEnd()) {
        ResultClose();
        return;
    }
    // This path skips ResultClose, so neither its sounds nor its music are played before the scene
    // change.
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(SceneList::Scene::MyPage, false);
}

// The voices are stopped before the closing sound and the music start. Without a sound manager the
// view still disappears.
void GachaResult::ResultClose() {
    Disappear();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopAllVoice(0);
        sound->PlaySe("se_cmn_popup_close");
        sound->PlayBgm("bgm004", 0.3f, 0);
    }
}

// The scene gets its state back here and not in ResultClose, so it stays as it was until the view
// has disappeared. Setting IsDetailAnim lets the banner pages turn again.
void GachaResult::OnAfterDisappear() {
    if (Gacha* scene = Gacha::Instance()) {
        scene->SetRaycast(false);
        scene->IsDetailAnim = true;
    }
}
