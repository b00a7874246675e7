// Scene switches with parameters kept across the switch.

#include "sdk/storage/SceneTransitionSupport.h"

#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/ConcurrentMemory.h"
#include "sdk/storage/ISceneTransitionSupport.h"
#include "sdk/storage/Memory.h"
#include "sdk/storage/SceneCache.h"
#include "sdk/storage/SceneHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tessera;
using Support = SceneTransitionSupport;

class DoneLoad final : public SceneLoadHandle {
public:
    bool IsDone() const override { return true; }
};

/// Scenes by build index; a load replaces the active scene as the engine does.
class FakeSceneHost final : public SceneHost {
public:
    std::string ActiveSceneName() const override { return scenes_[active_]; }
    int32_t ActiveSceneBuildIndex() const override { return active_; }
    void LoadScene(const std::string& sceneName) override {
        for (int32_t index = 0; index < static_cast<int32_t>(scenes_.size()); ++index)
            if (scenes_[index] == sceneName) active_ = index;
        loads.push_back(sceneName);
        SceneCache::OnSceneChanged();
    }
    std::shared_ptr<SceneLoadHandle> LoadSceneAsync(const std::string& sceneName) override {
        LoadScene(sceneName);
        return handle;
    }

    std::vector<std::string> loads;
    std::shared_ptr<SceneLoadHandle> handle = std::make_shared<DoneLoad>();

private:
    std::vector<std::string> scenes_{"Boot", "A", "B"};
    int32_t active_ = 1;
};

class SceneTransitionSupportTest : public testing::Test, public ISceneTransitionSupport {
protected:
    void SetUp() override {
        ApplicationCache::Reset();
        SceneHost::Install(&host);
    }
    void TearDown() override {
        SceneHost::Install(nullptr);
        ApplicationCache::Reset();
    }
    FakeSceneHost host;
};

TEST_F(SceneTransitionSupportTest, ThePreviousSceneComesFromTheParameters) {
    const auto parameter = std::make_shared<Memory>();
    Support::ChangeScene(this, "B", parameter);
    EXPECT_EQ(host.loads, std::vector<std::string>{"B"});
    EXPECT_EQ(Support::GetPrevSceneName(this), "A");
    EXPECT_EQ(Support::GetPrevScene(this), 1);
    const auto held = Support::GetSceneParameter(this, "");
    EXPECT_EQ(held, parameter);
    EXPECT_EQ(held->Get<std::string>(Support::PrevSceneNameKey), "A");
    EXPECT_EQ(held->Get<int32_t>(Support::PrevSceneKey), 1);
}

TEST_F(SceneTransitionSupportTest, WithoutASwitchThePreviousSceneIsTheActiveOne) {
    EXPECT_EQ(Support::GetPrevSceneName(nullptr), "A");
    EXPECT_EQ(Support::GetPrevScene(nullptr), 1);
}

TEST_F(SceneTransitionSupportTest, ANullParameterRestampsTheHeldStoreAndKeepsItsEntries) {
    const auto parameter = std::make_shared<Memory>();
    parameter->Set<int32_t>("level", 3);
    Support::StoreSceneParameter(this, "Boot", parameter);
    Support::ChangeScene(this, "B", nullptr);
    Support::ChangeScene(this, "Boot", nullptr);
    EXPECT_EQ(Support::GetSceneParameter(this, ""), parameter);
    EXPECT_EQ(parameter->Get<int32_t>("level"), 3);
    EXPECT_EQ(Support::GetPrevSceneName(this), "B");
    EXPECT_EQ(Support::GetPrevScene(this), 2);
}

TEST_F(SceneTransitionSupportTest, ABlankSceneNameFailsAfterStampingAndLoadsNothing) {
    const auto parameter = std::make_shared<Memory>();
    try {
        Support::ChangeScene(this, "   ", parameter);
        FAIL() << "no failure";
    } catch (const std::invalid_argument& failure) {
        EXPECT_STREQ(failure.what(), "scene name is not valid");
    }
    EXPECT_TRUE(host.loads.empty());
    EXPECT_EQ(parameter->Get<std::string>(Support::PrevSceneNameKey), "A");
    EXPECT_THROW(Support::StoreSceneParameter(this, "", parameter), std::invalid_argument);
    EXPECT_THROW(Support::GetSceneParameter(this, " \t"), std::invalid_argument);
}

TEST_F(SceneTransitionSupportTest, DeletingGivesANewEmptyStoreThatIsNotKept) {
    const auto parameter = std::make_shared<Memory>();
    Support::StoreSceneParameter(this, "B", parameter);
    Support::DeleteSceneParameter(this, "B");
    const auto fresh = Support::GetSceneParameter(this, "B");
    EXPECT_NE(fresh, parameter);
    EXPECT_FALSE(fresh->ContainsKey(Support::PrevSceneKey));
    EXPECT_NE(Support::GetSceneParameter(this, "B"), fresh);
}

TEST_F(SceneTransitionSupportTest, TheTypedReadFailsForAStoreOfAnotherClass) {
    EXPECT_THROW(Support::GetSceneParameter<ConcurrentMemory>(this, "B"), InvalidCastException);
    Support::StoreSceneParameter(this, "B", std::make_shared<ConcurrentMemory>());
    EXPECT_NE(Support::GetSceneParameter<ConcurrentMemory>(this, "B"), nullptr);
}

TEST_F(SceneTransitionSupportTest, TheAsynchronousSwitchStoresAndReturnsTheEnginesHandle) {
    EXPECT_EQ(Support::ChangeSceneAsync(this, "B", nullptr), host.handle);
    EXPECT_EQ(Support::GetPrevSceneName(this), "A");
}

TEST_F(SceneTransitionSupportTest, WithoutAnActiveSceneNameTheActiveSceneIsNoKey) {
    SceneHost::Install(nullptr);
    EXPECT_THROW(Support::GetSceneParameter(this, ""), std::invalid_argument);
    EXPECT_THROW(Support::GetPrevSceneName(this), std::invalid_argument);
}

}  // namespace
