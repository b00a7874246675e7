/*
 * Builds and runs the reveal of one exchanged offer. Create picks a template by the number of
 * ingredients and falls back to an empty reveal when that template does not load, so a caller
 * waiting for the end still gets one. Start fills in the pictures and then starts the routine,
 * which waits in turn for the burst, the animator's end state and the appear sequence. The routine
 * and the skip button both finish through End, whose flag lets the disappear sequence start once.
 * The animation calls back during play for the sounds, which are capped by the ingredient count.
 */
#include "roster/alchemy/AlchemyCreation.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/alchemy/AlchemyStage.h"
#include "shell/PopupBase.h"

#include <array>
#include <utility>

namespace {

// Applied after the native size is set, so a picture 256 units wide is drawn 640 wide.
constexpr float SmallPictureScale = 2.5f;

engine::Ref<engine::Object> Child(const engine::Object& root, const char* name) { return root.Find(name); }

/// The offer's recipe entry of the number, 1 to 4.
std::pair<net::wire::PresentType, int32_t> Recipe(const SaveExchangeReward& offer, int number) {
    switch (number) {
        case 1: return {offer.recipe_type_1, offer.recipe_id_1};
        case 2: return {offer.recipe_type_2, offer.recipe_id_2};
        case 3: return {offer.recipe_type_3, offer.recipe_id_3};
        default: return {offer.recipe_type_4, offer.recipe_id_4};
    }
}

// Gives nullptr both for an id without an entry and for an entry whose pointer is empty, so
// callers need one check.
template <typename Row>
const Row* RowOf(const MasterData::Map<int32_t, Row>& rows, int32_t id) {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : found->second.get();
}

}  // namespace

AlchemyCreation_NodeGroup::AlchemyCreation_NodeGroup(const engine::Object& root)
    : Skip(Child(root, "Ref_Skip")),
      Item(Child(root, "item")),
      Item01(Child(root, "item01")),
      Item02(Child(root, "item02")),
      Item03(Child(root, "item03")),
      Item04(Child(root, "item04")) {}

std::string AlchemyCreation::TemplatePath(int ingredientCount) {
    return "AlchemyCreation_" + std::to_string(ingredientCount) + ".prefab";
}

// Decides both the template and how often each sound may play. Recipe ids 12, 0, 7, 0 count as 2,
// which asks for "AlchemyCreation_2.prefab".
int AlchemyCreation::IngredientCount(const SaveExchangeReward& exchangeReward) {
    int count = 0;
    for (int number = 1; number <= 4; ++number)
        if (Recipe(exchangeReward, number).second != 0) ++count;
    return count;
}

AlchemyCreation* AlchemyCreation::Create(SaveExchangeReward exchangeReward, const std::vector<TemporaryReward>&) {
    // Checked before anything is built, so a failure here leaves no view behind to destroy.
    engine::Object* popupRoot = PopupBase::ParentNode();
    if (!popupRoot) {
        engine::Log(engine::LogLevel::Error, "alchemy creation: no popup root to show it under");
        return nullptr;
    }
    const int count = IngredientCount(exchangeReward);
    const std::string templatePath = TemplatePath(count);
    AlchemyCreation* view = CreateView<AlchemyCreation>(BundlePath, templatePath);
    if (!view) {
        // The caller waits for the after-disappear event: an empty reveal gives it at once.
        engine::Log(engine::LogLevel::Warning,
                    "alchemy creation: no template " + templatePath + " for the offer's " + std::to_string(count) +
                        " ingredients; the reveal ends at once");
        // The 7 characters cut off are ".prefab": "AlchemyCreation_3.prefab" becomes
        // "AlchemyCreation_3(Clone)". Both branches use the same naming, so the object can be
        // found by name whether or not the template loaded.
        engine::Object& empty = popupRoot->GetRuntime().CreateObject(templatePath.substr(0, templatePath.size() - 7) + "(Clone)", popupRoot);
        view = &empty.AddComponent<AlchemyCreation>();
        // Must be set before Start runs, since Start and the routine read it to leave out the
        // background, the pictures and the animator wait.
        view->empty_ = true;
    } else {
        view->GetObject().SetName(templatePath.substr(0, templatePath.size() - 7) + "(Clone)");
        view->GetObject().SetParent(popupRoot, false);
    }
    // Taken once the hierarchy exists. On an empty reveal the lookups find no children, so the
    // references stay none and later uses skip them.
    view->m_NodeGroup = AlchemyCreation_NodeGroup(view->GetObject());
    view->m_ItemCount = count;
    view->m_ExchangeReward = std::move(exchangeReward);
    return view;
}

// An id without a master row, or a type not listed here, leaves the image as it was.
void AlchemyCreation::getSprite(engine::Image& image, net::wire::PresentType type, int id) {
    using net::wire::PresentType;
    switch (type) {
        case PresentType::Item:
            if (const auto* row = RowOf(MasterData::itemList(), id))
                AssetBundleCache::SetThumSprite256x256(image, ThumSource::Item, row->GetResourceId());
            break;
        case PresentType::Material:
            if (const auto* row = RowOf(MasterData::materialList(), id))
                AssetBundleCache::SetThumSprite256x256(image, ThumSource::Material, row->GetResourceId());
            break;
        case PresentType::Equipment:
            if (const auto* row = RowOf(MasterData::equipmentList(), id))
                AssetBundleCache::SetStanding(image, row->GetResourceId(), *this);
            break;
        case PresentType::Character:
            if (const auto* row = RowOf(MasterData::charaList(), id))
                AssetBundleCache::SetStanding(image, row->GetResourceId(), *this);
            break;
        case PresentType::ElementStone:
            if (const auto* row = RowOf(MasterData::elementStoneList(), id))
                AssetBundleCache::SetStanding(image, row->GetResourceId(), *this);
            break;
    }
}

void AlchemyCreation::Start() {
    // The routine still runs for an empty reveal, because it is what reaches End and so gives the
    // caller its after-disappear event.
    if (empty_) {
        StartRoutine(FireEnumerator());
        return;
    }
    // Has to come before the routine starts, as the routine looks for the fire root under m_BgObj.
    // Without a background the reveal goes on, just without the burst.
    m_BgObj = alchemy_stage::AttachBackground(*this, "alchemy creation");
    const auto show = [&](const engine::Ref<engine::Object>& node, net::wire::PresentType type, int32_t id) {
        engine::Object* picture = node ? node->Find("Image") : nullptr;
        auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
        if (!image) return;
        getSprite(*image, type, id);
        // Follows getSprite because the native size is that of the sprite now on the image.
        image->SetNativeSize();
        if (type == net::wire::PresentType::Item || type == net::wire::PresentType::Material)
            picture->SetLocalScale({SmallPictureScale, SmallPictureScale, SmallPictureScale});
    };
    const std::array<engine::Ref<engine::Object>, 4> ingredients{m_NodeGroup.Item01, m_NodeGroup.Item02,
                                                                  m_NodeGroup.Item03, m_NodeGroup.Item04};
    for (int number = 1; number <= 4; ++number) {
        const auto [type, id] = Recipe(m_ExchangeReward, number);
        show(ingredients[number - 1], type, id);
    }
    // The product goes through the same steps as the ingredients, so an item or material is
    // enlarged here too.
    show(m_NodeGroup.Item, m_ExchangeReward.reward_type, m_ExchangeReward.reward_id);
    StartRoutine(FireEnumerator());
}

// Each wait polls once per frame. A skip does not stop the routine; if it still gets to the end,
// its call of End does nothing.
engine::Routine AlchemyCreation::FireEnumerator() {
    if (!empty_) {
        // The reference turns empty when the burst object is destroyed, which is what the loop
        // below waits for. With no fire root it is empty from the start and the wait costs a
        // single frame.
        const engine::Ref<engine::Object> burst = alchemy_stage::BuildBurst(alchemy_stage::FireRoot(m_BgObj.Get()));
        co_await engine::NextFrame{};
        while (burst) co_await engine::NextFrame{};
        // Lives outside the loop so that a missing animator state is reported once for the whole
        // wait.
        bool logged = false;
        while (!alchemy_stage::AtState(GetComponent<engine::Animator>(), EndStateName, logged,
                                       "alchemy creation " + GetObject().Name()))
            co_await engine::NextFrame{};
    }
    // Its listener comes at the end of the appear sequence and goes with the disappear sequence.
    while (IsRunningAppearEnumeartor()) co_await engine::NextFrame{};
    End();
}

void AlchemyCreation::End() {
    // The flag is set before Disappear, so a click on skip while the view is already going, or the
    // routine arriving after a skip, cannot start the sequence again.
    if (ended_) return;
    ended_ = true;
    Disappear();
    if (engine::Object* skip = m_NodeGroup.Skip.Get()) GetRuntime().Destroy(*skip);
}

void AlchemyCreation::Skip() { End(); }

// Animation events may come more often than there are ingredients: with two ingredients the third
// event and later ones are silent.
void AlchemyCreation::PlaySe() {
    if (m_PlaySeCount >= m_ItemCount) return;
    ++m_PlaySeCount;
    alchemy_stage::PlaySe(alchemy_stage::MaterialMoveSe);
}

void AlchemyCreation::PlayAfterSe() {
    if (m_PlayAfterSeCount >= m_ItemCount) return;
    ++m_PlayAfterSeCount;
    alchemy_stage::PlaySe(alchemy_stage::MaterialAbsorbSe);
}

// Returning false tells the sender that the event name is not one of this view's.
bool AlchemyCreation::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "PlaySe") PlaySe();
    else if (event.functionName == "PlayAfterSe") PlayAfterSe();
    else return false;
    return true;
}

std::optional<InputListenerClass> AlchemyCreation::InputListenerType() const {
    return InputListenerClass::Of<AlchemyCreation_InputListener>();
}

// A template without the skip node or without a button on it gets no listener, and the reveal then
// ends through its routine.
void AlchemyCreation_InputListener::SetUp() {
    const engine::Ref<AlchemyCreation> reveal = GetComponent<AlchemyCreation>();
    if (!reveal) return;
    engine::Object* skip = reveal->NodeGroup().Skip.Get();
    if (auto* button = skip ? skip->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*button, [reveal] {
            // The click holds a reference rather than a plain pointer, so one that comes after the
            // view was destroyed does nothing.
            if (reveal) reveal->Skip();
        });
}
