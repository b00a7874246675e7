/*
 * Gives the thumbnail tests a running view environment, records to show and ways to inspect and
 * press the result. SetUp empties the stores, loads settings and master data, then the resident
 * bundles, and steps frames until the shared picture set is ready, each stage relying on the ones
 * before it. Tests then append owned records to SaveData, link them by id through Slot, and create
 * a card from them. Popups opened by presses end up as text in a call list that the tests compare,
 * while log lines collect in a string. TearDown withdraws these hooks before the fixture's members
 * are destroyed.
 */
#pragma once
// The thumbnails and cards over the packed sample bundles and the sample master set: the shell's view
// set-up, the widgets' view types, the resident bundles, the shared 256 x 256 set once loaded, the
// owned records placed by hand, and recordings of the detail popups and of the log.

#include "MasterArchiveInstaller.h"
#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterChara.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "content/SaveMasterMetadata.h"
#include "content/SaveResourceMetadata.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "shell/ViewTestSupport.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "support/PointerScript.h"
#include "support/TempFolder.h"
#include "ui/DetailPopups.h"
#include "ui/ExchangeListPresence.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace thum_testing {

/// Each call as "Popup(Kind id, flag)".
class RecordingDetailPopups final : public DetailPopups {
public:
    // The overrides read the id through the pointer, so they expect a record and never null.
    void CharacterDetail(const std::shared_ptr<SaveParty>& party) override {
        Record("CharacterDetail(SaveParty " + std::to_string(party->id) + ")");
    }
    void CharacterDetail(const std::shared_ptr<SaveCharacter>& character, bool attention) override {
        Record("CharacterDetail(SaveCharacter " + std::to_string(character->id) + ", " + Flag(attention) + ")");
    }
    void CharacterDetail(const std::shared_ptr<const MasterChara>& chara, bool init) override {
        Record("CharacterDetail(MasterChara " + std::to_string(chara->id()) + ", " + Flag(init) + ")");
    }
    void ElementStoneDetail(const std::shared_ptr<SaveElementStone>& stone) override {
        Record("ElementStoneDetail(SaveElementStone " + std::to_string(stone->id) + ")");
    }
    void ElementStoneDetail(const std::shared_ptr<const MasterElementStone>& stone) override {
        Record("ElementStoneDetail(MasterElementStone " + std::to_string(stone->id()) + ")");
    }
    void EquipmentDetail(const std::shared_ptr<SaveEquipment>& equipment, bool attention) override {
        Record("EquipmentDetail(SaveEquipment " + std::to_string(equipment->id) + ", " + Flag(attention) + ")");
    }
    // Unlike the record, the card may be null; the call notes just whether one was passed.
    void EquipmentDetail(const std::shared_ptr<const MasterEquipment>& equipment, Thum320x500* card) override {
        Record("EquipmentDetail(MasterEquipment " + std::to_string(equipment->id()) + ", " + (card ? "card" : "none") +
               ")");
    }
    void ItemDetail(const std::shared_ptr<SaveItem>& item) override {
        Record("ItemDetail(SaveItem " + std::to_string(item->Id) + ")");
    }
    void ItemDetail(const std::shared_ptr<const MasterItem>& item) override {
        Record("ItemDetail(MasterItem " + std::to_string(item->item_id()) + ")");
    }
    void ItemDetail(const std::shared_ptr<SaveMaterial>& material) override {
        Record("ItemDetail(SaveMaterial " + std::to_string(material->Id) + ")");
    }
    void ItemDetail(const std::shared_ptr<const MasterMaterial>& material) override {
        Record("ItemDetail(MasterMaterial " + std::to_string(material->material_id()) + ")");
    }

    // In the order of the calls. The recorder is a member of the fixture, so each test starts with
    // an empty list.
    std::vector<std::string> calls;

private:
    static std::string Flag(bool value) { return value ? "true" : "false"; }
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

// Reports the exchange list as open. It takes effect once a test passes it to
// SetExchangeListPresence, and TearDown removes it again.
struct ExchangeListOpen final : ExchangeListPresence {
    bool IsExchangeListActive() const override { return true; }
};

// Rows of the sample master set that the thumbnails show; each test says what it uses of them.
constexpr int32_t SmallStone = 1;  // a material
constexpr int32_t FreeGems = 2;    // items
constexpr int32_t Potion = 5;
// Character ids also name the picture packs: 10001 is found in Download/Character/Pack_c10001.
constexpr int32_t Swordsman = 10001;  // characters
constexpr int32_t Archer = 10002;
constexpr int32_t WitchUR = 10009;
// As with characters, the id names the pack, for example Pack_el20001.
constexpr int32_t FlameStone = 20001;  // element stones
constexpr int32_t EarthStone = 20003;
constexpr int32_t StoneUR = 20005;
constexpr int32_t Sword = 30001;  // equipment
constexpr int32_t SwordSR = 30002;
constexpr int32_t Cloak = 30003;

/// The bundle of the icons and frames that every thumbnail shares.
constexpr std::string_view CommonBundle = "Download/UiScene/Pack_Common/";

// Owned records of the sample rows, placed in the saved lists with the next free id.
inline std::shared_ptr<SaveCharacter> OwnCharacter(int32_t charaId) {
    auto character = std::make_shared<SaveCharacter>();
    // Counting starts at 1, which keeps 0 free for an empty place in Slot. The ids stay unique as
    // long as nothing is removed from the list.
    character->id = static_cast<int32_t>(SaveData::CharacterList().size()) + 1;
    character->chara_id = charaId;
    // The row must exist by now, since at() throws otherwise. A test that adds its own row has to
    // do so before this call.
    character->attribute = MasterData::charaList().at(charaId)->attribute();
    // Fixed values that the tests rely on: the cards are expected to show level 12 and to build
    // their stats on 1000, 300 and 200.
    character->lv = 12;
    character->hp = 1000;
    character->attack = 300;
    character->defense = 200;
    // The list and the caller share one object, so a test can change the record afterwards and the
    // stored one changes with it.
    SaveData::CharacterList().push_back(character);
    return character;
}
inline std::shared_ptr<SaveElementStone> OwnStone(int32_t stoneId, int32_t grade = 1) {
    auto stone = std::make_shared<SaveElementStone>(stoneId, grade, 3);
    stone->id = static_cast<int32_t>(SaveData::ElementStoneList().size()) + 1;
    SaveData::ElementStoneList().push_back(stone);
    return stone;
}
inline std::shared_ptr<SaveEquipment> OwnPiece(int32_t equipmentId, int32_t combineCount = 0) {
    auto piece = std::make_shared<SaveEquipment>(equipmentId, 5, combineCount, 2);
    // Same numbering as for the other lists, and separate from them: the first piece and the first
    // character both have id 1.
    piece->id = static_cast<int32_t>(SaveData::EquipmentList().size()) + 1;
    SaveData::EquipmentList().push_back(piece);
    return piece;
}
// Adds a new record on every call. Two calls for the same item leave two entries and do not add up
// their numbers.
inline std::shared_ptr<SaveItem> HoldItem(int32_t itemId, int32_t number) {
    auto item = std::make_shared<SaveItem>();
    item->Id = static_cast<int32_t>(SaveData::ItemList().size()) + 1;
    item->ItemId = itemId;
    item->Number = number;
    SaveData::ItemList().push_back(item);
    return item;
}
inline std::shared_ptr<SaveMaterial> HoldMaterial(int32_t materialId, int32_t number) {
    auto material = std::make_shared<SaveMaterial>();
    // Counts within the material list, so an item and a material may have the same Id.
    material->Id = static_cast<int32_t>(SaveData::MaterialList().size()) + 1;
    material->MaterialId = materialId;
    material->Number = number;
    SaveData::MaterialList().push_back(material);
    return material;
}
/// A slot of the team holding the records; nullptr leaves a place empty.
inline std::shared_ptr<SaveParty> Slot(PartyAttribute team, const std::shared_ptr<SaveCharacter>& character,
                                       const std::shared_ptr<SaveEquipment>& piece = nullptr,
                                       const std::shared_ptr<SaveElementStone>& stone = nullptr) {
    // The slot stores ids and not pointers, so the records passed in must already have theirs and
    // be in the saved lists, as the Own functions leave them.
    auto slot = std::make_shared<SaveParty>();
    slot->id = static_cast<int32_t>(SaveData::PartyList().size()) + 1;
    // The team is stored as the number of its enum value.
    slot->party_number = static_cast<int32_t>(team);
    // An id of 0 means that the place is empty, which is why owned records are numbered from 1.
    slot->user_character_id = character ? character->id : 0;
    // The piece goes into the first equipment place; the function sets no other.
    slot->user_equipment_id_1 = piece ? piece->id : 0;
    slot->user_element_stone_id = stone ? stone->id : 0;
    SaveData::PartyList().push_back(slot);
    return slot;
}

class ThumbnailTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // A skip raised in the base SetUp ends that function alone, so it has to be checked here
        // before anything more is set up.
        if (IsSkipped()) return;
        // Also done at the start, so that state left by a test outside this fixture cannot leak
        // in. It must precede the loading below, as it resets GameConfig and the master data too.
        ResetStores();
        const auto settings = GameConfig::Load(CLIENT_DEV_SETTINGS);
        ASSERT_TRUE(settings.Ok()) << settings.Error();
        // Points the persistent data at a folder of this test, so that nothing is shared between
        // tests. It follows the reset, which clears GameConfig.
        GameConfig::SetPersistentDataPath(folder_.Path().string());
        std::filesystem::create_directories(folder_.Path() / "data");
        // Installed before the master data is read, so messages from loading are collected as
        // well. The lambda captures the fixture and must be removed in TearDown.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged_ += line) += '\n'; });
        MasterArchiveInstaller().InstallSampleSet();
        // Reads what the installer has just put in place. A failed assertion here returns from
        // SetUp, and GoogleTest then leaves out the test body.
        const auto read = MasterData::ReadMasterData();
        ASSERT_TRUE(read.Ok()) << read.Error();
        RegisterUiViews(test.runtime.Registry());
        // The residents the views draw with; the font is left out, as nothing here measures text.
        for (const char* resident :
             {"Download/Other/Pack_Material", "Download/UiScene/Pack_Common", "Download/Other/Pack_ActionScript"})
            ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(resident));
        auto& set = test.Create("ThumbnailSet").AddComponent<Thum256x256TextureResource>();
        set.Setup();
        // Loading goes on over several frames, so the test steps until it has ended. The limit of
        // 20 turns a load that never ends into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 20 && !set.IsLoadEnd(); ++frame) test.Step();
        ASSERT_TRUE(set.IsLoadEnd());
        SetDetailPopups(&popups);
        pointer = std::make_unique<testing_support::PointerScript>(test);
    }
    // GoogleTest calls this even when SetUp skipped or failed, so it must cope with a set-up that
    // stopped half way.
    void TearDown() override {
        // The popups and the log string are members of the fixture, so the global hooks to them
        // have to go before it is destroyed.
        SetDetailPopups(nullptr);
        // Done whether or not the test installed one.
        SetExchangeListPresence(nullptr);
        engine::SetLogSink({});
        ResetStores();
    }

    /// The view a creation returned; the test fails when there is none.
    template <typename View>
    static View& Made(View* view) {
        // EXPECT and not ASSERT, since a fatal assertion can be used only in a function returning
        // void.
        EXPECT_NE(view, nullptr);
        return *view;
    }
    static std::string Path(std::string_view bundle, std::string_view name) {
        return std::string(bundle) + std::string(name);
    }

    /// What the test logged since set-up.
    const std::string& Logged() const { return logged_; }
    engine::Object& MainCanvas() { return *test.runtime.Find("MainCanvas"); }

    /// The sprite of the content path; the test fails when the sample content lacks it.
    static std::shared_ptr<engine::Sprite> Sprite(std::string_view path) {
        // Sprites are compared by pointer throughout, which relies on the cache giving the same
        // object for the same path.
        auto sprite = AssetBundleCache::GetSprite(path);
        EXPECT_NE(sprite, nullptr) << path << " is not in the sample content";
        return sprite;
    }
    static const std::shared_ptr<engine::Sprite>& SpriteOf(const engine::Ref<engine::Object>& node) {
        // The function returns a reference, so the case without an image needs an object that
        // outlives the call.
        static const std::shared_ptr<engine::Sprite> none;
        const auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image ? image->GetSprite() : none;
    }
    /// Shown with the sprite of the path.
    static testing::AssertionResult Shows(const engine::Ref<engine::Object>& node, std::string_view path) {
        // The reasons are checked from the outside in, missing, hidden, wrong sprite, so the
        // message names the first one that applies.
        if (!node) return testing::AssertionFailure() << "the node is missing";
        if (!node->ActiveSelf()) return testing::AssertionFailure() << node->Name() << " is hidden";
        const auto& sprite = SpriteOf(node);
        // If neither the node nor the content has a sprite, the two null pointers are equal, but
        // Sprite has by then failed the test on its own.
        if (sprite != Sprite(path))
            return testing::AssertionFailure() << node->Name() << " shows " << (sprite ? sprite->Name() : "nothing");
        return testing::AssertionSuccess();
    }
    // A missing node counts as inactive, so a false result does not prove that the node exists.
    static bool Active(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    static std::string TextOf(const engine::Ref<engine::Object>& node) {
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        // An empty string may mean an empty text, a node without a text or no node.
        return text ? text->GetText() : std::string();
    }

    /// Presses the middle of the node for the frames, then lets go.
    void Press(const engine::Object& node, int frames) {
        // The node needs a RectTransform. Corners 0 and 2 are opposite each other, so their
        // average is the middle: (100, 50) and (305, 255) give (202.5, 152.5).
        const auto corners = node.GetComponent<engine::RectTransform>()->WorldCorners();
        pointer->Source().Press({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        // The press is held while these frames run, so their number alone decides between a tap
        // and a long press.
        test.Step(frames);
        pointer->Source().Release();
        // One more frame lets the views see the release before the test looks at the result.
        test.Step();
    }
    /// A tap, then a press held past the long-press time.
    void Tap(const engine::Object& node) { Press(node, 1); }
    // Fifteen frames against the single one of a tap. The hold is counted in frames, so the number
    // has to stay above the long-press time if the length of a test frame changes.
    void LongPress(const engine::Object& node) { Press(node, 15); }

    RecordingDetailPopups popups;
    std::unique_ptr<testing_support::PointerScript> pointer;

private:
    // Called at both ends of a test, because these stores are global and would otherwise carry
    // records and settings from one test to the next.
    static void ResetStores() {
        MasterData::Reset();
        SaveData::Reset();
        SaveMasterMetadata::Reset();
        SaveResourceMetadata::Clear();
        PlayerCaches::Reset();
        GameConfig::Reset();
    }

    TempFolder folder_;
    // One line per message, each ended by a line break, so that tests can search it for a phrase.
    std::string logged_;
};

}  // namespace thum_testing
