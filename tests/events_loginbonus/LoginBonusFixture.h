/*
 * Builds a clean scene for each test and takes it down again. The game's settings, caches, master
 * metadata and save data are static, so they are reset both before and after a test. Persistent
 * data goes to a temporary folder, and the boards get a "SceneManager" node stretched over the
 * main canvas to stand under. Log lines gather in one string that tests search for what happened.
 */
#pragma once
// The login-bonus tests' scene: the view test's base scene with a "SceneManager" over the main canvas,
// the login-bonus components registered, a fresh cache folder for master archives and the log lines.

#include "MasterArchiveInstaller.h"
#include "content/SaveMasterMetadata.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "events/loginbonus/LoginBonusComponents.h"
#include "shell/ViewTestSupport.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "support/TempFolder.h"
#include "ui/SceneCanvases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class LoginBonusFixture : public shell_testing::ViewTest, public MasterArchiveInstaller {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // A skip in the base set-up only leaves that function, so each derived SetUp has to check
        // for itself.
        if (IsSkipped()) return;
        GameConfig::Reset();
        PlayerCaches::Reset();
        SaveMasterMetadata::Reset();
        SaveData::Reset();
        ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS).Ok());
        GameConfig::SetPersistentDataPath(folder.Path().string());
        std::filesystem::create_directories(folder.Path() / "data");
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
        RegisterLoginBonusComponents(test.runtime.Registry());
        engine::Object& sceneManager = SceneCanvases::MainCanvas()->CreateChild("SceneManager");
        sceneManager.AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
    }
    void TearDown() override {
        // The sink writes into a member of this fixture, so it must be gone before the fixture is.
        engine::SetLogSink({});
        SaveData::Reset();
        SaveMasterMetadata::Reset();
        PlayerCaches::Reset();
        GameConfig::Reset();
        ViewTest::TearDown();
    }

    TempFolder folder;
    std::string logged;
};
