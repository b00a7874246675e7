/*
 * Checks when a JniAttachSection attaches its thread to the Java VM and when it detaches it, by
 * counting calls on a fake native layer installed in NativeBridge. Sections are nested on a
 * worker, opened on the main thread, disposed twice, and closed on a thread that did not open
 * them.
 */
#include "sdk/core/JniAttachSection.h"

#include "LogRecorder.h"
#include "platform/FakeNative.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/storage/InvalidOperationException.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using Tessera::JniAttachSection;

struct JniAttachSectionTest : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        Tessera::MainThreadDispatcher::Reset();
        // Runs on the test's own thread, the one these tests treat as the main thread.
        Tessera::MainThreadDispatcher::Initialize();
        Tessera::NativeBridge::Install(&native);
    }
    void TearDown() override {
        // The bridge was given the address of a fixture member, so it is cleared before that
        // member is destroyed.
        Tessera::NativeBridge::Install(nullptr);
        Tessera::MainThreadDispatcher::Reset();
        RecordedLog::TearDown();
    }
    int Attached() const { return native.Calls("AttachCurrentThread"); }
    int Detached() const { return native.Calls("DetachCurrentThread"); }

    testing_support::TestRuntime runtime;
    // Must stay below runtime: members are built in declaration order, and this initialiser reads
    // from it.
    platform::FakeNative native{runtime.runtime.Messages()};
};

TEST_F(JniAttachSectionTest, NestedSectionsOnAWorkerAttachOnceAndDetachOnce) {
    // A call count cannot be -1, so these start values reveal a worker that never reached the
    // assignments.
    int attachedInside = -1, detachedInside = -1;
    std::thread worker([&] {
        JniAttachSection outer;
        {
            JniAttachSection inner;
            JniAttachSection innermost;
        }
        // Read while outer is still open: closing the two inner sections must not have detached
        // the thread.
        attachedInside = Attached();
        detachedInside = Detached();
    });
    worker.join();
    EXPECT_EQ(attachedInside, 1);
    EXPECT_EQ(detachedInside, 0);
    EXPECT_EQ(Attached(), 1);
    EXPECT_EQ(Detached(), 1);
}

TEST_F(JniAttachSectionTest, ASectionOnTheMainThreadNeitherAttachesNorCounts) {
    {
        JniAttachSection section;
    }
    EXPECT_EQ(Attached(), 0);
    EXPECT_EQ(Detached(), 0);
}

TEST_F(JniAttachSectionTest, DisposingTwiceReleasesOnce) {
    std::thread worker([] {
        JniAttachSection outer;
        JniAttachSection inner;
        // inner is disposed twice by hand and destroyed afterwards, yet the totals match those of
        // a plain nested pair.
        inner.Dispose();
        inner.Dispose();
    });
    worker.join();
    EXPECT_EQ(Attached(), 1);
    EXPECT_EQ(Detached(), 1);
}

TEST_F(JniAttachSectionTest, ReleasingOnAThreadWithoutAnOpenSectionThrows) {
    auto section = std::make_unique<JniAttachSection*>(nullptr);
    // Allocated with new so that the section outlives its thread; a local would be closed here, on
    // the thread that opened it.
    std::thread opener([&] { *section = new JniAttachSection(); });
    opener.join();
    std::string message;
    std::thread closer([&] {
        try {
            (*section)->Dispose();
        } catch (const Tessera::InvalidOperationException& e) {
            message = e.what();
        }
    });
    closer.join();
    delete *section;
    EXPECT_EQ(message, "WTF?");
}

}  // namespace
