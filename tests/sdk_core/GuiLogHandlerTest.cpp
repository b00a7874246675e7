/*
 * Drives the single GuiLogHandler instance by direct calls, through the Logger and by simulated
 * touches, then reads back its reports, display flag and scroll position. Touches are queued on
 * the pointer source and take effect as the runtime steps through frames.
 */
#include "sdk/core/GuiLogHandler.h"

#include "LogRecorder.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Tessera::GuiLogHandler;
using Tessera::LoggerReport;
using Tessera::LogLevel;

struct GuiLogHandlerTest : sdk_core_test::RecordedLog {
    testing_support::TestRuntime runtime;
    testing_support::PointerScript pointer{runtime};
    GuiLogHandler& handler = GuiLogHandler::Instance();

    std::vector<std::string> Held() const {
        std::vector<std::string> messages;
        for (const auto& report : handler.Reports()) messages.push_back(report.Message());
        return messages;
    }
    /// Three fingers down, then the third one lifted.
    void ThreeFingerTap() {
        auto& source = pointer.Source();
        source.Press({10, 10}, 0);
        source.Press({20, 10}, 1);
        source.Press({30, 10}, 2);
        // This step gives the runtime a frame with all three fingers down before the third is
        // lifted.
        runtime.Step();
        source.Release(2);
        runtime.Step();
        // The other two fingers go up as well, so the next gesture starts with no touch held.
        source.Release(1);
        source.Release(0);
        runtime.Step();
    }
};

TEST_F(GuiLogHandlerTest, KeepsTheNewestReportsNewestFirst) {
    handler.SetLogSize(3);
    for (int i = 1; i <= 5; ++i) handler.HandleLog(LoggerReport(LogLevel::Info, "Gui", std::to_string(i)));
    EXPECT_EQ(Held(), (std::vector<std::string>{"5", "4", "3"}));
    // Lowering the size also trims what is already held: 5, 4, 3 becomes 5.
    handler.SetLogSize(1);
    EXPECT_EQ(Held(), std::vector<std::string>{"5"});
}

TEST_F(GuiLogHandlerTest, StartLogRegistersOnceAndReceivesLoggedMessages) {
    handler.StartLog(true);
    handler.StartLog(true);
    Tessera::Logger::Get("Gui")->Warn("shown");
    EXPECT_EQ(Held(), std::vector<std::string>{"shown"});
}

TEST_F(GuiLogHandlerTest, AThreeFingerTapTogglesTheDisplayAndOneFingerScrolls) {
    EXPECT_FALSE(handler.IsDisplay());
    ThreeFingerTap();
    EXPECT_TRUE(handler.IsDisplay());
    // The drag moves x by -40 and y by +30, while the scroll position ends at +40 and +30, so the
    // horizontal axis runs against the finger.
    pointer.Drag({100, 100}, {60, 130}, 2);
    EXPECT_FLOAT_EQ(handler.ScrollPosition().x, 40);
    EXPECT_FLOAT_EQ(handler.ScrollPosition().y, 30);
    ThreeFingerTap();
    EXPECT_FALSE(handler.IsDisplay());
}

}  // namespace
