/*
 * Plays a draw from its opening to the results popup. Start copies the reward queue, picks which
 * jewels first look one rarity lower and starts OpeningWait, which leads through Stages to
 * EndWait, or straight to EndWait when nothing is promoted. EndWait clears the opening away and
 * calls SetNext, which each reveal calls again until the queue is empty. AnimNo is the shared
 * state: skips branch on it, and delayed jewel swaps compare it with the stage that requested
 * them. Skips stop the running routines or release their waits, and OnDestroy cleans up. The port
 * methods forward to the live instance, if there is one.
 */
#include "gacha/GachaRoot.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "gacha/GachaDirector.h"
#include "gacha/GachaResult.h"
#include "gacha/GachaSkipButton.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "script/TvActionScript.h"
#include "shell/PopupBase.h"
#include "shell/ViewBase.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaOdds.h"
#include "state/session/TemporaryReward.h"
#include "ui/AnimatorExtentions.h"
#include "ui/PostEffectBlur.h"
#include "ui/TweenExtra.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t LowestRarity = 1;
constexpr int32_t UrRarity = 3;
constexpr int32_t LeRarity = 4;

// The names complete the jewel picture's path, so rarity 3 loads the picture ending in
// "jewel_UR.png". A rarity outside 1 to 4 yields its number.
std::string RarityName(int32_t rarity) {
    switch (rarity) {
        case LowestRarity: return "R";
        case 2: return "SR";
        case UrRarity: return "UR";
        case LeRarity: return "LE";
        default: return std::to_string(rarity);
    }
}

// Jewel objects are named with two digits: 3 becomes "03" and 10 stays "10".
std::string TwoDigits(int32_t number) { return fmt::format("{:02}", number); }

// Takes null so that the result of a failed lookup can be passed straight in.
void Activate(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

std::vector<std::size_t> GachaRoot::Promote(const std::vector<Drawn>& drawn, const std::vector<Guaranteed>& guaranteed,
                                           engine::RandomSource& random) {
    std::vector<std::size_t> promoted;
    if (drawn.empty()) return promoted;
    // Rewards of the lowest rarity present are never promoted, so a draw made up of one rarity
    // promotes nothing.
    const int32_t minRarity =
        std::min_element(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.rarity < b.rarity; })->rarity;
    // For rarities 1, 2, 3, 4 with 69 drawn for the UR and 50 for the SR, the LE and the UR pass
    // and the SR fails, giving positions 3, 2. A chance of 100 short-circuits, so an LE uses up no
    // random number.
    const auto pass = [&](int32_t rarity, int32_t chance) {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].rarity != rarity) continue;
            // The draw is made for every reward of the rarity, also one of the lowest.
            const bool lucky = chance >= 100 || random.Range(0, 100) < chance;
            if (lucky && rarity != minRarity) promoted.push_back(i);
        }
    };
    pass(LeRarity, 100);
    pass(UrRarity, UrPromotion);
    pass(2, SrPromotion);
    // The guaranteed draw must not look promoted: its withdrawal keeps the lowest such promotion shown.
    std::vector<std::size_t> byRarity = promoted;
    // Sorts a copy, because the result must stay in promotion order. Being stable, it makes the
    // earliest promoted of equal rarity the first candidate for withdrawal.
    std::stable_sort(byRarity.begin(), byRarity.end(),
                     [&](std::size_t a, std::size_t b) { return drawn[a].rarity < drawn[b].rarity; });
    const int32_t from = byRarity.empty() ? LowestRarity : drawn[byRarity.front()].rarity;
    // With promoted positions 3 (LE) and 2 (UR) both matching a guaranteed row, the UR at 2 is
    // withdrawn and 3 is returned. The first match ends the search.
    for (int32_t rarity = from; rarity <= LeRarity; ++rarity) {
        for (std::size_t at : byRarity) {
            if (drawn[at].rarity != rarity) continue;
            const bool matches = std::any_of(guaranteed.begin(), guaranteed.end(), [&](const Guaranteed& row) {
                return row.id == drawn[at].id && row.type == drawn[at].type;
            });
            if (!matches) continue;
            promoted.erase(std::find(promoted.begin(), promoted.end(), at));
            return promoted;
        }
    }
    return promoted;
}

bool GachaRoot::OpenBelow(const engine::Object& sceneRoot) { return sceneRoot.GetComponentInChildren<GachaRoot>() != nullptr; }

GachaSkipButton* GachaRoot::GetGachaSkipButton() const {
    engine::Object* skip = skip_.Get();
    return skip ? skip->GetComponent<GachaSkipButton>() : nullptr;
}

std::vector<engine::Object*> GachaRoot::Effects() const {
    std::vector<engine::Object*> effects;
    for (const auto& effect : effectList_)
        if (effect) effects.push_back(effect.Get());
    return effects;
}

// Null once EndWait has destroyed the animator, so callers check it each time instead of keeping
// the pointer.
engine::Animator* GachaRoot::OpeningAnimator() const { return GetComponent<engine::Animator>(); }

float GachaRoot::AnimatorTime() const {
    engine::Animator* animator = OpeningAnimator();
    return animator ? AnimatorExtentions::GetTime(*animator) : 0;
}

void GachaRoot::SetAnimatorTime(float seconds) {
    if (engine::Animator* animator = OpeningAnimator()) AnimatorExtentions::SetTime(*animator, seconds);
}

// Numbers count from 1 while positions in RewardList count from 0, hence the "+ 1" where the two
// meet. Null when the pivot or the jewel is not found.
engine::Object* GachaRoot::Jewel(int32_t number) const {
    engine::Object* pivot = GetObject().FindDescendant(JewelPivotName);
    return pivot ? pivot->Find("jewel_" + TwoDigits(number)) : nullptr;
}

void GachaRoot::ShowJewel(int32_t number, int32_t rarity) {
    engine::Object* jewel = Jewel(number);
    engine::Object* image = jewel ? jewel->Find("image") : nullptr;
    auto* picture = image ? image->GetComponent<engine::Image>() : nullptr;
    auto sprite = AssetBundleCache::GetSprite(JewelPicturePrefix + RarityName(rarity) + ".png");
    if (!sprite) engine::Log(engine::LogLevel::Error, "error");
    if (picture) picture->SetSprite(std::move(sprite));
}

// Only ever raises the backdrop: a rarity below UR changes nothing, and the UR branch does not
// touch the LE image.
void GachaRoot::ShowBackdrop(int32_t rarity) {
    engine::Object& root = GetObject();
    if (rarity == LeRarity) {
        Activate(root.FindDescendant(LowBackdrop), false);
        Activate(root.FindDescendant(UrBackdrop), false);
        Activate(root.FindDescendant(LeBackdrop), true);
    } else if (rarity == UrRarity) {
        Activate(root.FindDescendant(LowBackdrop), false);
        Activate(root.FindDescendant(UrBackdrop), true);
    }
}

int32_t GachaRoot::HighestPromoted() const {
    // Nothing promoted: the highest rarity shown stands in for the highest of an empty list.
    if (UpperURList.empty()) return DispMax;
    int32_t highest = 0;
    for (const auto& reward : UpperURList) highest = std::max(highest, reward->Rarity());
    return highest;
}

void GachaRoot::Start() {
    currentAnim_ = nullptr;
    ChangeNo.clear();
    effectList_.clear();
    engine::Runtime& runtime = GetRuntime();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(Music, MusicFade, 0);
    if (engine::Object* earlier = runtime.Find(ResultName)) runtime.Destroy(*earlier);
    if (engine::Object* skip = AssetBundleCache::GetInstantiatedTemplate(SkipButtonPath)) {
        if (engine::Object* popups = PopupBase::ParentNode()) skip->SetParent(popups, false);
        skip->SetName(SkipButtonName);
        skip_ = skip;
    }
    // The copy must be taken before SetNext starts emptying the queue. The promoted positions and
    // the results popup rely on this list staying whole.
    RewardList.assign(RewardQueue.begin(), RewardQueue.end());

    std::vector<Guaranteed> guaranteed;
    // Only odds rows of the group named by the last draw count as guaranteed. Without gacha data
    // or odds the list stays empty and no promotion is withdrawn.
    if (GachaData)
        if (const auto* odds = TemporaryData::GachaOddsList())
            for (const auto& row : *odds)
                if (row->gacha_odds_group_id() == GachaData->last_gacha_odds_group_id())
                    guaranteed.push_back({row->reward_type(), row->reward_id()});
    // Built one to one from RewardList, so a position returned by Promote is valid in both lists.
    std::vector<Drawn> drawn;
    for (const auto& reward : RewardList)
        drawn.push_back({reward->Rarity(), static_cast<int32_t>(reward->RewardType()), reward->RewardId()});
    OriginMax = 0;
    for (const Drawn& one : drawn) OriginMax = std::max(OriginMax, one.rarity);
    UpperURList.clear();
    for (std::size_t at : Promote(drawn, guaranteed, runtime.GetRandom())) UpperURList.push_back(RewardList[at]);

    // The main camera stays off during the opening. The reference is kept because both EndWait and
    // SetSkip have to switch it on again.
    if (engine::Object* camera = runtime.Find(engine::Camera::MainCameraName)) {
        mainCamera_ = camera;
        camera->SetActive(false);
    }
    DispMax = 1;
    for (int32_t i = 0; i < max; ++i) {
        // A draw with fewer rewards than slots hides the surplus jewels: a single draw keeps
        // jewel_01 and hides 02 to 10 when max is 10.
        if (static_cast<std::size_t>(i) >= RewardList.size()) {
            Activate(Jewel(i + 1), false);
            continue;
        }
        const bool promoted = std::find(UpperURList.begin(), UpperURList.end(), RewardList[i]) != UpperURList.end();
        if (promoted) ChangeNo.push_back(i);
        // A promoted reward has rarity 2 to 4, so the jewel shows 1 to 3. For rarities 1, 3, 4
        // with the last two promoted, the jewels show 1, 2, 3: DispMax becomes 3 while OriginMax
        // is 4.
        const int32_t shown = drawn[i].rarity - (promoted ? 1 : 0);
        DispMax = std::max(DispMax, shown);
        ShowJewel(i + 1, shown);
    }
    ShowBackdrop(DispMax);
    // Sends a skip to the branch that only moves the opening forward, since there are no change
    // stages to step through.
    if (UpperURList.empty()) AnimNo = 4;
    StartRoutine(OpeningWait());

    std::vector<std::string> standings;
    // Each picture is requested once even if several rewards share it, and rewards without a
    // resource id are left out.
    for (const auto& reward : RewardList) {
        std::string id = GachaDirector::ResourceIdFromReward(reward->RewardType(), reward->RewardId());
        if (!id.empty() && std::find(standings.begin(), standings.end(), id) == standings.end())
            standings.push_back(std::move(id));
    }
    standings_ = PreloadStandings(std::move(standings));
}

void GachaRoot::Update() {
    // A finished routine is dropped at once so that it is not advanced again.
    if (standings_ && !standings_->Advance()) standings_.reset();
}

// The ids are taken by value because the coroutine outlives the call: the list has to live in the
// routine's own frame while it is suspended.
engine::Routine GachaRoot::PreloadStandings(std::vector<std::string> resourceIds) {
    for (std::string& id : resourceIds) co_await AssetBundleCache::PreloadStanding(std::move(id));
}

// The opening is halted after one frame, held for six more and then played from time 0. With
// promotions it runs on to GachaChangeTapBeforeEnd, where the first change stage takes over.
engine::Routine GachaRoot::OpeningWait() {
    co_await engine::NextFrame{};
    if (engine::Animator* animator = OpeningAnimator()) animator->SetEnabled(false);
    for (int frame = 0; frame < 6; ++frame) co_await engine::NextFrame{};
    if (engine::Animator* animator = OpeningAnimator()) {
        AnimatorExtentions::SetTime(*animator, 0);
        animator->SetEnabled(true);
    }
    co_await engine::WaitSeconds(1);
    if (UpperURList.empty()) {
        co_await EndWait();
        co_return;
    }
    while (!(AnimatorTime() > GachaChangeTapBeforeEnd)) co_await engine::NextFrame{};
    co_await Stages(1);
}

// A skip enters with a later first stage; the remaining stages and the end wait then follow as in
// an unskipped run.
engine::Routine GachaRoot::Stages(int32_t first) {
    for (int32_t stage = first; stage <= 3; ++stage) co_await Stage(stage);
    co_await EndWait();
}

engine::Routine GachaRoot::Stage(int32_t stage) {
    // The opening stands still while the change scripts play, and the end of stage 3 lets it run
    // on.
    if (engine::Animator* animator = OpeningAnimator(); animator && animator->Enabled()) animator->SetEnabled(false);
    const int32_t highest = HighestPromoted();
    std::string section = "CHANGE01";
    // The section follows the highest promoted rarity, not the highest drawn. With a UR and an SR
    // promoted, the stages play CHANGE01, CHANGE02_UR and CHANGE03_OTHER.
    if (stage == 2) section = highest == LeRarity ? "CHANGE02_LE" : highest == UrRarity ? "CHANGE02_UR" : "CHANGE02_SR";
    if (stage == 3) {
        Anim3Wait = 2;
        section = highest == LeRarity ? "CHANGE03_LE" : "CHANGE03_OTHER";
    }
    AnimNo = stage;
    engine::Object* made = stage == 3 ? TvActionScript::PlayAndEndDelete(ChangeScript, section, {}, &GetObject())
                                      : TvActionScript::CreatePlayObject(ChangeScript, section, {}, &GetObject());
    // Held as a reference because the player can be destroyed while this routine is suspended. A
    // missing player counts as ended, so the wait cannot hang on it.
    const engine::Ref<engine::Object> player = made;
    if (made) skipActionList_.push_back(player);
    const auto ended = [&player] {
        auto* script = player ? player->GetComponent<TvActionScript>() : nullptr;
        return !script || script->IsEnd();
    };
    // Stages 1 and 2 are over when their script ends. Stage 3 also needs ChangeAnimEnd, which is
    // set by the last delayed jewel swap or by a skip; until then the opening stays halted.
    if (stage < 3) {
        while (!ended()) co_await engine::NextFrame{};
        co_return;
    }
    while (!ended() && Anim3Wait > 0) co_await engine::NextFrame{};
    while (!ChangeAnimEnd) co_await engine::NextFrame{};
    // Sets every promoted jewel again, which covers swaps that a skip left undone. AnimNo then
    // becomes -1, so swaps still pending find another stage and do nothing, and a further skip has
    // no stage to act on.
    for (int32_t at : ChangeNo) ShowJewel(at + 1, RewardList[static_cast<std::size_t>(at)]->Rarity());
    AnimNo = -1;
    if (engine::Animator* animator = OpeningAnimator()) animator->SetEnabled(true);
}

// Ends when the opening is nearly through or when it has no animator, so a missing animator does
// not block the reveals.
engine::Routine GachaRoot::EndWait() {
    while (true) {
        engine::Animator* animator = OpeningAnimator();
        if (!animator || animator->NormalizedTime() > EndWaitTime) break;
        co_await engine::NextFrame{};
    }
    engine::Runtime& runtime = GetRuntime();
    if (engine::Object* camera = mainCamera_.Get()) {
        camera->SetActive(true);
        if (engine::Object* tiles = runtime.Find(OutSideTileCanvasName))
            if (auto* canvas = tiles->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(camera->GetComponent<engine::Camera>());
    }
    // Only the animator and the children go. The root itself must survive, because the reveals
    // call back into its SetNext.
    if (engine::Animator* animator = OpeningAnimator()) runtime.Destroy(*animator);
    for (engine::Object* child : GetObject().Children()) runtime.Destroy(*child);
    SetNext();
}

void GachaRoot::SetNext() {
    if (ending_) return;
    // Rewards for which CreateReveal returns null are passed over, so one call may take several
    // off the queue. It stops at the first reveal made, whose callback continues the sequence.
    while (!RewardQueue.empty()) {
        std::shared_ptr<TemporaryReward> reward = std::move(RewardQueue.front());
        RewardQueue.pop_front();
        // The skip button is hidden while a new reward is revealed.
        Activate(skip_.Get(), !reward->IsNew());
        if (engine::Object* reveal = CreateReveal(reward)) {
            currentAnim_ = reveal;
            return;
        }
    }
    // Set before the popup opens and the root is destroyed, so a reveal that calls back during
    // either finds the sequence already ended.
    ending_ = true;
    OpenResults();
    GetRuntime().Destroy(GetObject());
}

engine::Object* GachaRoot::CreateReveal(const std::shared_ptr<TemporaryReward>& reward) {
    // The reveal is placed beside the root, not under it.
    engine::Object* parent = GetObject().Parent();
    // The callback may run after the root has gone, so it holds a reference that it checks and not
    // a bare pointer.
    ViewBase::Action next = [self = engine::Ref<GachaRoot>(this)](ViewBase&) {
        if (GachaRoot* root = self.Get()) root->SetNext();
    };
    switch (reward->RewardType()) {
        case net::wire::PresentType::ElementStone: return GachaElementStone::Create(*reward, parent, std::move(next));
        case net::wire::PresentType::Character: return GachaCharacter::Create(*reward, parent, true, std::move(next));
        case net::wire::PresentType::Equipment: return GachaEqimpent::Create(*reward, parent, std::move(next));
        default: return nullptr;
    }
}

void GachaRoot::OpenResults() {
    // A reveal destroyed by a skip asks for the next one once more: the popup is made only once.
    if (const engine::Object* shown = GetRuntime().Find(GachaResult::ObjectName); shown && shown->GetComponent<GachaResult>())
        return;
    GachaResult::Open(RewardList, GachaData);
}

void GachaRoot::SetSkip() {
    // Stopped first, or a waiting EndWait could still run its clean-up and call SetNext later.
    StopAllRoutines();
    if (engine::Object* camera = mainCamera_.Get(); camera && !camera->ActiveSelf()) camera->SetActive(true);
    // Must come before the reveal is destroyed: its destruction may ask for the next reward, and
    // an empty queue then leads to the results and not to another reveal.
    RewardQueue.clear();
    if (engine::Object* reveal = currentAnim_.Get()) GetRuntime().Destroy(*reveal);
    SetNext();
}

void GachaRoot::SkipChangeEffect() {
    engine::Runtime& runtime = GetRuntime();
    for (const auto& effect : effectList_)
        if (engine::Object* object = effect.Get()) runtime.Destroy(*object);
    for (const auto& player : skipActionList_) {
        engine::Object* object = player.Get();
        // Players destroyed earlier remain in the list as empty references.
        if (!object) continue;
        if (auto* script = object->GetComponent<TvActionScript>()) {
            script->CancelSequence();
            script->DeleteAllEffect();
        }
        runtime.Destroy(*object);
    }
    // Each skip moves on by one stage: from the opening to 1, from 1 to 2, from 2 to 3. In stage 3
    // the running routine is kept and only its two waits are released, so it still shows the true
    // jewels and goes on to EndWait.
    switch (AnimNo) {
        case 0: StartStage(1); break;
        case 1: StartStage(2); break;
        case 2: StartStage(3); break;
        case 3:
            Anim3Wait = 0;
            ChangeAnimEnd = true;
            break;
        case 4:
            // State 5 makes a second skip do nothing. The time is only moved forward, never back
            // to an earlier point.
            AnimNo = 5;
            if (AnimatorTime() < GachaChangeTapReStart) SetAnimatorTime(GachaChangeTapReStart);
            break;
        default: break;
    }
}

void GachaRoot::StartStage(int32_t stage) {
    // A swap sequence finished in an earlier stage may have left this true, which would end the
    // third stage's wait too soon.
    if (stage == 3) ChangeAnimEnd = false;
    // The old sequence must stop before the new one starts, or two would drive AnimNo and the
    // animator at once.
    StopAllRoutines();
    if (!UpperURList.empty()) {
        if (engine::Animator* animator = OpeningAnimator()) animator->SetEnabled(true);
        SetAnimatorTime(GachaChangeTapBeforeEnd);
        StartRoutine(Stages(stage));
        return;
    }
    if (AnimatorTime() < GachaChangeTapReStart) SetAnimatorTime(GachaChangeTapReStart);
    StartRoutine(EndWait());
}

void GachaRoot::SetSkipEnable() { (void)GetGachaSkipButton(); }

void GachaRoot::Blur(float time) {
    engine::Object* camera = GetRuntime().Find(GachaCameraName);
    if (!camera) return;
    auto& blur = camera->AddComponent<PostEffectBlur>();
    blur.SetBlurMainTime(time);
    blur.SetCenter({0, 0});
}

bool GachaRoot::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "Blur") Blur(event.floatParameter);
    else if (event.functionName == "SetSkipEnable") SetSkipEnable();
    else return false;
    // Reached only for the two handled names; any other name returns false.
    return true;
}

engine::Object* GachaRoot::SetEffect(const std::string& name, int32_t i, float scale, float z, engine::Object* root) {
    engine::Object* anchor = GetObject().FindDescendant(EffectAnchorName);
    if (!anchor) return nullptr;
    engine::Object* effect = AssetBundleCache::GetInstantiatedTemplate(EffectFolder + name + ".prefab", anchor);
    if (!effect) return nullptr;
    effect->SetLocalScale({scale, scale, 1});
    effect->SetName(name);
    // A given root takes precedence over the jewel number. With neither found, the effect keeps
    // its own position and is only shifted by z.
    const engine::Object* at = root ? root : Jewel(i);
    const engine::Vector3 base = at ? at->Position() : effect->Position();
    effect->SetPosition(base + engine::Vector3{0, 0, z});
    // Listed so that a skip can destroy the effect and FadeOutChangeEffect can find it by name.
    effectList_.emplace_back(effect);
    return effect;
}

engine::Object* GachaRoot::SetEffectSelf(const std::string& name, float scale) {
    engine::Object* effect = AssetBundleCache::GetInstantiatedTemplate(EffectFolder + name + ".prefab", &GetObject());
    if (!effect) return nullptr;
    effect->SetName(name);
    effect->SetLocalScale({scale, scale, 1});
    effectList_.emplace_back(effect);
    return effect;
}

void GachaRoot::FadeOutChangeEffect(const std::string& name, float time) {
    // Empty references have to go first, because the loop below dereferences each entry without a
    // check.
    std::erase_if(effectList_, [](const engine::Ref<engine::Object>& effect) { return !effect; });
    for (const auto& effect : effectList_)
        if (effect->Name() == name) TweenExtra::FadeTo(*effect, 0, time, 0, engine::TweenLoop::None, engine::Ease::linear, {});
}

void GachaRoot::ChangeGachaEffectStone(const std::string& type, float time) {
    if (type == "center") {
        // An unpromoted jewel can outrank the promoted ones: with a UR shown as it is and an SR
        // promoted, the maximum of 3 and 2 keeps the UR backdrop.
        ShowBackdrop(std::max(DispMax, HighestPromoted()));
        return;
    }
    if (type != "change") return;
    TimeEventController* scheduler = TimeEventController::getInstance();
    if (!scheduler) return;
    // Remembered so that a swap falling due after the stage has changed is ignored.
    const int32_t stage = AnimNo;
    const engine::Ref<GachaRoot> self = this;
    for (std::size_t k = 0; k < ChangeNo.size(); ++k) {
        auto event = std::make_shared<TimeEvent>(&GetObject());
        // With a time of 0.2, the first jewel changes after no delay, the second after 0.2 and the
        // third after 0.4.
        event->SetDelay(static_cast<float>(k) * time);
        const bool last = k + 1 == ChangeNo.size();
        event->SetEvent([self, stage, at = ChangeNo[k], last] {
            GachaRoot* root = self.Get();
            if (!root || !root->GetObject().FindDescendant(JewelPivotName) || root->AnimNo != stage) return;
            root->ShowJewel(at + 1, root->RewardList[static_cast<std::size_t>(at)]->Rarity());
            // Releases the third stage, which waits for this flag after its script.
            if (last) root->ChangeAnimEnd = true;
        });
        scheduler->Request(std::move(event));
    }
}

void GachaRoot::OnDestroy() {
    SingletonComponent::OnDestroy();
    // The stage players outlive their sections; none outlives the presentation they play for.
    for (const auto& player : skipActionList_)
        if (engine::Object* object = player.Get()) GetRuntime().Destroy(*object);
    // The button may hang under the popup node and not under the root, so it has to be removed
    // explicitly.
    if (engine::Object* skip = skip_.Get()) {
        if (auto* button = skip->GetComponent<GachaSkipButton>()) button->Clean();
        GetRuntime().Destroy(*skip);
    }
    // Taken out first: whatever End does, it runs once.
    if (auto end = std::exchange(End, nullptr)) end();
}

// Inside this class the plain name means this method, so the global class needs the leading "::".
engine::Object* GachaRootPort::GachaRoot() const {
    ::GachaRoot* root = ::GachaRoot::Instance();
    return root ? &root->GetObject() : nullptr;
}

// Without a live presentation this gives 0, the same value as an opening before its change.
int32_t GachaRootPort::ChangeAnimNo() const {
    ::GachaRoot* root = ::GachaRoot::Instance();
    return root ? root->ChangeAnimNo() : 0;
}

std::vector<int32_t> GachaRootPort::ChangeNo() const {
    ::GachaRoot* root = ::GachaRoot::Instance();
    return root ? root->ChangeNo : std::vector<int32_t>{};
}

int32_t GachaRootPort::OriginMax() const {
    ::GachaRoot* root = ::GachaRoot::Instance();
    return root ? root->OriginMax : 0;
}

void GachaRootPort::ChangeGachaEffectStone(const std::string& step, float seconds) {
    if (::GachaRoot* root = ::GachaRoot::Instance()) root->ChangeGachaEffectStone(step, seconds);
}

// The placed effect is not handed back; without a live presentation the call does nothing.
void GachaRootPort::SetEffect(const std::string& name, int32_t jewel, float scale, float z, engine::Object* root) {
    if (::GachaRoot* live = ::GachaRoot::Instance()) live->SetEffect(name, jewel, scale, z, root);
}

void GachaRootPort::SetEffectSelf(const std::string& name, float scale) {
    if (::GachaRoot* root = ::GachaRoot::Instance()) root->SetEffectSelf(name, scale);
}

void GachaRootPort::FadeOutChangeEffect(const std::string& name, float seconds) {
    if (::GachaRoot* root = ::GachaRoot::Instance()) root->FadeOutChangeEffect(name, seconds);
}
