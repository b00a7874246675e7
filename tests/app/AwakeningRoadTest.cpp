// The awakening road in the assembled client against the development server, as a player walks it: the
// base selection of the character awakening, the item picked in the material selection, the
// confirmation, the request, the effect and its OK over the refreshed grid; the same for an element
// stone to its last grade; then, restarted, the awakenings and items as the server holds them.
#include "ClientLoginFixture.h"

#include "content/MasterItem.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "roster/growth/AfterAwakeningEffect.h"
#include "roster/growth/AwakeningConfirm.h"
#include "roster/growth/AwakeningMaterialSelect.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "roster/growth/EnhancementTop.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/tutorial/TutorialPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>

namespace {

using Scene = SceneList::Scene;

// Drives the real client by stepping frames and tapping objects, then compares two views of the
// same records: the client's own and the server's. The Shown helpers return null until a screen or
// popup takes input, so each road step polls them before it taps. ReachBases has to come before
// Awaken, and Awaken ends with the base selection ready again, which lets the grid be read
// straight after it. The steps are void methods because gtest's fatal assertions only return from
// the function they stand in; callers wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
class AwakeningRoadTest : public app_test::ClientLoginFixture {
protected:
    // Asks the development server for the user over TLS, checked against the fixture's own
    // certificate authority. No answer, another status than 200 or a body that doesn't parse all
    // give an empty object, so the maps built from it are empty and the test's at() lookups throw.
    nlohmann::json ServerData() {
        httplib::SSLClient client("127.0.0.1", port);
        client.set_ca_cert_path(certificates.ca.c_str());
        client.enable_server_certificate_verification(true);
        const nlohmann::json body{{"searchId", SearchId()}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        // With exceptions turned off, a malformed body parses to a discarded value, which the
        // is_object test below turns into the empty object.
        const nlohmann::json user =
            answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
        return user.is_object() ? user.value("UserData", nlohmann::json::object()) : nlohmann::json::object();
    }
    // Read anew on each call, so the query names whichever user the running client has stored.
    static std::string SearchId() { return Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey()); }

    /// The awakenings and item stacks as "kind id: count", from the server's rows or the client's records.
    static std::map<std::string, std::string> ServerAwakenings(const nlohmann::json& data) {
        std::map<std::string, std::string> held;
        // The default is a string, so value() also expects the row's fields to be strings; a
        // number in one of them would throw a type error. A missing field becomes an empty string,
        // which no record of the client produces.
        for (const nlohmann::json& row : data.value("UserCharacterList", nlohmann::json::array()))
            held["chara " + row.value("id", "")] = row.value("awakening_cnt", "");
        // A stone's entry joins grade and first passive, as in "3/2101", so a grade that rises
        // without its passive changing still shows as a difference.
        for (const nlohmann::json& row : data.value("UserElementStoneList", nlohmann::json::array()))
            held["stone " + row.value("id", "")] = row.value("awakening_cnt", "") + "/" + row.value("skill_passive_id_1", "");
        for (const nlohmann::json& row : data.value("UserItemList", nlohmann::json::array()))
            held["item " + row.value("item_id", "")] = row.value("number", "");
        return held;
    }
    // Must build the same keys and value formats as ServerAwakenings, since the test compares the
    // two maps whole. The server's awakening_cnt of a stone is matched here with the record's
    // grade.
    static std::map<std::string, std::string> MirrorAwakenings() {
        std::map<std::string, std::string> held;
        for (const auto& chara : SaveData::CharacterList()) held["chara " + std::to_string(chara->id)] = std::to_string(chara->awakening_cnt);
        for (const auto& stone : SaveData::ElementStoneList())
            held["stone " + std::to_string(stone->id)] = std::to_string(stone->grade) + "/" + std::to_string(stone->skill_passive1);
        for (const auto& item : SaveData::ItemList()) held["item " + std::to_string(item->ItemId)] = std::to_string(item->Number);
        return held;
    }

    void OpenTop() {
        MainMenu* menu = nullptr;
        // The menu is looked up again in every poll, as the object, its footer or the button may
        // not be there yet; the pointer used after the wait is the one from the poll that
        // succeeded.
        ASSERT_TRUE(StepUntil([&] {
            engine::Object* object = Talvane::SceneManager::Instance()->MainMenu();
            menu = object ? object->GetComponent<MainMenu>() : nullptr;
            return menu && menu->Footer() && menu->Footer()->NodeGroup().EnhancementButton &&
                   menu->Footer()->NodeGroup().EnhancementButton->GetObject().ActiveInHierarchy();
        }));
        app->Step(15);
        ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().EnhancementButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    }
    EnhancementTop* ShownTop() {
        EnhancementTop* top = app->Runtime().FindObjectOfType<EnhancementTop>();
        return top && top->GetInputListener() ? top : nullptr;
    }
    EnhancementBaseSelect* ShownBaseSelect() {
        EnhancementBaseSelect* scene = app->Runtime().FindObjectOfType<EnhancementBaseSelect>();
        if (!scene || !scene->GetInputListener() || scene->IsRunningAnyEnumerators()) return nullptr;
        const EnhancementBaseSelectPage* page = scene->Page();
        // A page that has not begun to appear isn't running its appearance either, so both are
        // asked. The thumb count must also reach the list's count, or a lookup could miss a base
        // whose thumb is still to be made. An empty list passes with zero thumbs.
        return page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor() &&
                       static_cast<int32_t>(page->GetThums().size()) == page->ListCount()
                   ? scene
                   : nullptr;
    }
    static TutorialPopup* ShownDescription() {
        const engine::Object* root = PopupBase::ParentNode();
        TutorialPopup* popup = root ? root->GetComponentInChildren<TutorialPopup>() : nullptr;
        return popup && popup->GetInputListener() ? popup : nullptr;
    }
    template <typename Popup>
    static Popup* ShownPopup() {
        const engine::Object* root = PopupBase::ParentNode();
        Popup* popup = root ? root->GetComponentInChildren<Popup>() : nullptr;
        // A popup that is already disappearing counts as not shown, so a tap never goes to one on
        // its way out.
        return popup && popup->GetInputListener() && !popup->IsRunningDisappearEnumeartor() ? popup : nullptr;
    }
    /// Whether every such popup is on its way out.
    template <typename Popup>
    static bool Closing() {
        // True as well when there is no parent node or no such popup left, so the check holds
        // whether the popup is still animating out or already gone.
        const engine::Object* root = PopupBase::ParentNode();
        if (!root) return true;
        for (const Popup* popup : root->GetComponentsInChildren<Popup>())
            if (!popup->IsRunningDisappearEnumeartor()) return false;
        return true;
    }
    // Gives the id without its kind: character 1 and stone 1 both yield 1, and the flow that
    // opened the grid decides which is meant. Zero stands for a thumb with neither record.
    static int32_t IdOf(const Thum205x115Extend& thum) {
        if (const auto character = thum.ReferencedSaveCharacterData()) return character->id;
        if (const auto stone = thum.ReferencedSaveElementStoneData()) return stone->id;
        return 0;
    }
    // Null means either that the base is not listed or that the selection is not ready. Only after
    // a wait for ShownBaseSelect does it prove absence.
    Thum205x115Extend* GridThum(int32_t id) {
        EnhancementBaseSelect* select = ShownBaseSelect();
        if (!select) return nullptr;
        for (Thum205x115Extend* thum : select->Page()->GetThums())
            if (IdOf(*thum) == id) return thum;
        return nullptr;
    }
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->Interactable()) << button->GetObject().Name();
        ASSERT_NO_FATAL_FAILURE(TapOn(button->GetObject()));
        app->Step(2);
    }

    /// From the top screen through the flow's button to its base selection.
    void ReachBases(const char* flowButton, bool described) {
        EnhancementTop* top = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (top = ShownTop()) != nullptr; }));
        app->Step(5);
        ASSERT_NO_FATAL_FAILURE(TapOn(*top->GetObject().Find(flowButton)));
        ASSERT_TRUE(ReachScene(Scene::EnhancementBaseSelect));
        ASSERT_TRUE(StepUntil([&] { return ShownBaseSelect() != nullptr; })) << "the base list";
        // The caller states whether a description is expected. When it is, its absence fails the
        // wait; when it isn't, nothing here looks for one.
        if (described) {
            ASSERT_TRUE(StepUntil([] { return ShownDescription() != nullptr && ShownIndicator() == nullptr; }));
            app->Step(15);
            ASSERT_NO_FATAL_FAILURE(TapOn(*ShownDescription()->GetObject().Find(TutorialPopup::CloseButtonPath)));
            // Waits until the popup has left the tree, because ShownBaseSelect looks only at the
            // scene and its page and would not notice a popup still above them.
            ASSERT_TRUE(StepUntil([] {
                const engine::Object* root = PopupBase::ParentNode();
                return !root || !root->GetComponentInChildren<TutorialPopup>();
            }));
        }
        app->Step(5);
    }
    /// The base tapped, its item picked, the confirmation's Awaken, one request, the effect and its OK.
    void Awaken(int32_t baseId, int32_t itemId, const std::string& path) {
        Thum205x115Extend* base = GridThum(baseId);
        ASSERT_NE(base, nullptr) << "base " << baseId << " is listed";
        ASSERT_NO_FATAL_FAILURE(TapOn(*base->NodeGroup().ButtonArea));
        AwakeningMaterialSelect* selection = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (selection = ShownPopup<AwakeningMaterialSelect>()) != nullptr; }))
            << "the material selection";
        app->Step(10);
        Thum205x115Extend* item = nullptr;
        for (Thum205x115Extend* thum : selection->GetThums())
            if (thum->ReferencedMasterItemData() && thum->ReferencedMasterItemData()->item_id() == itemId) item = thum;
        // Falls back to the saved stack only when no thumb matched by master data, so a thumb may
        // carry either kind of record.
        if (!item)
            for (Thum205x115Extend* thum : selection->GetThums())
                if (thum->ReferencedSaveItemData() && thum->ReferencedSaveItemData()->ItemId == itemId) item = thum;
        ASSERT_NE(item, nullptr) << "item " << itemId << " is offered";
        ASSERT_NO_FATAL_FAILURE(TapOn(*item->NodeGroup().ButtonArea));
        app->Step(2);
        EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), itemId);
        ASSERT_NO_FATAL_FAILURE(Press(selection->NodeGroup().ConfirmButton));
        AwakeningConfirm* confirm = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (confirm = ShownPopup<AwakeningConfirm>()) != nullptr; })) << "the confirmation";
        app->Step(10);
        // Empties the log just before the press, so the count of exactly one below covers this
        // awakening alone and catches both a missing and a doubled request.
        ClearRequests();
        ASSERT_NO_FATAL_FAILURE(Press(confirm->NodeGroup().AwakeningButton));
        // Held as a Ref, not a raw pointer: the wait after the OK never looks the effect up again
        // and relies on the Ref turning false once the object is destroyed.
        engine::Ref<AfterAwakeningEffect> effect;
        ASSERT_TRUE(StepUntil([&] { return (effect = app->Runtime().FindObjectOfType<AfterAwakeningEffect>()) != nullptr; }))
            << "the effect over the scene";
        const auto paths = Paths(Requests());
        EXPECT_EQ(std::count(paths.begin(), paths.end(), path), 1) << path;
        // At this point the popups need only be closing; that they are really gone is checked
        // after the effect has ended.
        EXPECT_TRUE(Closing<AwakeningConfirm>()) << "every popup closes";
        EXPECT_TRUE(Closing<AwakeningMaterialSelect>());
        EXPECT_EQ(effect->GetObject().Parent()->Name(), AwakeningConfirm::EffectParentName);
        engine::Object* ok = nullptr;
        // The OK object can exist before it is usable, so the wait asks for an active,
        // interactable button and tolerates the effect not having one yet.
        ASSERT_TRUE(StepUntil([&] {
            ok = effect ? effect->GetObject().FindDescendant("OK") : nullptr;
            const engine::Button* button = ok ? ok->GetComponent<engine::Button>() : nullptr;
            return button && button->Interactable() && ok->ActiveInHierarchy();
        })) << "the effect's OK";
        app->Step(5);
        ASSERT_NO_FATAL_FAILURE(TapOn(*ok));
        ASSERT_TRUE(StepUntil([&] { return !effect; })) << "OK takes the effect away";
        ASSERT_TRUE(StepUntil([&] { return ShownBaseSelect() != nullptr; })) << "the base selection takes input again";
        EXPECT_EQ(PopupBase::ParentNode()->GetComponentInChildren<AwakeningConfirm>(), nullptr);
        EXPECT_EQ(PopupBase::ParentNode()->GetComponentInChildren<AwakeningMaterialSelect>(), nullptr);
        // Both selections are back to zero, so in the next awakening the check of the picked item
        // can only pass through that awakening's own tap.
        EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), 0);
        EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
    }
    void BackToTop() {
        EnhancementBaseSelect* select = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (select = ShownBaseSelect()) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(TapOn(select->NodeGroup().BackButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    }
};

// The starter's character 1 (R, its own item 7) and stone 1 (R, grade 3) with two each of items 7 and
// 11 and 10000 glint; each awakening costs 1000.
TEST_F(AwakeningRoadTest, ACharacterAndAStoneAwakenedOnTheRoadAreWhatTheServerHoldsAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_NO_FATAL_FAILURE(OpenTop());
    const auto start = ServerAwakenings(ServerData());
    ASSERT_EQ(start.at("chara 1"), "1");
    ASSERT_EQ(start.at("stone 1"), "3/2101");

    ASSERT_NO_FATAL_FAILURE(ReachBases("Ref_AwakeningCharacterButton", true));
    ASSERT_NO_FATAL_FAILURE(Awaken(1, 7, "awakening/character"));
    Thum205x115Extend* awakened = GridThum(1);
    ASSERT_NE(awakened, nullptr) << "the character below its last awakening stays listed";
    // The count starts at 1, so the first awakening brings it to 2 while its icon has key 1.
    const auto& icons = awakened->NodeGroup().Character.AwakeningIconDictionary;
    ASSERT_TRUE(icons.contains(1));
    EXPECT_TRUE(icons.at(1) && icons.at(1)->ActiveSelf()) << "the grid shows its first awakening";
    // One awakening takes one of the two items 7 and 1000 of the 10000 held as item 3, leaving 1
    // and 9000.
    auto held = MirrorAwakenings();
    EXPECT_EQ(held.at("chara 1"), "2");
    EXPECT_EQ(held.at("item 7"), "1");
    EXPECT_EQ(held.at("item 3"), "9000");
    // Comparing whole maps also catches a change to a character, stone or stack that the awakening
    // should have left alone.
    EXPECT_EQ(ServerAwakenings(ServerData()), held);
    ASSERT_NO_FATAL_FAILURE(BackToTop());

    ASSERT_NO_FATAL_FAILURE(ReachBases("Ref_AwakeningElementStoneButton", false));
    ASSERT_NO_FATAL_FAILURE(Awaken(1, 11, "awakening/elementStone"));
    // Awaken has just waited for the refreshed selection, so null here means the stone is not
    // listed.
    EXPECT_EQ(GridThum(1), nullptr) << "a stone at its last grade leaves the grid";
    held = MirrorAwakenings();
    EXPECT_EQ(held.at("stone 1"), "4/2104") << "the passives of the last grade";
    EXPECT_EQ(held.at("item 11"), "1");
    // The second 1000 comes off the 9000 left by the character's awakening.
    EXPECT_EQ(held.at("item 3"), "8000");
    const auto awakenedAll = ServerAwakenings(ServerData());
    EXPECT_EQ(awakenedAll, held);

    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    // The expected map was taken from the server before the restart, so the new client's records
    // are measured against it and not against the old client's memory.
    EXPECT_EQ(MirrorAwakenings(), awakenedAll) << "the restarted client holds what the server holds";
    StopClient();
}

}  // namespace
