#pragma once
// A cache folder holding master archives with their bookkeeping, as after the login's download, and
// an empty master-data store.

#include "BookkeepingFixture.h"
#include "MasterArchiveInstaller.h"
#include "content/MasterData.h"
#include "state/SaveData.h"

#include <gtest/gtest.h>

struct MasterSetFixture : BookkeepingFixture, MasterArchiveInstaller {
    void SetUp() override {
        BookkeepingFixture::SetUp();
        const auto loaded = GameConfig::Load(CLIENT_DEV_SETTINGS);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        MasterData::Reset();
        SaveData::Reset();
    }
    void TearDown() override {
        MasterData::Reset();
        SaveData::Reset();
        BookkeepingFixture::TearDown();
    }
};
