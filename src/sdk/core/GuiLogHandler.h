#pragma once
// Keeps the most recent log reports for an on-screen log: a three-finger tap shows or hides it, one
// finger scrolls it. The reports arrive on any thread; the touch handling runs on the main thread.

#include "engine/Component.h"
#include "engine/Math.h"
#include "sdk/core/ILoggerHandler.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessera {

class LoggerReport;

class GuiLogHandler final : public engine::Component {
public:
    static constexpr int32_t DefaultLogSize = 1000;
    static constexpr const char* ObjectName = "GuiLogHandler";

    GuiLogHandler();
    ~GuiLogHandler() override;

    /// The one handler, on a persistent object made on first use (main thread, with a runtime).
    static GuiLogHandler& Instance();

    /// Registers with the logger once, in a development build or when told to ignore the build.
    void StartLog(bool ignoreBuildConfiguration);
    /// Drops the oldest reports at once while more than size are held; size is zero or more.
    void SetLogSize(int32_t size);
    void Show() { isDisplay_ = true; }
    void Hide() { isDisplay_ = false; }
    bool IsDisplay() const { return isDisplay_; }
    engine::Vector2 ScrollPosition() const { return scrollPosition_; }

    void HandleLog(const LoggerReport& report);
    /// The held reports, newest first, as the screen lists them.
    std::vector<LoggerReport> Reports() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    class Sink;

    std::shared_ptr<Sink> sink_;
    bool isDisplay_ = false;
    bool logHasBeenStarted_ = false;
    engine::Vector2 scrollPosition_{0, 0};
};

}  // namespace Tessera
