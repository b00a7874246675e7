#pragma once
// The reveal card of one reward of a draw: the standing picture placed by its layout row, the
// backdrop and rarity label by rarity, the name and a text line (a new character's voice line, or the
// message of a duplicate turned into its awakening item). Taps move its animator from the intro to the
// idle and into the white-out; when the white-out is nearly over the card disappears and goes.
// GachaCharacter, GachaElementStone and GachaEqimpent make these cards.

#include "content/AttackType.h"
#include "content/Rarity.h"
#include "engine/AnimationEventReceiver.h"
#include "gacha/GachaBase.h"
#include "net/WireEnums.h"
#include "quest/routes/CharacterReveal.h"
#include "shell/ViewBase.h"
#include "state/session/TemporaryReward.h"

#include <cstdint>
#include <memory>
#include <string>

class MasterItem;

class GachaDirector final : public ViewBase, public engine::AnimationEventReceiver {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Gacha";
    static constexpr const char* TemplatePath = "GachaGetContents/GachaGetContents.prefab";
    static constexpr const char* ImagePath = "Download/UiScene/Pack_Gacha/GachaGetContents/Image/";
    static constexpr int32_t SYSTEM_MESSAGE_CHARA_CHANGE = 62;
    static constexpr int32_t SYSTEM_MESSAGE_ELEMENT_STONE_CHANGE = 63;
    static constexpr const char* DropStartSe = "se_mnu_gacha_dropStart";
    static constexpr const char* LegendDropSe = "se_mnu_gacha_legendDrop";
    static constexpr const char* NormalDropSe = "se_mnu_gacha_nomalDrop";
    /// Seconds into a white-out that a tap moves it to, and the share of it at which the card goes.
    static constexpr float WhiteOutTapTime = 0.95f;
    static constexpr double WhiteOutEnd = 0.95;

    /// What the card shows of a reward of a type and master id; other types and unknown ids show R,
    /// no resource and no name.
    struct Derived {
        ::Rarity rarity = ::Rarity::R;
        std::string resourceId;
        std::string contentName;
        ::AttackType attackType = ::AttackType::Attack;
        int32_t resId = 0;
    };
    static Derived Derive(net::wire::PresentType type, int32_t id);
    static ::Rarity RarityFromReward(net::wire::PresentType type, int32_t id) { return Derive(type, id).rarity; }
    static std::string ResourceIdFromReward(net::wire::PresentType type, int32_t id) { return Derive(type, id).resourceId; }
    static std::string ContentNameFromReward(net::wire::PresentType type, int32_t id) { return Derive(type, id).contentName; }
    static ::AttackType AttackTypeFromReward(net::wire::PresentType type, int32_t id) { return Derive(type, id).attackType; }
    static int32_t ResourceIntIdFromReward(net::wire::PresentType type, int32_t id) { return Derive(type, id).resId; }
    /// The awakening item that replaces a held character or element stone; null for other types.
    static std::shared_ptr<const MasterItem> MasterItemFromReward(net::wire::PresentType type, int32_t id);

    /// The card of the reward, appearing; the backdrop transparent unless enableBG. nullptr (logged)
    /// without its template.
    static GachaDirector* Create(const TemporaryReward& re, bool enableBG);
    /// The card of a type and master id without a reward: new, and with its backdrop whatever enableBG.
    static GachaDirector* Create(net::wire::PresentType type, RewardReceiveResult result, int32_t id, bool enableBG);

    net::wire::PresentType GetPresentType() const { return presentType_; }
    ::Rarity GetRarity() const { return derived_.rarity; }
    RewardReceiveResult GetRewardReceiveResult() const { return receiveResult_; }
    const std::string& ResourceId() const { return derived_.resourceId; }
    const std::string& ContentName() const { return derived_.contentName; }
    ::AttackType GetAttackType() const { return derived_.attackType; }
    int32_t resId() const { return derived_.resId; }
    bool IsNew = true;

    /// The card's tap: by the animator's state, on to the idle, into the white-out, or forward in it.
    void Tap();
    /// The drop sound by rarity, for the card's animation events.
    void PlaySe();
    /// An animation-event hook that does nothing.
    void IdleSetup() {}
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void LateUpdate() override;

private:
    static GachaDirector* Build(net::wire::PresentType type, int32_t id, RewardReceiveResult result);
    void SetUpCard();
    void PlaceStanding(engine::Object& standing) const;
    void ShowLine();
    engine::Routine EndWait();

    net::wire::PresentType presentType_{};
    RewardReceiveResult receiveResult_ = RewardReceiveResult::Nothing;
    Derived derived_;
};

/// The reveal of a character: the draw presentation's (backdrop shown), the exchange result's and the
/// episode clear's (backdrop hidden). func runs with the card when it is destroyed.
class GachaCharacter final : public GachaBase {
public:
    static engine::Object* Create(const TemporaryReward& _Reward, engine::Object* root, bool bg, ViewBase::Action func = {});
};

/// The reveal of an element stone, backdrop shown; func runs with the card when it is destroyed.
class GachaElementStone final : public GachaBase {
public:
    static engine::Object* Create(const TemporaryReward& _Reward, engine::Object* root, ViewBase::Action func = {});
};

/// The reveal of an equipment, backdrop shown; func runs with the card after its disappear, just
/// before it goes.
class GachaEqimpent final : public GachaBase {
public:
    static engine::Object* Create(const TemporaryReward& _Reward, engine::Object* root, ViewBase::Action func = {});
};

/// The reveal a newly obtained character gets outside the gacha: the card without backdrop or action.
class GachaCharacterReveal final : public CharacterReveal {
public:
    engine::Object* Create(const TemporaryReward& reward, engine::Object& parent) override;
};
