// The growth road end to end in the assembled client against the development server, as the veteran
// walks it: a character enhanced past its level-30 growth row (the rank-up view), awakened, ten R pieces
// combined; then the shop, the exchange top and the quest shop's recipe list: an offer paid in glint, one
// paid with two picked pieces of a group, one with a bonus character and its reveal; the alchemy top's
// generate entry with the creation reveal before the result; and, restarted, the possession, the counts
// and the badges as the server holds them. Two tests, so that each stays short.
#include "ClientLoginFixture.h"

#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterItem.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/KeyCode.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/ScriptedInputSource.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuRightArea.h"
#include "gacha/GachaDirector.h"
#include "net/request/ServerNotices.h"
#include "roster/alchemy/AlchemyCreation.h"
#include "roster/alchemy/AlchemyCombineResult.h"
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "roster/alchemy/AlchemyCombineSelectPage.h"
#include "roster/alchemy/AlchemyEffectAfter.h"
#include "roster/alchemy/AlchemyEffectBefor.h"
#include "roster/alchemy/AlchemyTop.h"
#include "roster/exchange/ExchangeConfirm.h"
#include "roster/exchange/ExchangeEquipmentSelect.h"
#include "roster/exchange/ExchangeList.h"
#include "roster/exchange/ExchangeListItem.h"
#include "roster/exchange/ExchangeTop.h"
#include "roster/exchange/ExchangeTopListItem.h"
#include "roster/exchange/ReceiveResultSimple.h"
#include "roster/growth/AfterAwakeningEffect.h"
#include "roster/growth/AwakeningConfirm.h"
#include "roster/growth/AwakeningMaterialSelect.h"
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
#include "shell/Badge.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "shop/Shop.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/SaveExchangeReward.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

// The veteran's character 1 (10001, R, level 20, its own awakening item 7) and the starter's pieces: 7
// an LE piece at level 80 whose experience takes the character to its cap past the level-30 row, 13 to
// 22 ten uncombined R pieces.
constexpr int32_t GrownCharacter = 1;
constexpr int32_t EnhancementMaterial = 7;
constexpr int32_t FirstNewPiece = 13;
// The range is inclusive. CombineTen walks it downwards, so piece 22 is chosen first and is the
// one the first test expects to survive; 13 to 21 are its nine ingredients.
constexpr int32_t LastNewPiece = 22;
// The development server's shops: the quest shop's offers paid in glint (301), with two pieces of the
// swords' group (303: the starter's swords 1 and 12), with a bonus character new to the veteran (309,
// once in total); the alchemy shop's two-ingredient offer (101).
constexpr int32_t QuestShop = 3;
constexpr int32_t GlintOffer = 301;
constexpr int32_t TwoPieceOffer = 303;
constexpr int32_t BonusOffer = 309;
constexpr int32_t AlchemyOffer = 101;
// The order counts: PayWithPieces taps the pieces in this order and then compares the picker's
// selection and the confirmation's paid ids with this vector element by element.
const std::vector<int32_t> PaidSwords = {1, 12};

// The void helpers use ASSERT macros, and a fatal failure only returns from the function it occurs
// in, so most callers wrap them in ASSERT_NO_FATAL_FAILURE to stop as well. Helpers that return a
// value cannot use ASSERT macros; they use EXPECT and leave early with null or a default result.
// Each helper expects the screen on which the previous one ended.
class GrowthRoadTest : public app_test::ClientLoginFixture {
protected:
    // Looks the account up by the search id the client has stored and returns the server's record
    // of it, with the possession under "UserData" and the offers' counts under "ExchangeCounts".
    nlohmann::json ServerUser() {
        httplib::SSLClient client("127.0.0.1", port);
        client.set_ca_cert_path(certificates.ca.c_str());
        client.enable_server_certificate_verification(true);
        const nlohmann::json body{{"searchId", SearchId()}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        // A failed connection leaves the answer empty, and parsing with exceptions switched off
        // gives a discarded value for malformed text, so neither case throws here.
        const nlohmann::json user =
            answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
        // The result is an object even after a failure, because value() throws on other JSON
        // types. Callers then see an empty possession, which shows up as a failed comparison.
        return user.is_object() ? user : nlohmann::json::object();
    }
    nlohmann::json ServerData() { return ServerUser().value("UserData", nlohmann::json::object()); }
    static std::string SearchId() { return Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey()); }

    /// The possession as "kind id: values", from the server's rows or the client's records.
    static std::map<std::string, std::string> ServerHolding(const nlohmann::json& data) {
        // Characters and pieces are keyed by their own row id, since several rows can share one
        // master id, and hold their changing values: character 1 at level 40 after the awakening
        // reads "chara 1" to "10001/40/2". The fields are read as strings, and a missing one
        // becomes empty text, which cannot equal the client's number.
        std::map<std::string, std::string> held;
        for (const nlohmann::json& row : data.value("UserCharacterList", nlohmann::json::array()))
            held["chara " + row.value("id", "")] =
                row.value("chara_id", "") + "/" + row.value("level", "") + "/" + row.value("awakening_cnt", "");
        for (const nlohmann::json& row : data.value("UserEquipmentList", nlohmann::json::array()))
            held["piece " + row.value("id", "")] = row.value("equipment_id", "") + "/" + row.value("combine_cnt", "");
        // Items and materials are keyed by their kind, with the number held as the value. A row
        // whose number is zero still makes an entry, so the two sides must also agree on whether
        // such a row exists.
        for (const nlohmann::json& row : data.value("UserItemList", nlohmann::json::array()))
            held["item " + row.value("item_id", "")] = row.value("number", "");
        for (const nlohmann::json& row : data.value("UserMaterialList", nlohmann::json::array()))
            held["material " + row.value("material_id", "")] = row.value("number", "");
        return held;
    }
    // The keys and the order of the values must match ServerHolding exactly, because the tests
    // compare the two maps as a whole. A value added to one side has to be added to the other.
    static std::map<std::string, std::string> MirrorHolding() {
        std::map<std::string, std::string> held;
        for (const auto& chara : SaveData::CharacterList())
            held["chara " + std::to_string(chara->id)] = std::to_string(chara->chara_id) + "/" + std::to_string(chara->lv) +
                                                         "/" + std::to_string(chara->awakening_cnt);
        for (const auto& piece : SaveData::EquipmentList())
            held["piece " + std::to_string(piece->id)] =
                std::to_string(piece->equipment_id) + "/" + std::to_string(piece->combine_cnt);
        for (const auto& item : SaveData::ItemList()) held["item " + std::to_string(item->ItemId)] = std::to_string(item->Number);
        for (const auto& material : SaveData::MaterialList())
            held["material " + std::to_string(material->MaterialId)] = std::to_string(material->Number);
        return held;
    }

    // Finds a view only once it has its input listener. Null means "not yet", so the call can be
    // repeated inside StepUntil until the view is ready for a tap.
    template <typename View>
    View* Shown() {
        View* view = app->Runtime().FindObjectOfType<View>();
        return view && view->GetInputListener() ? view : nullptr;
    }
    // Searches below the common parent of the popups, which may not exist yet. A popup that is
    // already running its disappearance counts as not shown; otherwise a wait for the next popup
    // of the same type could return the one that is closing.
    template <typename Popup>
    static Popup* ShownPopup() {
        const engine::Object* root = PopupBase::ParentNode();
        Popup* popup = root ? root->GetComponentInChildren<Popup>() : nullptr;
        return popup && popup->GetInputListener() && !popup->IsRunningDisappearEnumeartor() ? popup : nullptr;
    }
    static TutorialPopup* ShownDescription() { return ShownPopup<TutorialPopup>(); }
    /// The function description of a first visit, closed.
    void CloseDescription() {
        ASSERT_TRUE(StepUntil([] { return ShownDescription() != nullptr && ShownIndicator() == nullptr; })) << "the description";
        app->Step(15);
        ASSERT_NO_FATAL_FAILURE(TapOn(*ShownDescription()->GetObject().Find(TutorialPopup::CloseButtonPath)));
        // The wait is for the popup to leave the hierarchy. ShownDescription would be null as soon
        // as the disappearance starts, while the popup is still there.
        ASSERT_TRUE(StepUntil([] {
            const engine::Object* root = PopupBase::ParentNode();
            return !root || !root->GetComponentInChildren<TutorialPopup>();
        }));
        app->Step(5);
    }
    // Checks the button before the tap, so that a missing or disabled one fails here under its own
    // name and not later as a wait that runs out. The two frames afterwards let the press take
    // effect before the caller reads on.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->Interactable()) << button->GetObject().Name();
        ASSERT_NO_FATAL_FAILURE(TapOn(button->GetObject()));
        app->Step(2);
    }
    // The menu object comes from the scene manager, not from a search by type. The wait covers the
    // footer and the right area because callers go through both without checking them again.
    MainMenu* ShownMenu() {
        MainMenu* menu = nullptr;
        StepUntil([&] {
            engine::Object* object = Talvane::SceneManager::Instance()->MainMenu();
            menu = object ? object->GetComponent<MainMenu>() : nullptr;
            return menu && menu->Footer() && menu->RightArea() && menu->RightArea()->GetInputListener();
        });
        return menu;
    }
    /// Whether a tap on the middle of the object reaches it.
    bool Touchable(const engine::Object& target) {
        const auto middle = ScreenMiddle(target);
        if (!middle) return false;
        // The first hit is taken as the topmost object at that point. A target that is covered by
        // a popup or scrolled out of its list's visible area is therefore not touchable, even
        // though it is active.
        const auto hits = app->Runtime().Service<engine::InputServices>().GetEventSystem().RaycastAll(*middle);
        if (hits.empty()) return false;
        const engine::Object& top = hits.front()->GetObject();
        // A hit on a descendant counts too, since a picture or label inside a button can be the
        // object that the ray meets.
        return &top == &target || top.IsChildOf(target);
    }
    /// Drags from the middle of one object to the middle of the other, as a finger scrolls a list.
    void Drag(const engine::Object& from, const engine::Object& to) {
        const auto start = ScreenMiddle(from);
        const auto end = ScreenMiddle(to);
        engine::ScriptedInputSource* input = app->ScriptedInput();
        ASSERT_TRUE(start && end && input);
        input->Press(*start);
        app->Step();
        // The way is covered in twelve equal moves, one frame each, so the list sees a continuous
        // drag and not a jump. From y 200 to y 800, for instance, step 3 has t = 0.25 and puts the
        // finger at y 350.
        constexpr int Steps = 12;
        for (int step = 1; step <= Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            input->Move({start->x + (end->x - start->x) * t, start->y + (end->y - start->y) * t});
            app->Step();
        }
        // The finger rests on the end point for five frames before it lifts, and thirty more
        // frames pass before the caller looks again at which entries are in view.
        app->Step(5);
        input->Release();
        app->Step(30);
    }

    // The enhancement and the awakening of the character, short: their own roads walk them in full.
    EnhancementBaseSelect* ShownBaseSelect() {
        EnhancementBaseSelect* scene = Shown<EnhancementBaseSelect>();
        if (!scene || scene->IsRunningAnyEnumerators()) return nullptr;
        const EnhancementBaseSelectPage* page = scene->Page();
        // Both conditions on the appearance are needed: before it starts it is not running either.
        // The comparison with ListCount holds the scene back until there is a thumbnail for each
        // entry, so a search through them misses none.
        return page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor() &&
                       static_cast<int32_t>(page->GetThums().size()) == page->ListCount()
                   ? scene
                   : nullptr;
    }
    // Goes from the top screen to the base list through the button of the given name. With
    // described set, the function description must appear and is closed; the wait for it fails if
    // it does not come, so the flag has to be true exactly on a first visit.
    void ReachBases(const char* flowButton, bool described) {
        EnhancementTop* top = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (top = Shown<EnhancementTop>()) != nullptr; }));
        app->Step(5);
        ASSERT_NO_FATAL_FAILURE(TapOn(*top->GetObject().Find(flowButton)));
        ASSERT_TRUE(ReachScene(Scene::EnhancementBaseSelect));
        ASSERT_TRUE(StepUntil([&] { return ShownBaseSelect() != nullptr; })) << "the base list";
        if (described) {
            ASSERT_NO_FATAL_FAILURE(CloseDescription());
        }
    }
    // Does not wait: it gives null both when the list is not ready and when the character is not
    // in it. ReachBases has to have run before.
    Thum205x115Extend* BaseThum(int32_t id) {
        EnhancementBaseSelect* select = ShownBaseSelect();
        if (!select) return nullptr;
        for (Thum205x115Extend* thum : select->Page()->GetThums())
            if (const auto character = thum->ReferencedSaveCharacterData(); character && character->id == id) return thum;
        return nullptr;
    }
    // Leads from the top screen through base, material, confirmation and rank-up view and back to
    // the top screen, where AwakenCharacter begins.
    void EnhanceCharacter() {
        ASSERT_NO_FATAL_FAILURE(ReachBases("Ref_EnhancementCharacterButton", true));
        Thum205x115Extend* base = BaseThum(GrownCharacter);
        ASSERT_NE(base, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(*base->NodeGroup().ButtonArea));
        ASSERT_TRUE(ReachScene(Scene::EnhancementMaterialSelect));
        EnhancementMaterialSelect* scene = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            scene = Shown<EnhancementMaterialSelect>();
            const EnhancementMaterialSelectPage* page = scene ? scene->Page() : nullptr;
            return page && !scene->IsRunningAnyEnumerators() && scene->GetInputListener()->AndroidBackButtonInteractable() &&
                   page->HasStartedAppear() && !page->IsRunningAppearEnumeartor();
        })) << "the material scene";
        app->Step(10);
        Thum205x115Extend* material = nullptr;
        // The search is repeated within the wait because the thumbnail may be bound to its piece,
        // or its button area become active, some frames after the page has appeared.
        ASSERT_TRUE(StepUntil([&] {
            for (Thum205x115Extend* thum : scene->Page()->GetThums())
                if (const auto piece = thum->ReferencedSaveEquipmentData(); piece && piece->id == EnhancementMaterial) material = thum;
            return material && material->NodeGroup().ButtonArea && material->NodeGroup().ButtonArea->ActiveInHierarchy();
        })) << "piece " << EnhancementMaterial << " is listed";
        ASSERT_NO_FATAL_FAILURE(TapOn(*material->NodeGroup().ButtonArea));
        app->Step(2);
        ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().Footer.DecisionButton));
        EnhancementConfirm* confirm = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (confirm = ShownPopup<EnhancementConfirm>()) != nullptr; })) << "the confirmation";
        app->Step(10);
        // Forgets the requests made so far, so that the count further down covers only what
        // follows from the confirming press.
        ClearRequests();
        ASSERT_NO_FATAL_FAILURE(Press(confirm->NodeGroup().EnhancementButton));
        CharaExtendForSkill* view = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (view = Shown<CharaExtendForSkill>()) != nullptr; })) << "the rank-up view";
        EXPECT_EQ(view->m_Mode, CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP);
        ASSERT_TRUE(view->m_After);
        // This is the level of the growth row that was passed, not the level reached: the
        // character goes on to 40, which the test reads from its record later.
        EXPECT_EQ(view->m_After->chara_level(), 30);
        app->Step(30);
        ASSERT_NE(view->NodeGroup().OkButton.Get(), nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(view->NodeGroup().OkButton->GetObject()));
        // The request is counted only after the view has gone and the scene is at rest, so that a
        // second request sent while closing would be counted as well.
        ASSERT_TRUE(StepUntil([&] { return !app->Runtime().FindObjectOfType<CharaExtendForSkill>() && !scene->IsRunningAnyEnumerators(); }));
        const auto paths = Paths(Requests());
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "enhancement/character"), 1);
        app->Step(5);
        // Two steps back are needed, from the material scene to the base list and from there to
        // the top screen, each awaited before the next tap.
        ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().Header.BackButton));
        ASSERT_TRUE(ReachScene(Scene::EnhancementBaseSelect));
        EnhancementBaseSelect* select = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (select = ShownBaseSelect()) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(TapOn(select->NodeGroup().BackButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    }
    // Works like the enhancement up to the choice of the base, but the material selection is a
    // popup over the base list. It ends on that list, where BaseSelectHome takes over.
    void AwakenCharacter() {
        ASSERT_NO_FATAL_FAILURE(ReachBases("Ref_AwakeningCharacterButton", true));
        Thum205x115Extend* base = BaseThum(GrownCharacter);
        ASSERT_NE(base, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(*base->NodeGroup().ButtonArea));
        AwakeningMaterialSelect* selection = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (selection = ShownPopup<AwakeningMaterialSelect>()) != nullptr; }));
        app->Step(10);
        Thum205x115Extend* item = nullptr;
        // A thumbnail may refer to the player's record of the item or to its master data, so
        // either one naming item 7 is accepted.
        for (Thum205x115Extend* thum : selection->GetThums())
            if ((thum->ReferencedSaveItemData() && thum->ReferencedSaveItemData()->ItemId == 7) ||
                (thum->ReferencedMasterItemData() && thum->ReferencedMasterItemData()->item_id() == 7))
                item = thum;
        ASSERT_NE(item, nullptr) << "its own item is offered";
        ASSERT_NO_FATAL_FAILURE(TapOn(*item->NodeGroup().ButtonArea));
        app->Step(2);
        ASSERT_NO_FATAL_FAILURE(Press(selection->NodeGroup().ConfirmButton));
        AwakeningConfirm* confirm = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (confirm = ShownPopup<AwakeningConfirm>()) != nullptr; }));
        app->Step(10);
        ASSERT_NO_FATAL_FAILURE(Press(confirm->NodeGroup().AwakeningButton));
        // Held as a Ref because the last wait tests it after the OK tap has closed the effect. A
        // raw pointer would not become null when its object is destroyed.
        engine::Ref<AfterAwakeningEffect> effect;
        engine::Object* ok = nullptr;
        // The effect and its button are looked up afresh each time, and the tap waits until the
        // button is both active and interactable, which need not be so when the effect first
        // appears.
        ASSERT_TRUE(StepUntil([&] {
            effect = app->Runtime().FindObjectOfType<AfterAwakeningEffect>();
            ok = effect ? effect->GetObject().FindDescendant("OK") : nullptr;
            const engine::Button* button = ok ? ok->GetComponent<engine::Button>() : nullptr;
            return button && button->Interactable() && ok->ActiveInHierarchy();
        })) << "the effect's OK";
        app->Step(5);
        ASSERT_NO_FATAL_FAILURE(TapOn(*ok));
        ASSERT_TRUE(StepUntil([&] { return !effect && ShownBaseSelect() != nullptr; }));
    }
    /// From the base selection back through the top screen home.
    void BaseSelectHome() {
        EnhancementBaseSelect* select = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (select = ShownBaseSelect()) != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(TapOn(select->NodeGroup().BackButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
        EnhancementTop* top = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (top = Shown<EnhancementTop>()) != nullptr; }));
        app->Step(5);
        ASSERT_NO_FATAL_FAILURE(TapOn(*top->GetObject().Find("Ref_button_back")));
        ASSERT_TRUE(ReachScene(Scene::MyPage));
    }

    // The combine, its effects skipped: the alchemy road plays them.
    AlchemyCombineSelect* ShownCombine() {
        // The counterpart of ShownBaseSelect for the combine selection: the scene takes input,
        // runs no enumerators, and its page has begun and finished appearing. CombineTen uses it
        // to enter the scene and again to see that the result has led back to it.
        AlchemyCombineSelect* scene = AlchemyCombineSelect::Find();
        if (!scene || !scene->GetInputListener() || scene->IsRunningAnyEnumerators()) return nullptr;
        const AlchemyCombineSelectPage* page = scene->Page();
        return page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor() ? scene : nullptr;
    }
    // Starts from home and returns a value, so it reports with EXPECT and the caller has to check
    // for null. As in ReachBases, described must be true only when the function description is
    // due.
    AlchemyTop* OpenAlchemyTop(bool described) {
        MainMenu* menu = ShownMenu();
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        MainMenuRightArea* area = menu->RightArea();
        EXPECT_TRUE(StepUntil([&] {
            return area->NodeGroup().AlchemyButton && area->NodeGroup().AlchemyButton->GetObject().ActiveInHierarchy();
        })) << "the alchemy entry";
        app->Step(15);
        TapOn(area->NodeGroup().AlchemyButton->GetObject());
        EXPECT_TRUE(ReachScene(Scene::AlchemyTop));
        AlchemyTop* top = nullptr;
        EXPECT_TRUE(StepUntil([&] { return (top = Shown<AlchemyTop>()) != nullptr && ShownIndicator() == nullptr; }));
        if (described) CloseDescription();
        app->Step(10);
        return top;
    }
    // Active thumbnails outside the visible part of the list are left out, as a tap on their
    // middle would not reach them. The page's order is kept, which lets PickToCombine drag from
    // the last one in view to the first.
    std::vector<Thum205x115Extend*> CombineInView(AlchemyCombineSelect& scene) {
        std::vector<Thum205x115Extend*> shown;
        for (Thum205x115Extend* thum : scene.Page()->GetThums())
            if (thum->ReferencedSaveEquipmentData() && thum->NodeGroup().ButtonArea &&
                thum->NodeGroup().ButtonArea->ActiveInHierarchy() && Touchable(*thum->NodeGroup().ButtonArea))
                shown.push_back(thum);
        return shown;
    }
    // Searches the list only onwards from where the last pick left it, so consecutive picks have
    // to come in list order; a piece above the current view is not found.
    void PickToCombine(AlchemyCombineSelect& scene, int32_t id) {
        Thum205x115Extend* thum = nullptr;
        for (int drag = 0; drag <= 3 && !thum; ++drag) {
            for (Thum205x115Extend* candidate : CombineInView(scene))
                if (candidate->ReferencedSaveEquipmentData()->id == id) thum = candidate;
            if (thum) break;
            const std::vector<Thum205x115Extend*> shown = CombineInView(scene);
            // A drag needs two different thumbnails as start and end; with only one in view it
            // would cover no distance.
            ASSERT_GE(shown.size(), 2u);
            // The last thumbnail in view is pulled to the place of the first, so it remains in
            // view after the scroll and no piece between two looks is passed over.
            ASSERT_NO_FATAL_FAILURE(Drag(*shown.back()->NodeGroup().ButtonArea, *shown.front()->NodeGroup().ButtonArea));
        }
        ASSERT_NE(thum, nullptr) << "piece " << id << " is listed";
        ASSERT_NO_FATAL_FAILURE(TapOn(*thum->NodeGroup().ButtonArea));
        app->Step(2);
    }
    void CombineTen() {
        AlchemyTop* top = OpenAlchemyTop(true);
        ASSERT_NE(top, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(top->NodeGroup().AlchemyMixButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::AlchemyCombine));
        AlchemyCombineSelect* scene = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (scene = ShownCombine()) != nullptr; })) << "the selection";
        app->Step(10);
        // From 22 down to 13: the first piece picked is the one that is kept and combined, and the
        // onward-only search of PickToCombine relies on the order.
        for (int32_t id = LastNewPiece; id >= FirstNewPiece; --id) ASSERT_NO_FATAL_FAILURE(PickToCombine(*scene, id));
        ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().ConfirmButton));
        AlchemyCombineSameEquipmentsConfirm* confirm = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            confirm = AlchemyCombineSameEquipmentsConfirm::Find();
            return confirm && confirm->GetInputListener();
        })) << "the confirmation";
        app->Step(10);
        ClearRequests();
        ASSERT_NO_FATAL_FAILURE(TapOn(*confirm->OkButton()));
        AlchemyEffectBefor* first = nullptr;
        // The effect is found by type alone, without asking for an input listener; its skip
        // object, tapped after a short pause, leads on to the result.
        ASSERT_TRUE(StepUntil([&] { return (first = app->Runtime().FindObjectOfType<AlchemyEffectBefor>()) != nullptr; }));
        app->Step(10);
        engine::Object* skip = first->GetObject().FindDescendant("Ref_Skip");
        ASSERT_NE(skip, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(*skip));
        AlchemyCombineResult* result = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            result = app->Runtime().FindObjectOfType<AlchemyCombineResult>();
            return result && result->GetInputListener();
        })) << "the result";
        app->Step(10);
        engine::Object* ok = result->GetObject().FindDescendant("ConfirmButton");
        ASSERT_NE(ok, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(*ok));
        // The result has to be gone and the selection ready again before the requests are counted
        // and the test goes on.
        ASSERT_TRUE(StepUntil([&] { return !app->Runtime().FindObjectOfType<AlchemyCombineResult>() && ShownCombine() != nullptr; }));
        const auto paths = Paths(Requests());
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "alchemy/combine"), 1);
    }
    // The exchange road.
    static std::string PopupNames() {
        // Used only in a failure message: the names of all popups below the common parent, with
        // "(off)" behind inactive ones, to show what blocked the way back to the list.
        std::string names;
        if (const engine::Object* root = PopupBase::ParentNode())
            for (const engine::Object* child : root->Children()) names += " " + child->Name() + (child->ActiveSelf() ? "" : "(off)");
        return names;
    }
    // A badge object that exists but is inactive counts as no badge, and so does a position that
    // is not set.
    static bool Badged(const engine::Ref<engine::Object>& position) {
        const Badge* badge = position ? position->GetComponentInChildren<Badge>() : nullptr;
        return badge && badge->GetObject().ActiveInHierarchy();
    }
    // Gives null while a tab is being switched, because the entries on the page may be about to
    // change, and for an entry that is still appearing. Callers repeat it in a wait.
    ExchangeTopListItem* ShopEntry(int32_t exchangeId) {
        ExchangeTop* top = Shown<ExchangeTop>();
        if (!top || top->IsSwitchingTab() || !top->NodeGroup().PagePosition) return nullptr;
        for (ExchangeTopListItem* entry : top->NodeGroup().PagePosition->GetComponentsInChildren<ExchangeTopListItem>())
            if (entry->MasterExchange().id() == exchangeId && entry->GetInputListener() && !entry->IsRunningAppearEnumeartor())
                return entry;
        return nullptr;
    }
    /// The open list once it takes input and, with rows, once its offers have come.
    ExchangeList* ShownList(bool rows = true) {
        // Any open confirmation, even one still appearing, means the list is not ready. With rows
        // set to false an empty list is accepted too, which matters after an exchange, when an
        // offer may have dropped out.
        ExchangeList* list = ExchangeList::Find();
        return list && list->GetInputListener() && !list->IsRunningAppearEnumeartor() && (!rows || !list->GetListItems().empty()) &&
                       ShownIndicator() == nullptr && !ExchangeConfirm::Find()
                   ? list
                   : nullptr;
    }
    /// The rows a tap reaches, in list order.
    std::vector<ExchangeListItem*> RowsInView(const ExchangeList& list) {
        std::vector<ExchangeListItem*> shown;
        for (ExchangeListItem* row : list.GetListItems())
            if (row->NodeGroup().ExchangeButton && row->GetObject().ActiveInHierarchy() && Touchable(*row->NodeGroup().ExchangeButton))
                shown.push_back(row);
        // Screen y grows upwards, so the larger y comes first: rows at 400, 700 and 550 become
        // 700, 550, 400. OfferRow relies on the front being the highest row and the back the
        // lowest when it drags.
        std::sort(shown.begin(), shown.end(), [](const ExchangeListItem* a, const ExchangeListItem* b) {
            return ScreenMiddle(a->GetObject())->y > ScreenMiddle(b->GetObject())->y;
        });
        return shown;
    }
    /// The offer's row, the list scrolled on until it is in view.
    ExchangeListItem* OfferRow(int32_t offerId) {
        ExchangeList* list = nullptr;
        EXPECT_TRUE(StepUntil([&] { return (list = ShownList()) != nullptr; })) << "the recipe list";
        if (!list) return nullptr;
        app->Step(10);
        // Each round looks first and drags afterwards, so an offer already in view needs no
        // scroll. The drag moves the lowest row to the place of the highest, which keeps one row
        // in common between two looks.
        for (int drag = 0; drag <= 4; ++drag) {
            const std::vector<ExchangeListItem*> shown = RowsInView(*list);
            for (ExchangeListItem* row : shown)
                if (row->ExchangeReward().id == offerId) return row;
            // With fewer than two rows there is nothing to drag between. The null is reported by
            // Exchange, which names the offer.
            if (shown.size() < 2) return nullptr;
            Drag(*shown.back()->NodeGroup().ExchangeButton, *shown.front()->NodeGroup().ExchangeButton);
        }
        return nullptr;
    }
    ExchangeConfirm* ShownConfirm() {
        ExchangeConfirm* confirm = ExchangeConfirm::Find();
        return confirm && confirm->GetInputListener() && !confirm->IsRunningAppearEnumeartor() ? confirm : nullptr;
    }
    /// Slot 1's picker: the pieces picked in order, then its decide button.
    void PayWithPieces(ExchangeConfirm& confirm, const std::vector<int32_t>& pieces) {
        // The slot must still be open at the start; otherwise the check after the picker has
        // closed would prove nothing about the pieces picked here.
        ASSERT_FALSE(confirm.SlotSatisfied(1));
        ASSERT_NE(confirm.BaseItemThum(1), nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(*confirm.BaseItemThum(1)->NodeGroup().ButtonArea));
        ExchangeEquipmentSelect* picker = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            picker = ExchangeEquipmentSelect::Find();
            return picker && picker->GetInputListener() && !picker->IsRunningAppearEnumeartor();
        })) << "the picker";
        app->Step(10);
        for (const int32_t id : pieces) {
            // The candidate ids and the thumbnails run in parallel, so the position of an id is
            // also the index of its thumbnail: with candidates 1 and 12, piece 12 is found at
            // position 1 and Thums()[1] is tapped. The ids are read again for each piece, since a
            // pick may change the picker.
            const std::vector<int32_t> candidates = picker->CandidateIds();
            const auto at = std::find(candidates.begin(), candidates.end(), id);
            ASSERT_NE(at, candidates.end()) << "piece " << id << " is a candidate";
            ASSERT_NO_FATAL_FAILURE(TapOn(*picker->Thums()[static_cast<std::size_t>(at - candidates.begin())]->NodeGroup().ButtonArea));
            app->Step(2);
        }
        EXPECT_EQ(picker->SelectedEquipmentIdList(), pieces);
        ASSERT_NE(picker->DecideButton(), nullptr);
        ASSERT_TRUE(picker->DecideButton()->Interactable());
        ASSERT_NO_FATAL_FAILURE(TapOn(picker->DecideButton()->GetObject()));
        ASSERT_TRUE(StepUntil([] { return ExchangeEquipmentSelect::Find() == nullptr; }));
        app->Step(5);
        // Closing the picker must have carried the choice over to the confirmation, with the slot
        // filled and the same ids in the same order.
        EXPECT_TRUE(confirm.SlotSatisfied(1));
        EXPECT_EQ(confirm.PaidEquipmentIds(), pieces);
    }
    /// What followed an exchange's answer.
    struct ExchangeSeen {
        // Set when a creation reveal was seen at any time during the wait for the result popup.
        bool creationBeforeResult = false;
        // Set when a card reveal was seen between the OK of the result popup and the return to the
        // list.
        bool characterReveal = false;
    };
    /// The offer's row, its confirmation (with the pieces for slot 1), one "exchange/start", the reveals
    /// and the result popup tapped through, back on the rebuilt list.
    ExchangeSeen Exchange(int32_t offerId, const std::vector<int32_t>& pieces = {}) {
        // Both flags start as false and stay so on an early return. The failed EXPECT has been
        // recorded by then, so a caller's EXPECT_FALSE that still holds does not hide it.
        ExchangeSeen seen;
        ExchangeListItem* row = OfferRow(offerId);
        EXPECT_NE(row, nullptr) << "offer " << offerId << " is listed";
        if (!row) return seen;
        TapOn(*row->NodeGroup().ExchangeButton);
        ExchangeConfirm* confirm = nullptr;
        EXPECT_TRUE(StepUntil([&] { return (confirm = ShownConfirm()) != nullptr; })) << "the confirmation";
        if (!confirm) return seen;
        app->Step(10);
        // The pieces come before ClearRequests, so the count below starts at the press that sends
        // the exchange.
        if (!pieces.empty()) PayWithPieces(*confirm, pieces);
        ClearRequests();
        EXPECT_TRUE(confirm->NodeGroup().ExchangeButton && confirm->NodeGroup().ExchangeButton->Interactable());
        TapOn(confirm->NodeGroup().ExchangeButton->GetObject());
        engine::Runtime& runtime = app->Runtime();
        bool creation = false;
        ReceiveResultSimple* result = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            // This wait also acts. While a creation reveal is up, its skip is tapped as soon as a
            // tap would reach it; an offer without a reveal goes straight to the result. The flag
            // is remembered because the reveal may be gone by the time the result appears.
            if (AlchemyCreation* reveal = runtime.FindObjectOfType<AlchemyCreation>()) {
                creation = true;
                if (engine::Object* skip = reveal->GetObject().FindDescendant("Ref_Skip"); skip && skip->ActiveInHierarchy() &&
                                                                                         Touchable(*skip))
                    TapOn(*skip);
            }
            result = ShownPopup<ReceiveResultSimple>();
            return result && !result->IsRunningAppearEnumeartor();
        })) << "the result popup";
        seen.creationBeforeResult = creation;
        // One press must send one request: none would mean the result came from elsewhere, and two
        // would mean paying twice.
        const auto paths = Paths(Requests());
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "exchange/start"), 1) << "offer " << offerId;
        if (!result) return seen;
        app->Step(10);
        TapOn(result->NodeGroup().OkButton->GetObject());
        // A bonus character new to the roster is revealed next; taps carry its card to the end.
        EXPECT_TRUE(StepUntil([&] {
            if (const GachaDirector* card = runtime.FindObjectOfType<GachaDirector>()) {
                seen.characterReveal = true;
                if (const engine::Object* button = card->GetObject().Find("Button"); button && Touchable(*button)) TapOn(*button);
            }
            // Card, result popup and confirmation must all be gone and the list ready. The list is
            // asked for without rows, since the exchange may have used up its last offer.
            return !runtime.FindObjectOfType<GachaDirector>() && !runtime.FindObjectOfType<ReceiveResultSimple>() &&
                   ShownList(false) != nullptr;
        })) << "back on the list after offer " << offerId << "; popups:" << PopupNames();
        app->Step(10);
        return seen;
    }
    // Accepts an empty list as well, and waits until the list object is gone so that the screen
    // below can be tapped.
    void CloseList() {
        ExchangeList* list = ShownList(false);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->NodeGroup().CloseButton);
        ASSERT_NO_FATAL_FAILURE(TapOn(*list->NodeGroup().CloseButton));
        ASSERT_TRUE(StepUntil([] { return ExchangeList::Find() == nullptr; }));
        app->Step(10);
    }
    /// Home, the footer's shop button, the shop's exchange entry, the quest shop's list.
    void OpenQuestShop(bool badged) {
        // The one flag is checked at three places on the way, the footer, the shop's exchange
        // entry and the quest shop's own entry, because a badge on the innermost entry has to lead
        // the player in from home.
        MainMenu* menu = ShownMenu();
        ASSERT_NE(menu, nullptr);
        app->Step(15);
        EXPECT_EQ(Badged(menu->Footer()->NodeGroup().ShopButtonBadgePosition), badged) << "the footer's shop button";
        ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().ShopButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::Shop));
        Shop* shop = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (shop = Shown<Shop>()) != nullptr; }));
        app->Step(10);
        EXPECT_EQ(Badged(shop->NodeGroup().ExchangeButtonBadgePosition), badged) << "the shop's exchange entry";
        ASSERT_NO_FATAL_FAILURE(TapOn(*shop->NodeGroup().ExchangeButton));
        ASSERT_TRUE(ReachScene(Scene::ExchangeTop));
        ExchangeTopListItem* entry = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (entry = ShopEntry(QuestShop)) != nullptr; })) << "the quest shop";
        app->Step(10);
        EXPECT_EQ(Badged(entry->NodeGroup().BadgePosition), badged) << "the quest shop's entry";
        // Cleared just before the entry is tapped, so the single "exchange/list" counted below
        // belongs to opening this shop.
        ClearRequests();
        ASSERT_NO_FATAL_FAILURE(TapOn(entry->GetObject()));
        ASSERT_TRUE(StepUntil([&] { return ShownList() != nullptr; })) << "the quest shop's recipe list";
        const auto paths = Paths(Requests());
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "exchange/list"), 1);
        EXPECT_FALSE(ServerNotices::ExchangeShouldPutBadge(QuestShop)) << "opened, the shop's badge goes";
    }
    /// The offers' counts as "offer: day/month/total", from the server's records or the client's.
    static std::map<std::string, std::string> ServerCounts(const nlohmann::json& user) {
        // Offers never exchanged are left out, so that only those with a total appear. A record
        // with daily 0, monthly 3 and total 3 under id 305 becomes "offer 305" with "0/3/3".
        std::map<std::string, std::string> counts;
        const nlohmann::json records = user.value("ExchangeCounts", nlohmann::json::object());
        for (const auto& [id, kept] : records.items())
            if (kept.value("total", 0) > 0)
                counts["offer " + id] = std::to_string(kept.value("daily", 0)) + "/" + std::to_string(kept.value("monthly", 0)) +
                                        "/" + std::to_string(kept.value("total", 0));
        return counts;
    }
    // Starts the client again and goes through the title to home, against the same server. Views
    // and popups found before belong to the earlier run and have to be looked up again.
    void Restart() {
        ASSERT_NO_FATAL_FAILURE(StartClient());
        Title* title = ReachTitle();
        ASSERT_NE(title, nullptr);
        ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
        ReachHome();
    }
};

// Everything is checked twice: the client's records against the server's after the last change,
// then the restarted client's records against that same snapshot. The second comparison shows that
// the state comes back from the server and was not merely kept in the running client.
TEST_F(GrowthRoadTest, TheVeteransCharacterGrowsPastARankRowAndAwakensAndTenPiecesCombineAsTheServerHoldsAfterARestart) {
    // The player is chosen before the first start, because the login is what brings the possession
    // to the client.
    Control("/control/player", {{"player", "veteran"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = ShownMenu();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().EnhancementButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    ASSERT_NO_FATAL_FAILURE(EnhanceCharacter());
    ASSERT_NO_FATAL_FAILURE(AwakenCharacter());
    ASSERT_NO_FATAL_FAILURE(BaseSelectHome());
    // Taken at home before the combine, so these expectations concern the enhancement and the
    // awakening alone. at() throws if an entry is missing, which ends the test as a failure.
    auto grown = MirrorHolding();
    EXPECT_EQ(grown.at("chara 1"), "10001/40/2") << "at its cap, awakened once";
    EXPECT_EQ(grown.count("piece 7"), 0u) << "the material is spent";
    EXPECT_EQ(grown.at("item 7"), "1");

    ASSERT_NO_FATAL_FAILURE(CombineTen());
    const auto combined = ServerHolding(ServerData());
    EXPECT_EQ(combined, MirrorHolding());
    EXPECT_EQ(combined.at("piece 22"), "30003/1") << "the first piece chosen survives, combined";
    // The loop stops before the last piece, which survives; the nine others must have left the
    // server's list.
    for (int32_t id = FirstNewPiece; id < LastNewPiece; ++id) EXPECT_EQ(combined.count("piece " + std::to_string(id)), 0u) << id;

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(MirrorHolding(), combined) << "the restarted client holds what the server holds";
    StopClient();
}

// The road leads through the quest shop first, then home and to the alchemy shop, and ends with a
// restart that opens the quest shop again without badges. Quantities are compared with a snapshot
// taken before the first exchange, so the test does not depend on what the veteran starts with.
TEST_F(GrowthRoadTest, TheVeteranExchangesInTheQuestAndAlchemyShopsAndFindsPossessionCountsAndBadgesAsTheServerHoldsAfterARestart) {
    // The shops' offers are dated for mid-March 2027.
    const auto day = std::chrono::sys_days(std::chrono::year(2027) / 3 / 15) + std::chrono::hours(12);
    // The server is given the distance from the real time in seconds, negative once the real date
    // is past the target. It is set before the login so that the login already sees the offers as
    // open.
    Control("/control/clock",
            {{"offsetSeconds", std::chrono::duration_cast<std::chrono::seconds>(day - std::chrono::system_clock::now()).count()}});
    Control("/control/player", {{"player", "veteran"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    EXPECT_TRUE(ServerNotices::ExchangeShouldPutBadge(QuestShop)) << "the login badges both shops";
    EXPECT_TRUE(ServerNotices::AlchemyGenerationShouldPutBadge());
    const auto before = MirrorHolding();

    ASSERT_NO_FATAL_FAILURE(OpenQuestShop(true));
    const ExchangeSeen glint = Exchange(GlintOffer);
    EXPECT_FALSE(glint.creationBeforeResult);
    EXPECT_FALSE(glint.characterReveal);
    const ExchangeSeen swords = Exchange(TwoPieceOffer, PaidSwords);
    EXPECT_FALSE(swords.characterReveal);
    const ExchangeSeen bonus = Exchange(BonusOffer);
    EXPECT_TRUE(bonus.characterReveal) << "the bonus character is new to the veteran";
    EXPECT_FALSE(bonus.creationBeforeResult);
    ASSERT_NO_FATAL_FAILURE(CloseList());
    ASSERT_NO_FATAL_FAILURE(TapOn(Shown<ExchangeTop>()->NodeGroup().BackButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::Shop));
    auto held = MirrorHolding();
    // The values are held as text and have to be converted for the sum. Two payments of 500 and
    // 300 are expected: a holding of 5000 would have to read 4200 afterwards.
    EXPECT_EQ(held.at("item 3"), std::to_string(std::stoi(before.at("item 3")) - 500 - 300)) << "glint paid once each";
    EXPECT_EQ(held.at("item 5"), std::to_string(std::stoi(before.at("item 5")) + 1)) << "one potion";
    for (const int32_t sword : PaidSwords) EXPECT_EQ(held.count("piece " + std::to_string(sword)), 0u) << "sword " << sword << " paid";
    // The id of the new piece is not known in advance, so pieces of this kind and combine count
    // are counted before and after, and there must be one more.
    EXPECT_EQ(std::count_if(held.begin(), held.end(), [](const auto& entry) { return entry.second == "30005/0"; }),
              std::count_if(before.begin(), before.end(), [](const auto& entry) { return entry.second == "30005/0"; }) + 1)
        << "the new boots";
    // The slash belongs to the prefix: it closes the character's master id, so that a longer id
    // beginning with the same digits does not match.
    EXPECT_TRUE(std::any_of(held.begin(), held.end(), [](const auto& entry) { return entry.second.starts_with("10009/"); }))
        << "the bonus character joined";

    // The alchemy top's generate entry: the creation reveal before the result.
    ASSERT_TRUE(StepUntil([&] { return Shown<Shop>() != nullptr; }));
    app->Step(10);
    app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(ReachScene(Scene::MyPage)) << "the back key leads home from the shop";
    AlchemyTop* top = OpenAlchemyTop(true);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Badged(top->NodeGroup().AlchemyGenerateButtonBadgePosition)) << "the alchemy shop's new offer";
    ASSERT_NO_FATAL_FAILURE(TapOn(top->NodeGroup().AlchemyGenerateButton->GetObject()));
    // The tap on the generate entry needs no wait of its own, because Exchange begins by waiting
    // for the recipe list to be ready.
    const ExchangeSeen creation = Exchange(AlchemyOffer);
    EXPECT_TRUE(creation.creationBeforeResult);
    EXPECT_FALSE(creation.characterReveal);
    ASSERT_NO_FATAL_FAILURE(CloseList());
    // The list lies over the alchemy top, so the pointer from before is still used here. The badge
    // is awaited and not read at once, as it may take some frames to be refreshed.
    EXPECT_TRUE(StepUntil([&] { return !Badged(top->NodeGroup().AlchemyGenerateButtonBadgePosition); })) << "the badge goes";

    // Possession and counts are taken from one answer, so both describe the same moment on the
    // server.
    const nlohmann::json user = ServerUser();
    const auto exchanged = ServerHolding(user.value("UserData", nlohmann::json::object()));
    EXPECT_EQ(exchanged, MirrorHolding());
    const auto counts = ServerCounts(user);
    // Each exchanged once, beside the counts the fixtures give the offers at their limits.
    EXPECT_EQ(counts, (std::map<std::string, std::string>{{"offer 101", "1/1/1"}, {"offer 301", "1/1/1"}, {"offer 303", "1/1/1"},
                                                          {"offer 304", "1/1/1"}, {"offer 305", "0/3/3"}, {"offer 306", "0/0/1"},
                                                          {"offer 309", "1/1/1"}}));

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(MirrorHolding(), exchanged) << "the restarted client holds what the server holds";
    EXPECT_FALSE(ServerNotices::ExchangeShouldPutBadge(QuestShop)) << "the server knows both lists were opened";
    EXPECT_FALSE(ServerNotices::AlchemyGenerationShouldPutBadge());
    // Walks the same way as before, now expecting no badge at any of the three places, and leaves
    // the list open, which the loop below reads directly.
    ASSERT_NO_FATAL_FAILURE(OpenQuestShop(false));
    std::map<std::string, std::string> listed;
    // Formatted like ServerCounts, with untouched offers left out in the same way, so the two sets
    // of counts can be read side by side.
    for (const auto& offer : ExchangeList::Find()->ExchangeRewards())
        if (offer->exchange_cnt_total > 0)
            listed["offer " + std::to_string(offer->id)] = std::to_string(offer->exchange_cnt_day) + "/" +
                                                           std::to_string(offer->exchange_cnt_month) + "/" +
                                                           std::to_string(offer->exchange_cnt_total);
    // Fewer offers than in the server's counts: 101 belongs to the alchemy shop and so does not
    // appear here, and 306 is not in this list either.
    EXPECT_EQ(listed, (std::map<std::string, std::string>{{"offer 301", "1/1/1"}, {"offer 303", "1/1/1"}, {"offer 304", "1/1/1"},
                                                          {"offer 305", "0/3/3"}}))
        << "the counts the server holds; the bonus offer, used up, is not listed";
    StopClient();
}

}  // namespace
