#pragma once
// The board of one event login bonus: the event's own template with a cell per reward day, a resting
// stamp on each day collected before today, today's stamp once the board's opening animation asks for
// it ("StartStamp"), and a reward's detail popup on a long press. It never closes itself: the player's
// skip raises a flag that the login-bonus sequence polls.

#include "engine/AnimationEventReceiver.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"
#include "state/SaveLoginBonus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Material;
class Object;
}  // namespace engine
class MasterChara;
class MasterElementStone;
class MasterEquipment;
class MasterItem;
class MasterMaterial;
struct TemporaryLoginBonusEventReward;

/// Main thread only. A full-screen view under "SceneManager": no input listener, no back key, no in- or
/// out-animation.
class LoginBonusEvent final : public ViewBase, public engine::AnimationEventReceiver {
public:
    enum class DataType : int32_t { Character = 0, ElementStone = 1, Equipment = 2, Item = 3, Material = 4 };

    static constexpr const char* BundlePrefix = "Download/LoginBonusEvent/Pack_l";
    static constexpr const char* TemplatePath = "LoginBonusEvent.prefab";
    static constexpr const char* MaskPicture = "/Image/base_mask.png";
    static constexpr const char* MaskMaterialPath = "Download/Other/Pack_Material/CharaAlphaMask.mat";
    static constexpr const char* StampBundlePath = "Download/UiScene/Pack_LoginBonus";
    static constexpr const char* StampPath = "Download/UiScene/Pack_LoginBonus/Stamp.prefab";
    static constexpr const char* StampStayPath = "Download/UiScene/Pack_LoginBonus/Stamp_Stay.prefab";
    /// The state today's stamp rests in once its own animation has ended.
    static constexpr const char* StampRestState = "Idol";
    /// Seconds of animation time before a skip or a screen tap counts.
    static constexpr float MinimumShowTime = 0.5f;

    /// The bundle of the event: the prefix and the event id in five digits.
    static std::string BundlePathOf(int32_t eventId);
    /// The board named "LoginBonusEvent" and the id in five digits under "SceneManager" (a scene root
    /// without it), active, at local position 0 and scale 1, keeping the bonus; nullptr (logged) when the
    /// template cannot be had.
    static LoginBonusEvent* Create(const SaveLoginBonusEvent& bonus);
    /// Wires Skip and ScreenTap and fills one cell per reward row of the event; then rests a stamp on
    /// each day before today, up to the first day without a cell (logged). A cell, master row or mask
    /// picture missing leaves that cell as the template has it; a table that cannot be read leaves every
    /// cell so; both logged. Once, right after Create.
    void Init();
    /// "LoginStart:" and the event id to the game log.
    void LoginStart();
    /// Places today's stamp on the cell of the bonus's day a frame later, once; nothing more when that
    /// day has no cell (logged).
    void StartStamp();
    /// The Skip button's request: the flag once the board has shown for MinimumShowTime.
    void Skip();
    /// ScreenTap's and every reward click's request: the flag once today's stamp stands, every stamp of
    /// the board rests in StampRestState and the board has shown for MinimumShowTime.
    void ScreenTap();
    bool FlagSkip() const { return m_Skip; }
    /// The board disappears; then the music and the action set for its close start, when set.
    void Clean();
    void SetBGM(std::string bgm) { _bgm = std::move(bgm); }
    void SetClose(std::function<void()> action) { _action = std::move(action); }

    /// The detail popup of the reward m_DataType and m_MasterDataId name, shown.
    void OpenDetailPopup();
    /// The master row of m_MasterDataId when m_DataType is its kind; nullptr otherwise or without one.
    std::shared_ptr<const MasterChara> ReferenceMasterCharaData() const;
    std::shared_ptr<const MasterElementStone> ReferenceMasterElementStoneData() const;
    std::shared_ptr<const MasterEquipment> ReferenceMasterEquipmentData() const;
    std::shared_ptr<const MasterItem> ReferenceMasterItemData() const;
    std::shared_ptr<const MasterMaterial> ReferenceMasterMaterialData() const;

    const SaveLoginBonusEvent& Event() const { return m_Event; }
    const std::string& Path() const { return m_Path; }
    /// The copy of the mask material made last, for a character's or stone's picture; nullptr before.
    const std::shared_ptr<engine::Material>& MaskMaterial() const { return m_MaskMaterial; }
    bool PlayStamp() const { return m_PlayStamp; }
    /// Seconds of animation time since the board was made.
    float Time() const { return time; }

    /// "StartStamp" from the template's animation.
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    /// Borrows the stamps' bundle.
    void SetUp() override;
    /// After the view's routines: the time grows by the animation step.
    void Update() override;

private:
    engine::Object* Node(const std::string& path) const;
    void FillCell(int32_t day, const TemporaryLoginBonusEventReward& reward);
    /// The picture, name and detail kind of the reward; false (logged) when the master row or, for a
    /// character or stone, the mask cannot be had.
    bool ShowReward(engine::Object& picture, const TemporaryLoginBonusEventReward& reward, std::string& name,
                    DataType& kind, int32_t& id);
    /// A new copy of the mask material over the event's mask picture; nullptr (logged) without either.
    std::shared_ptr<engine::Material> NewMaskMaterial() const;
    engine::Routine PlaceStamp();

    SaveLoginBonusEvent m_Event;
    std::string m_Path;
    std::shared_ptr<engine::Material> m_MaskMaterial;
    bool m_PlayStamp = false;
    bool stampRequested_ = false;
    bool m_Skip = false;
    float time = 0;
    std::string _bgm;
    std::function<void()> _action;
    DataType m_DataType = DataType::Character;
    int32_t m_MasterDataId = 0;
};
