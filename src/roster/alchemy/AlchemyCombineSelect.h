#pragma once
// The alchemy selection scene: the grid page of the owned equipment to combine, the count chosen, the
// glint cost against the glint held, the held auxiliary materials, and the two modes: ten pieces of one
// rarity combined into one, or one piece transformed with the auxiliary material of its rarity.

#include "engine/Routine.h"
#include "roster/alchemy/AlchemyCombineSelect_NodeGroup.h"
#include "shell/ViewBase.h"

#include <array>
#include <cstdint>
#include <string>

class AlchemyCombineSelectPage;
class SaveEquipment;

/// Main thread only.
class AlchemyCombineSelect final : public ViewBase {
public:
    /// The scene's object, which the grid page looks its notice up below.
    static constexpr const char* SceneName = "AlchemyCombine";
    static constexpr int32_t NormalLimit = 10;
    static constexpr int32_t AuxiliaryLimit = 1;
    /// The auxiliary materials' master item ids, R, SR, UR and LE.
    static constexpr std::array<int32_t, 4> AuxiliaryItemIds{15, 16, 17, 18};

    /// The scene's view of the current runtime; nullptr while that scene is not shown.
    static AlchemyCombineSelect* Find();

    /// The mode's limit: 10 pieces combined, or 1 transformed.
    static int32_t Limit();
    /// The glint the alchemy of the chosen pieces costs: 0 without a choice, else the constant of the
    /// first piece's rarity (0 for a rarity without one).
    static int32_t Cost();
    /// The rarity of the first chosen piece; 0 without a choice or its master row.
    static int32_t FirstRarity();
    /// The piece's rarity; 0 without its master row.
    static int32_t RarityOf(const SaveEquipment& piece);

    /// Replaces the grid page by a new one (the old one disappears first); the selection starts empty.
    void StartPageTransition();
    /// Sets the mode (true: the auxiliary one), shows its nodes and empties the selection.
    void SwitchMode(bool auxiliary);
    /// The grid page under the page position; nullptr while none is there.
    AlchemyCombineSelectPage* Page() const;

    const AlchemyCombineSelect_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;
    void OnAfterAppear() override;

private:
    engine::Routine PageTransitionEnumerator();

    AlchemyCombineSelect_NodeGroup m_NodeGroup;
    std::string m_SelectCountText;
    int32_t m_SelectCount = 0;
    int32_t m_CostGlint = -1;
    int32_t m_haveGlint = -1;
    int32_t m_auxiliary_LE = -1;
    int32_t m_auxiliary_UR = -1;
    int32_t m_auxiliary_SR = -1;
    int32_t m_auxiliary_R = -1;
    int32_t m_ClearInteractable = -1;
};
