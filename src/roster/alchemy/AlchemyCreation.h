#pragma once
// The reveal after an exchange in an alchemy shop: the offer's ingredients (up to four) go into the
// fire and the product is shown; it disappears by itself when its animator reaches the state "END",
// or on skip.

#include "engine/AnimationEventReceiver.h"
#include "engine/Ref.h"
#include "net/WireEnums.h"
#include "shell/InputListener.h"
#include "shell/ViewBase.h"
#include "state/session/SaveExchangeReward.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
}
class TemporaryReward;

/// Children of the root; a child the template lacks stays none.
struct AlchemyCreation_NodeGroup {
    AlchemyCreation_NodeGroup() = default;
    explicit AlchemyCreation_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Skip;    ///< "Ref_Skip"
    engine::Ref<engine::Object> Item;    ///< "item", the product
    engine::Ref<engine::Object> Item01;  ///< "item01" .. "item04", the ingredients
    engine::Ref<engine::Object> Item02;
    engine::Ref<engine::Object> Item03;
    engine::Ref<engine::Object> Item04;
};

/// Main thread only.
class AlchemyCreation final : public ViewBase, public engine::AnimationEventReceiver {
public:
    static constexpr const char* ClassName = "AlchemyCreation";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AlchemyCreation";
    static constexpr const char* EndStateName = "END";

    /// "AlchemyCreation_" with the count and ".prefab".
    static std::string TemplatePath(int ingredientCount);
    /// The recipe entries whose id is not 0.
    static int IngredientCount(const SaveExchangeReward& exchangeReward);

    /// Under the popup root, not shown yet: the caller starts its appear sequence and waits for its
    /// after-disappear event. Its object is named after its template with "(Clone)". reward is not
    /// used. nullptr (logged) when the popup root is missing. A template that cannot be loaded (an
    /// offer without ingredients asks for "AlchemyCreation_0.prefab") gives an empty reveal that
    /// ends at once.
    static AlchemyCreation* Create(SaveExchangeReward exchangeReward, const std::vector<TemporaryReward>& reward);

    /// The picture of a reward of that type and id, the borrower being this view: thumbnails for
    /// items and materials, standing pictures for equipment, characters and element stones.
    void getSprite(engine::Image& image, net::wire::PresentType type, int id);
    /// The disappear sequence, then the skip node goes.
    void Skip();
    /// Animation events: the move and the absorb sounds, each at most once per ingredient.
    void PlaySe();
    void PlayAfterSe();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    AlchemyCreation_NodeGroup NodeGroup() const { return m_NodeGroup; }
    const SaveExchangeReward& ExchangeReward() const { return m_ExchangeReward; }
    int ItemCount() const { return m_ItemCount; }
    int PlaySeCount() const { return m_PlaySeCount; }
    int PlayAfterSeCount() const { return m_PlayAfterSeCount; }
    engine::Object* BgObj() const { return m_BgObj.Get(); }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Start() override;

private:
    engine::Routine FireEnumerator();
    /// The disappear sequence and the skip node's removal, once.
    void End();

    AlchemyCreation_NodeGroup m_NodeGroup;
    SaveExchangeReward m_ExchangeReward;
    int m_ItemCount = 0;
    int m_PlaySeCount = 0;
    int m_PlayAfterSeCount = 0;
    engine::Ref<engine::Object> m_BgObj;
    bool ended_ = false;
    /// Built without its template: nothing to play.
    bool empty_ = false;
};

/// The skip node ends the reveal.
class AlchemyCreation_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
