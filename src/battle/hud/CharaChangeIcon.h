#pragma once
// The member-change button of the in-battle character menu: one bench member's face and HP, grey and
// inert without HP, and on a tap the pair (open member, bench member) handed to the menu's swap.

#include "content/IAssetBundleBorrowable.h"
#include "engine/Component.h"

#include <functional>
#include <memory>

class TemporaryBattleCharacter;

/// Its child "Ref_Face" carries the button; that child's children "Ref_Face" and "Ref_FrontGauge" are
/// the face and the HP fill. Shows the state of its first frame. Gives its bundle borrows back when it
/// is destroyed. Main thread only.
class CharaChangeIcon final : public engine::Component, public IAssetBundleBorrowable {
public:
    using SwapAction = std::function<void(const std::shared_ptr<TemporaryBattleCharacter>& current,
                                          const std::shared_ptr<TemporaryBattleCharacter>& chara)>;

    static constexpr const char* TemplatePath =
        "Download/UiPopup/Pack_BattleCharacterMenu/CharaChangeIcon/CharaChangeIcon.prefab";
    static constexpr const char* FaceName = "Ref_Face";
    static constexpr const char* GaugeName = "Ref_FrontGauge";
    static constexpr const char* GrayscaleMaterialPath = "Download/Other/Pack_Material/DefaultUIGrayscaleMaterial.mat";

    /// The bench member offered; none when the party has no member at that bench index.
    std::weak_ptr<TemporaryBattleCharacter> m_Character;
    /// The member whose menu is open.
    std::weak_ptr<TemporaryBattleCharacter> m_Current;
    SwapAction Func;

    /// Before the icon's first frame.
    void Setup(const std::shared_ptr<TemporaryBattleCharacter>& current,
               const std::shared_ptr<TemporaryBattleCharacter>& chara, SwapAction func);

protected:
    void Start() override;
    void OnDestroy() override;
};
