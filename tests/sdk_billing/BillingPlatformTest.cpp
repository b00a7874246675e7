/*
 * Checks which back-end the factory gives for each platform value, and that the Android one alone
 * starts the native plug-in's setup. Each case installs a fake plug-in and captures the engine log
 * before Initialize runs the factory, since the setup call and the log line are expected as soon
 * as Initialize returns.
 */
#include "sdk/billing/BillingPlatform.h"

#include "BillingFixture.h"
#include "engine/Log.h"
#include "platform/FakeNative.h"
#include "sdk/billing/BillingAndroid.h"
#include "sdk/billing/BillingEditor.h"
#include "sdk/billing/BillingIos.h"
#include "sdk/billing/BillingService.h"
#include "sdk/core/NativeBridge.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sdk_billing_test::BillingFixture;
using sdk_billing_test::BillingService;
using Tessera::Billing::AbstractBilling;
using Tessera::Billing::BillingPlatform;

struct PlatformCase {
    const char* what;
    friend void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.what; }
    BillingPlatform platform;
    // Tells by dynamic_cast whether the service holds the expected back-end class.
    std::function<bool(AbstractBilling*)> made;
    bool logsInit;
};

class BillingPlatformBackEnds : public BillingFixture, public testing::WithParamInterface<PlatformCase> {
protected:
    void SetUp() override {
        BillingFixture::SetUp();
        Tessera::NativeBridge::Install(&plugin);
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { engineLog.emplace_back(line); });
    }
    // The service object goes first, because destroying it disposes the back-end, which should
    // still find the plug-in and the log sink in place. The sink captures this, so it has to be
    // removed before the test object dies.
    void TearDown() override {
        runtime.runtime.DestroyImmediate(BillingService::Instance().GetObject());
        engine::SetLogSink(nullptr);
        Tessera::NativeBridge::Install(nullptr);
        BillingFixture::TearDown();
    }

    // Built on the message hub of the fixture's runtime; as a base class member, that runtime is
    // constructed earlier and destroyed later than the plug-in.
    platform::FakeNative plugin{runtime.runtime.Messages()};
    std::vector<std::string> engineLog;
};

TEST_P(BillingPlatformBackEnds, AreMadeByTheFactoryOfTheirPlatform) {
    BillingService::SetBillingFactory(Tessera::Billing::PlatformBillingFactory(GetParam().platform));
    BillingService& service = Initialize();
    EXPECT_TRUE(GetParam().made(service.Billing().get()));
    // Compares whole lines, so added text such as a prefix would make the search miss.
    const bool logged = std::find(engineLog.begin(), engineLog.end(), "BillingAndroid Init") != engineLog.end();
    EXPECT_EQ(logged, GetParam().logsInit);
    // The count is exact: a second setup call fails the Android cases, and a single one fails the
    // others.
    EXPECT_EQ(plugin.Calls("startSetup"), GetParam().logsInit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, BillingPlatformBackEnds,
    testing::Values(
        PlatformCase{"iPhone", BillingPlatform::IPhonePlayer,
                     [](AbstractBilling* b) { return dynamic_cast<Tessera::Billing::BillingIos*>(b) != nullptr; }, false},
        PlatformCase{"Android", BillingPlatform::Android,
                     [](AbstractBilling* b) { return dynamic_cast<Tessera::Billing::BillingAndroid*>(b) != nullptr; },
                     true},
        PlatformCase{"other", BillingPlatform::Other,
                     [](AbstractBilling* b) { return dynamic_cast<Tessera::Billing::BillingEditor*>(b) != nullptr; },
                     false},
        // The client is the Android flavour: its own platform makes the Android back-end.
        PlatformCase{"ThisClient", Tessera::Billing::CurrentBillingPlatform(),
                     [](AbstractBilling* b) { return dynamic_cast<Tessera::Billing::BillingAndroid*>(b) != nullptr; },
                     true}),
    testing_support::NameFromWhat());

}  // namespace
