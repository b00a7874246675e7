/*
 * Checks how SingletonComponent registers one live component per type, turns away a second and
 * finds a replacement when the registered one dies. The Manager type counts its set-ups, and the
 * tests step a runtime so that deferred destruction takes effect before they look.
 */
#include "engine/SingletonComponent.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class Manager final : public SingletonComponent<Manager> {
public:
    int setUps = 0;

protected:
    void SetUpInstance() override { ++setUps; }
};

struct SingletonComponentTest : testing::Test {
    testing_support::TestRuntime test;
};

TEST_F(SingletonComponentTest, InstanceIsNoneUntilOneExistsAndNeverCreatesOne) {
    // Instance is reached without a runtime, so this relies on no Manager being left alive by an
    // earlier test.
    EXPECT_EQ(Manager::Instance(), nullptr);
    test.Step();
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager& manager = test.Create("Manager").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &manager);
    EXPECT_EQ(manager.setUps, 1);
}

TEST_F(SingletonComponentTest, TheSecondOneDestroysItsOwnObjectAndSkipsItsSetUp) {
    Manager& first = test.Create("First").AddComponent<Manager>();
    engine::Object& secondObject = test.Create("Second");
    // Held as a Ref because the object is gone after the step, when a plain reference could not be
    // asked whether it was destroyed.
    engine::Ref<Manager> second = &secondObject.AddComponent<Manager>();
    EXPECT_EQ(second->setUps, 0);
    test.Step();
    EXPECT_TRUE(second.Destroyed());
    EXPECT_EQ(test.runtime.Find("Second"), nullptr);
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST_F(SingletonComponentTest, DestroyingTheRegisteredOneLetsInstanceFindAnotherLiveOne) {
    engine::Object& firstObject = test.Create("First");
    firstObject.AddComponent<Manager>();
    Manager* later = nullptr;
    {
        // Inside a creation batch the new one exists before its set-up has run.
        engine::Runtime::CreationBatch batch(test.runtime);
        later = &test.Create("Later").AddComponent<Manager>();
        test.runtime.DestroyImmediate(firstObject);
        EXPECT_EQ(Manager::Instance(), later);
    }
    test.Step();
    EXPECT_EQ(test.runtime.Find("Later"), &later->GetObject());
    EXPECT_EQ(Manager::Instance(), later);
    // Being found early through Instance must neither skip the set-up nor run it twice.
    EXPECT_EQ(later->setUps, 1);
}

TEST_F(SingletonComponentTest, DestroyingTheOnlyOneClearsTheRegistration) {
    engine::Object& object = test.Create("Manager");
    object.AddComponent<Manager>();
    test.runtime.Destroy(object);
    test.Step();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
