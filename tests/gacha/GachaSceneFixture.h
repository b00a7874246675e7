#pragma once
// The gacha scene after a whole login against the development server: the home and gacha views
// registered, the scene reached through the scene manager and the request log read back.

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaViews.h"
#include "home/HomeViews.h"
#include "home/MainMenuSceneOverlay.h"
#include "shell_scenes/LoginFixture.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace gacha_test {

class GachaSceneFixture : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeViews(runtime.runtime.Registry());
        RegisterGachaViews(runtime.runtime.Registry());
        overlay.Register();
    }
    void TearDown() override {
        pointer.reset();
        SetMainMenuOverlay(nullptr);
        LoginFixture::TearDown();
    }

    /// The treasure hunt's campaign the server answers; write before ReachHome.
    void ActiveTreasure(int32_t id) {
        std::ofstream(folder / "devserver/api/treasure/getActiveTreasure.json")
            << R"({"TreasureInfo": {"TreasureHuntID": )" << id
            << R"(, "Point": 0, "start_at": "2026-12-01 00:00:00", "end_at": "2027-01-31 00:00:00"}})";
    }
    void ReachHome() {
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(SceneList::Scene::MyPage); }));
    }
    /// Switches to the gacha and steps until its page is built and shown with its listener.
    void ReachGacha() {
        ClearRequests();
        manager->NextScene(SceneList::Scene::Gacha);
        ASSERT_TRUE(StepFrames([&] {
            return InScene(SceneList::Scene::Gacha) && Gacha::Instance() && Gacha::Instance()->GetInputListener();
        })) << Describe();
    }
    /// An active object of the scene by name or path.
    engine::Object* Find(const std::string& path) const { return runtime.runtime.Find(path); }
    /// An object below the scene's view by path, shown or not.
    static engine::Object* Node(const std::string& path) { return Gacha::Instance()->GetObject().Find(path); }
    static GachaBuyBottunGroup& Buttons() { return *GachaBuyBottunGroup::Instance(); }
    void PressBackKey() {
        if (!pointer) pointer = std::make_unique<testing_support::PointerScript>(runtime);
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    }
    int Count(const std::string& path) {
        const auto paths = RequestPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }

    MainMenuSceneOverlay overlay;
    std::unique_ptr<testing_support::PointerScript> pointer;
};

}  // namespace gacha_test
