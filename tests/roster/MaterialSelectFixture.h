#pragma once
// The material selection scene over the detail popups' set-up (the packed sample bundles and master
// set, the roster's views and seams registered as at start-up): owned bases and materials made from
// server rows, glint held, the scene made under the main canvas for a flow and a base, and steps until
// its grid page has appeared and filled what lies in view.

#include "DetailPopupFixture.h"
#include "content/EquipmentCategory.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/Rarity.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace material_testing {

using Flow = EnhancementTopItem;

constexpr engine::Color Green{0.082f, 0.988f, 0.333f, 1};
constexpr engine::Color White{1, 1, 1, 1};

/// A test row of the equipment table beside the sample's: a weapon of the sword's pictures with the
/// skill chance and the skill levels given, listed in the grid.
inline void AddMasterEquipment(int32_t id, int32_t successProb, int32_t skillMaxLevel, int32_t experience = 100) {
    MasterData::equipmentList()[id] = std::make_shared<const MasterEquipment>(
        id, 1, "試しの剣" + std::to_string(id), EquipmentCategory{1}, Rarity::R, AttackType{1}, 0, 0, 30, 150, 0, 0, 40,
        skillMaxLevel, skillMaxLevel > 0 ? 3001 : 0, 0.1f, 100, 50, experience, successProb, 0, "", 0);
}

class MaterialSelectTest : public roster_testing::DetailPopupTest {
protected:
    void SetUp() override {
        DetailPopupTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryEnhancementData::Reset();
    }
    void TearDown() override {
        TemporaryEnhancementData::Reset();
        DetailPopupTest::TearDown();
    }

    static void HoldGlint(int32_t glint) {
        auto item = std::make_shared<SaveItem>();
        item->ItemId = 3;
        item->Number = glint;
        SaveData::ItemList().push_back(item);
    }
    /// count pieces of the master id at the level, ids from first on.
    static std::vector<int32_t> OwnPieces(int32_t first, int32_t count, int32_t equipmentId, int32_t level = 1) {
        std::vector<int32_t> ids;
        for (int32_t id = first; id < first + count; ++id) {
            roster_testing::OwnPiece(id, equipmentId, level);
            ids.push_back(id);
        }
        return ids;
    }

    /// The scene of the flow and base made under the main canvas, stepped until its page has appeared.
    void Open(Flow flow, int32_t baseId) {
        TemporaryEnhancementData::SelectedTopItem() = flow;
        TemporaryEnhancementData::SelectedBaseId() = baseId;
        EnhancementMaterialSelect* made = ViewBase::CreateView<EnhancementMaterialSelect>(
            EnhancementMaterialSelectPage::BundlePath, "EnhancementMaterialSelect.prefab", &MainCanvas());
        ASSERT_NE(made, nullptr) << Logged();
        made->GetObject().SetName("EnhancementMaterialSelect");
        scene = made;
        ASSERT_TRUE(StepUntilSettled()) << Logged();
    }
    bool StepUntilSettled(int frames = 90) {
        for (int frame = 0; frame < frames; ++frame) {
            test.Step();
            EnhancementMaterialSelectPage* page = scene ? scene->Page() : nullptr;
            if (page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor() && !scene->IsRunningAnyEnumerators() &&
                scene->GetInputListener()) {
                test.Step(2);
                return true;
            }
        }
        return false;
    }
    EnhancementMaterialSelectPage& Page() const { return *scene->Page(); }
    const EnhancementMaterialSelect_NodeGroup& Nodes() const { return scene->NodeGroup(); }

    static std::vector<int32_t>& Picks() { return TemporaryEnhancementData::SelectedMaterialIdList(); }
    static int32_t IdOf(const Thum205x115Extend& thum) {
        const auto piece = thum.ReferencedSaveEquipmentData();
        return piece ? piece->id : 0;
    }
    std::vector<int32_t> ListedIds() const {
        std::vector<int32_t> ids;
        for (const auto& piece : Page().Equipments()) ids.push_back(piece->id);
        return ids;
    }
    Thum205x115Extend* Thum(int32_t id) const {
        for (Thum205x115Extend* thum : Page().GetThums())
            if (IdOf(*thum) == id) return thum;
        return nullptr;
    }
    /// The built thumbnails whose pieces are not chosen.
    std::vector<Thum205x115Extend*> FreeThums() const {
        std::vector<Thum205x115Extend*> free;
        for (Thum205x115Extend* thum : Page().GetThums())
            if (std::find(Picks().begin(), Picks().end(), IdOf(*thum)) == Picks().end()) free.push_back(thum);
        return free;
    }
    static bool Dimmed(const Thum205x115Extend& thum) { return thum.GetAlphaEnable(); }
    /// The selection number the thumbnail shows; 0 for none.
    static int32_t NumberOf(const Thum205x115Extend& thum) {
        const Thum205x115* inner = thum.InnerThum();
        if (!inner || !roster_testing::Active(inner->NodeGroup().SelectNumberIcon)) return 0;
        return std::stoi(roster_testing::TextOf(inner->NodeGroup().SelectNumberText));
    }
    /// Taps the piece's thumbnail as the grid does.
    void Tap(int32_t id) {
        Thum205x115Extend* thum = Thum(id);
        ASSERT_NE(thum, nullptr) << id << " has no thumbnail in view";
        Page().SelectExec(*thum);
    }
    /// The ids chosen directly, the marks refreshed as after taps.
    void Choose(const std::vector<int32_t>& ids) {
        Picks() = ids;
        Page().UpdateSelectNumbers();
        Page().UpdateMasks();
    }
    static bool Interactable(const engine::Ref<engine::Button>& button) { return button && button->Interactable(); }
    static engine::Color Tint(const engine::Ref<engine::Object>& node) {
        return node ? SceneObjectExtentions::GetMultiplicativeColor(*node) : engine::Color{};
    }

    engine::Ref<EnhancementMaterialSelect> scene;
};

}  // namespace material_testing
