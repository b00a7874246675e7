// The enhancement road in the assembled client against the development server, as a player walks it:
// a character enhanced with auto-selected and picked materials past a skill growth row (the
// confirmation, the script and its effect behind the scene's cover, the rises, the rank-up view that
// the sequence waits on until its OK is tapped), an element stone whose formation level the server is
// told to raise, and an equipment enhanced with a great success; then, restarted, the possession as
// the server holds it.
#include "ClientLoginFixture.h"

#include "content/MasterCharaActiveSkillGrowth.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "roster/growth/CharaExtendForSkill.h"
#include "roster/growth/EnhancementBaseSelect.h"
#include "roster/growth/EnhancementBaseSelectPage.h"
#include "roster/growth/EnhancementConfirm.h"
#include "roster/growth/EnhancementEffect.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "roster/growth/EnhancementTop.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/tutorial/TutorialPopup.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/GridScroll.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

/// What the sequence showed after a request.
struct RoadSequence {
    // Both flags start as true and are combined with every polled frame, so a single frame without
    // the cover or with input switched on leaves them false for good.
    bool coveredThroughout = true;
    bool inputOffThroughout = true;
    // Node names in the order in which they were first seen, each entered once however many frames
    // it stays visible. The tests compare the whole list, so an unexpected extra name fails as
    // surely as a missing one.
    std::vector<std::string> banners;
    std::vector<std::string> notices;
};

// The helpers work on the material scene kept in the scene member. ReachMaterials sets it, and
// Pick, EnhanceAndWatch, SequenceOver and BackToTop rely on it, so a flow has to run them in that
// order. BackToTop ends on the top screen, where the next ReachMaterials begins.
class EnhancementRoadTest : public app_test::ClientLoginFixture {
protected:
    // Asks the development server for the user's rows through its control interface. A failed
    // connection, another status than 200 or an unreadable body all end in an empty object, so a
    // caller sees a differing comparison rather than an exception.
    nlohmann::json ServerData() {
        httplib::SSLClient client("127.0.0.1", port);
        // The server is reached with verification on, so the client needs the fixture's own
        // certificate authority to accept its certificate.
        client.set_ca_cert_path(certificates.ca.c_str());
        client.enable_server_certificate_verification(true);
        const nlohmann::json body{{"searchId", SearchId()}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        // The last argument switches parse exceptions off. Broken JSON then yields a discarded
        // value, which is no object and is caught by the check below; value() on anything but an
        // object would throw.
        const nlohmann::json user =
            answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
        return user.is_object() ? user.value("UserData", nlohmann::json::object()) : nlohmann::json::object();
    }
    static std::string SearchId() { return Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey()); }

    /// The possession as "kind id: values", from the server's rows or the client's records.
    static std::map<std::string, std::string> ServerHolding(const nlohmann::json& data) {
        // The rows carry their numbers as strings, which are joined without conversion. A
        // character 1 at level 20 with experience 0 becomes "chara 1" with "20/0", and a list
        // missing from the data simply adds no entries.
        std::map<std::string, std::string> held;
        for (const nlohmann::json& row : data.value("UserCharacterList", nlohmann::json::array()))
            held["chara " + row.value("id", "")] = row.value("level", "") + "/" + row.value("experience", "");
        for (const nlohmann::json& row : data.value("UserElementStoneList", nlohmann::json::array()))
            held["stone " + row.value("id", "")] = row.value("skill_active_level", "");
        for (const nlohmann::json& row : data.value("UserEquipmentList", nlohmann::json::array()))
            held["piece " + row.value("id", "")] = row.value("level", "") + "/" + row.value("experience", "") + "/" +
                                                   row.value("skill_passive_level", "");
        // Of the items only the row with id 3 is taken, under the key that MirrorHolding uses for
        // the glint. Without such a row the key is absent, while the client's side always writes
        // it, so the two maps would differ.
        for (const nlohmann::json& row : data.value("UserItemList", nlohmann::json::array()))
            if (row.value("item_id", "") == "3") held["glint"] = row.value("number", "");
        return held;
    }
    // Builds the same keys and the same value layout from the client's records, so that the two
    // maps can be compared directly. A field added or reordered in one of the two methods has to
    // change in the other as well.
    static std::map<std::string, std::string> MirrorHolding() {
        std::map<std::string, std::string> held;
        for (const auto& chara : SaveData::CharacterList())
            held["chara " + std::to_string(chara->id)] = std::to_string(chara->lv) + "/" + std::to_string(chara->exp);
        for (const auto& stone : SaveData::ElementStoneList())
            held["stone " + std::to_string(stone->id)] = std::to_string(stone->skill_level);
        for (const auto& piece : SaveData::EquipmentList())
            held["piece " + std::to_string(piece->id)] = std::to_string(piece->level) + "/" +
                                                         std::to_string(piece->experience) + "/" +
                                                         std::to_string(piece->skill_level);
        held["glint"] = std::to_string(SaveData::GetGlint());
        return held;
    }

    void OpenTop() {
        MainMenu* menu = nullptr;
        // The menu object, its footer and the button may each still be missing, so every link is
        // checked in every frame. The button must also be active in the hierarchy, since a hidden
        // parent would leave nothing to tap.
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
        // Here the list counts as complete when there are as many thumbnails as records. As
        // before, a page that hasn't begun to appear must not pass for one that has finished.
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
    /// The material scene once it takes input and its grid has appeared.
    EnhancementMaterialSelect* ShownMaterials() {
        EnhancementMaterialSelect* scene = app->Runtime().FindObjectOfType<EnhancementMaterialSelect>();
        if (!scene || !scene->GetInputListener() || scene->IsRunningAnyEnumerators()) return nullptr;
        const InputListener* listener = scene->GetInputListener();
        const EnhancementMaterialSelectPage* page = scene->Page();
        // A listener alone doesn't show that input is on: during the enhancement sequence the
        // listener remains while its back button is switched off. Both are therefore required
        // before the scene is handed out.
        return listener->AndroidBackButtonInteractable() && page && page->HasStartedAppear() &&
                       !page->IsRunningAppearEnumeartor()
                   ? scene
                   : nullptr;
    }

    /// From the top screen through the flow's button and the base's thumbnail to the material scene.
    void ReachMaterials(const char* flowButton, int32_t baseId, bool described) {
        EnhancementTop* top = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (top = ShownTop()) != nullptr; }));
        app->Step(5);
        ASSERT_NO_FATAL_FAILURE(TapOn(*top->GetObject().Find(flowButton)));
        ASSERT_TRUE(ReachScene(Scene::EnhancementBaseSelect));
        EnhancementBaseSelect* select = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (select = ShownBaseSelect()) != nullptr; })) << "the base list";
        // The caller has to know whether this is the first flow of its kind. When it says so, the
        // description must appear and is closed before the base is tapped, as the popup lies over
        // the list.
        if (described) {
            ASSERT_TRUE(StepUntil([] { return ShownDescription() != nullptr && ShownIndicator() == nullptr; }));
            app->Step(15);
            ASSERT_NO_FATAL_FAILURE(TapOn(*ShownDescription()->GetObject().Find(TutorialPopup::CloseButtonPath)));
            ASSERT_TRUE(StepUntil([] {
                const engine::Object* root = PopupBase::ParentNode();
                return !root || !root->GetComponentInChildren<TutorialPopup>();
            }));
        }
        // Looks through the current thumbnails for the base's id, whichever of the three kinds
        // they refer to. A thumbnail without a record counts as 0, which matches no base used
        // here.
        const auto findBase = [&] {
            const Thum205x115Extend* base = nullptr;
            for (const Thum205x115Extend* thum : select->Page()->GetThums()) {
                const int32_t id = thum->ReferencedSaveCharacterData()       ? thum->ReferencedSaveCharacterData()->id
                                   : thum->ReferencedSaveElementStoneData() ? thum->ReferencedSaveElementStoneData()->id
                                   : thum->ReferencedSaveEquipmentData()    ? thum->ReferencedSaveEquipmentData()->id
                                                                            : 0;
                if (id == baseId) base = thum;
            }
            return base;
        };
        const Thum205x115Extend* base = findBase();
        ASSERT_NE(base, nullptr) << "base " << baseId << " is listed";
        ASSERT_TRUE(testing_support::ScrollGridRowIntoView(base->GetObject()));
        app->Step(2);
        // Scrolling can change which thumbnail shows which record, so the base is looked up again
        // and the tap goes to the one that carries the id now.
        base = findBase();
        ASSERT_NE(base, nullptr) << "base " << baseId << " is still listed";
        ASSERT_NO_FATAL_FAILURE(TapOn(*base->NodeGroup().ButtonArea));
        ASSERT_TRUE(ReachScene(Scene::EnhancementMaterialSelect));
        // This fills the member that the later steps of the flow use, replacing the scene of the
        // flow before.
        ASSERT_TRUE(StepUntil([&] { return (scene = ShownMaterials()) != nullptr; })) << "the material scene";
        EXPECT_EQ(TemporaryEnhancementData::SelectedBaseId(), baseId);
        app->Step(10);
    }
    // Waits until a thumbnail for the piece exists and its button area is active. The result of
    // the wait isn't asserted here: a piece that never turns up gives null, which the caller has
    // to check.
    Thum205x115Extend* MaterialThum(int32_t id) {
        Thum205x115Extend* found = nullptr;
        StepUntil([&] {
            // Cleared in every frame, so a thumbnail found earlier and since gone is never
            // returned.
            found = nullptr;
            if (EnhancementMaterialSelectPage* page = scene ? scene->Page() : nullptr)
                for (Thum205x115Extend* thum : page->GetThums())
                    if (const auto piece = thum->ReferencedSaveEquipmentData(); piece && piece->id == id) found = thum;
            return found && found->NodeGroup().ButtonArea && found->NodeGroup().ButtonArea->ActiveInHierarchy();
        });
        return found;
    }
    // Only the tap is made certain, not that the piece is accepted: the page may refuse it, and a
    // caller that depends on the pick has to look at the selection list.
    void Pick(int32_t id) {
        Thum205x115Extend* thum = MaterialThum(id);
        ASSERT_NE(thum, nullptr) << "piece " << id << " is listed";
        ASSERT_TRUE(testing_support::ScrollGridRowIntoView(thum->GetObject()));
        app->Step(2);
        // After the scrolling the piece may be shown by another thumbnail, so the earlier pointer
        // isn't used for the tap.
        thum = MaterialThum(id);
        ASSERT_NE(thum, nullptr) << "piece " << id << " is still listed";
        ASSERT_NO_FATAL_FAILURE(TapOn(*thum->NodeGroup().ButtonArea));
        app->Step(2);
    }
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        // A tap on a button that is switched off would do nothing and surface only as a later
        // timeout, so the state is asserted first, with the button's name in the message.
        ASSERT_TRUE(button->Interactable()) << button->GetObject().Name();
        ASSERT_NO_FATAL_FAILURE(TapOn(button->GetObject()));
        app->Step(2);
    }

    /// The decision, the confirmation's Enhance, one request, and the sequence watched to its end.
    RoadSequence EnhanceAndWatch(const std::string& path) {
        RoadSequence seen;
        // Forgetting the earlier requests lets the count at the end speak for this enhancement
        // alone, although the login and previous flows sent their own.
        ClearRequests();
        Press(scene->NodeGroup().Footer.DecisionButton);
        EnhancementConfirm* confirm = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            const engine::Object* root = PopupBase::ParentNode();
            confirm = root ? root->GetComponentInChildren<EnhancementConfirm>() : nullptr;
            return confirm && confirm->GetInputListener();
        })) << "the confirmation";
        // The method returns a value and can't use fatal assertions, so it leaves by hand when
        // there is no popup to press. The result then has no banners, which fails the caller's
        // comparison.
        if (!confirm) return seen;
        app->Step(10);
        Press(confirm->NodeGroup().EnhancementButton);
        // A Ref, because the script destroys the effect at the end of the sequence: the Ref then
        // turns false, and the polling below takes that as its signal to stop.
        engine::Ref<EnhancementEffect> effect;
        EXPECT_TRUE(StepUntil([&] { return (effect = app->Runtime().FindObjectOfType<EnhancementEffect>()) != nullptr; }))
            << "the script brings up the effect";
        // It is made after the frame's steps and starts in the next.
        app->Step(1);
        // Searches at any depth and demands that the node is active together with its parents, so
        // a banner under a hidden group doesn't count as shown.
        const auto shown = [&](const char* name) {
            const engine::Object* node = effect ? effect->GetObject().FindDescendant(name) : nullptr;
            return node && node->ActiveInHierarchy();
        };
        // The wait serves as a frame by frame observer: it returns false to go on looking and true
        // only once the effect is gone. SequenceOver later asserts that no effect is left.
        StepUntil([&] {
            if (!effect) return true;
            seen.coveredThroughout = seen.coveredThroughout && scene->NodeGroup().BlackBoard->ActiveInHierarchy();
            const InputListener* listener = scene->GetInputListener();
            seen.inputOffThroughout = seen.inputOffThroughout && listener && !listener->AndroidBackButtonInteractable();
            // The failure banner is watched along with the two successes, so that it would turn up
            // in the list and break the exact comparison in the test.
            for (const char* name : {"Success", "GreatSuccess", "Skilllevel_Failure"})
                if (shown(name) && std::find(seen.banners.begin(), seen.banners.end(), name) == seen.banners.end())
                    seen.banners.emplace_back(name);
            for (const char* name : {"Level", "Formation", "Skilllevel"})
                if (shown(name) && std::find(seen.notices.begin(), seen.notices.end(), name) == seen.notices.end())
                    seen.notices.emplace_back(name);
            return false;
        });
        const auto paths = Paths(Requests());
        // Exactly one is demanded, so a request sent twice fails as well as one that was never
        // sent.
        EXPECT_EQ(std::count(paths.begin(), paths.end(), path), 1) << path;
        return seen;
    }
    /// Steps until the sequence has given the scene its input back.
    void SequenceOver() {
        // While the scene's enumerators run, the sequence still owns the cover and the input. The
        // checks below are the reverse of what EnhanceAndWatch recorded during it.
        ASSERT_TRUE(StepUntil([&] { return scene && !scene->IsRunningAnyEnumerators(); }));
        app->Step(2);
        EXPECT_FALSE(scene->NodeGroup().BlackBoard->ActiveInHierarchy());
        EXPECT_TRUE(scene->GetInputListener()->AndroidBackButtonInteractable());
        // The main menu lies outside the material scene, so its button is checked separately from
        // the scene's own listener.
        const engine::Object* menuButton =
            Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>()->NodeGroup().MenuButton.Get();
        ASSERT_NE(menuButton, nullptr);
        EXPECT_TRUE(menuButton->GetComponent<engine::Button>()->Interactable());
        EXPECT_EQ(app->Runtime().FindObjectOfType<EnhancementEffect>(), nullptr) << "the script removed the effect";
    }
    // Takes two steps back, from the materials to the base list and from there to the top screen.
    // The base list has to be ready in between, or its back button couldn't be tapped.
    void BackToTop() {
        Press(scene->NodeGroup().Header.BackButton);
        ASSERT_TRUE(ReachScene(Scene::EnhancementBaseSelect));
        EnhancementBaseSelect* select = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (select = ShownBaseSelect()) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(TapOn(select->NodeGroup().BackButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    }
    // A missing node or text component gives an empty string, so the comparison in the test fails
    // with a readable message instead of reaching through null.
    static std::string TextOf(const engine::Ref<engine::Object>& node) {
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    static std::shared_ptr<SaveCharacter> HeldCharacter(int32_t id) {
        for (const auto& chara : SaveData::CharacterList())
            if (chara->id == id) return chara;
        return nullptr;
    }

    // Held as a Ref so that the waits can notice when the scene no longer exists, which a plain
    // pointer could not tell.
    engine::Ref<EnhancementMaterialSelect> scene;
};

TEST_F(EnhancementRoadTest, ACharacterAStoneAndAnEquipmentEnhancedOnTheRoadAreWhatTheServerHoldsAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_NO_FATAL_FAILURE(OpenTop());
    // Kept from before the first enhancement, to prove at the end that the server's rows have
    // changed at all.
    const nlohmann::json start = ServerData();

    // The character: the favourites auto-selected, then a piece picked, past its level-30 growth row.
    ASSERT_NO_FATAL_FAILURE(ReachMaterials("Ref_EnhancementCharacterButton", 1, true));
    ASSERT_NE(HeldCharacter(1), nullptr);
    // A copy of the record's values, not a second pointer to it, so the old level and attack
    // remain available for the rises after the enhancement.
    const SaveCharacter before = *HeldCharacter(1);
    // The start must lie below 30, or the enhancement couldn't pass the growth row that brings up
    // the rank-up view.
    ASSERT_EQ(before.lv, 20);
    ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().Footer.RecommendSelectButton));
    const std::vector<int32_t> favourites = TemporaryEnhancementData::SelectedMaterialIdList();
    EXPECT_FALSE(favourites.empty()) << "the favourites fill the selection";
    // The favourites may already take the base to its maximum level: the last ones, below the view at
    // the grid's end, are dropped from the selection until the piece can be picked.
    std::vector<int32_t> kept = favourites;
    ASSERT_NO_FATAL_FAILURE(Pick(2));
    // A refused pick leaves a favourite at the end of the list instead of piece 2. Each round
    // drops one more favourite and tries again: with three favourites and one refusal, two are
    // kept and the selection ends as those two followed by 2. The assertion inside stops the loop
    // when no favourites remain.
    while (TemporaryEnhancementData::SelectedMaterialIdList().back() != 2) {
        ASSERT_FALSE(kept.empty());
        kept.pop_back();
        // This writes the shared selection directly, past the page, which therefore has to renew
        // its numbers and masks itself. Otherwise the masks would still reflect the longer
        // selection when the piece is tapped.
        TemporaryEnhancementData::SelectedMaterialIdList() = kept;
        scene->Page()->UpdateSelectNumbers();
        scene->Page()->UpdateMasks();
        ASSERT_NO_FATAL_FAILURE(Pick(2));
    }
    // Copied before the enhancement, because these ids are needed afterwards to check that every
    // piece was spent.
    const std::vector<int32_t> used = TemporaryEnhancementData::SelectedMaterialIdList();
    ASSERT_EQ(used.size(), kept.size() + 1);
    EXPECT_EQ(used.back(), 2);
    const RoadSequence character = EnhanceAndWatch("enhancement/character");
    EXPECT_TRUE(character.coveredThroughout);
    EXPECT_TRUE(character.inputOffThroughout);
    EXPECT_EQ(character.banners, std::vector<std::string>{"Success"});
    EXPECT_EQ(character.notices, std::vector<std::string>{"Level"});
    CharaExtendForSkill* view = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        view = app->Runtime().FindObjectOfType<CharaExtendForSkill>();
        return view && view->GetInputListener();
    })) << "the rank-up view after the effect";
    EXPECT_EQ(view->m_Mode, CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP);
    EXPECT_EQ(view->m_ResID, "c10001");
    ASSERT_TRUE(view->m_After);
    // The view shows the growth row at level 30, not the level reached, which may be higher.
    EXPECT_EQ(view->m_After->chara_level(), 30);
    // The condition is never true, so this simply lets 30 frames pass. The scene must still be
    // without input after them, which shows that it waits for the tap and not for a time to run
    // out.
    StepFramesUntil([] { return false; }, 30);
    EXPECT_FALSE(scene->GetInputListener()->AndroidBackButtonInteractable()) << "the scene waits for the view's OK";
    ASSERT_NE(view->NodeGroup().OkButton.Get(), nullptr);
    TapOn(view->NodeGroup().OkButton->GetObject());
    // The view has to be gone before SequenceOver is called, since the scene's sequence goes on
    // only after the OK.
    ASSERT_TRUE(StepUntil([&] { return !app->Runtime().FindObjectOfType<CharaExtendForSkill>(); })) << "it leaves";
    ASSERT_NO_FATAL_FAILURE(SequenceOver());
    const auto& info = scene->NodeGroup().CharacterInfo;
    const auto after = HeldCharacter(1);
    ASSERT_NE(after, nullptr);
    EXPECT_GE(after->lv, 30);
    EXPECT_EQ(TextOf(info.Level.State.NowValue), std::to_string(after->lv));
    // The rise is the difference to the copied record: from level 20 to 30 it would read 10.
    EXPECT_EQ(TextOf(info.Level.State.RiseValue), std::to_string(after->lv - before.lv));
    EXPECT_EQ(TextOf(info.Attack.RiseValue), std::to_string(after->attack - before.attack));
    for (const int32_t id : used)
        EXPECT_TRUE(std::none_of(SaveData::EquipmentList().begin(), SaveData::EquipmentList().end(),
                                 [id](const auto& piece) { return piece->id == id; }))
            << "piece " << id << " is spent";
    // Compared while the client is still running, so this shows that it applied the answer to its
    // own records just as the server did.
    EXPECT_EQ(ServerHolding(ServerData()), MirrorHolding());
    ASSERT_NO_FATAL_FAILURE(BackToTop());

    // The element stone: the server told to raise its formation level.
    Control("/control/enhancement", {{"searchId", SearchId()}, {"skillRise", true}, {"greatSuccess", false}});
    ASSERT_NO_FATAL_FAILURE(ReachMaterials("Ref_EnhancementElementStoneButton", 1, false));
    ASSERT_NO_FATAL_FAILURE(Pick(4));
    const RoadSequence stone = EnhanceAndWatch("enhancement/elementStone");
    EXPECT_TRUE(stone.coveredThroughout);
    EXPECT_EQ(stone.banners, std::vector<std::string>{"Success"});
    // The stone's rise is announced by a notice of its own, and the exact comparison also excludes
    // the level notice seen for the character.
    EXPECT_EQ(stone.notices, std::vector<std::string>{"Formation"});
    ASSERT_NO_FATAL_FAILURE(SequenceOver());
    EXPECT_EQ(TextOf(scene->NodeGroup().ElementStoneInfo.Level.State.RiseValue), "1");
    EXPECT_EQ(ServerHolding(ServerData()), MirrorHolding());
    ASSERT_NO_FATAL_FAILURE(BackToTop());

    // The equipment: a great success on a piece of eighty levels, first in the grid's order.
    Control("/control/enhancement", {{"searchId", SearchId()}, {"skillRise", false}, {"greatSuccess", true}});
    ASSERT_NO_FATAL_FAILURE(ReachMaterials("Ref_EnhancementEquipmentButton", 6, false));
    ASSERT_NO_FATAL_FAILURE(Pick(7));
    const RoadSequence equipment = EnhanceAndWatch("enhancement/equipment");
    EXPECT_TRUE(equipment.coveredThroughout);
    EXPECT_EQ(equipment.banners, std::vector<std::string>{"GreatSuccess"});
    EXPECT_EQ(equipment.notices, std::vector<std::string>{"Level"});
    ASSERT_NO_FATAL_FAILURE(SequenceOver());
    // Asked only after the sequence is over, when a view brought up by it would have had its
    // chance to appear.
    EXPECT_EQ(app->Runtime().FindObjectOfType<CharaExtendForSkill>(), nullptr) << "no skill view for a stone or an equipment";
    const auto enhanced = ServerHolding(ServerData());
    EXPECT_EQ(enhanced, MirrorHolding());
    // Without this, two equal but unchanged possessions would satisfy the comparison above.
    EXPECT_NE(enhanced, ServerHolding(start));

    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    // The expected map was taken from the server before the restart, while the client's records
    // were filled anew by the login, so nothing held in the first client's memory can make this
    // pass.
    EXPECT_EQ(MirrorHolding(), enhanced) << "the restarted client holds what the server holds";
    StopClient();
}

}  // namespace
