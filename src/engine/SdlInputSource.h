#pragma once
// The input source of a real run: SDL events. Without a touch device the left mouse button also
// drives finger 0, so that a desktop plays like a phone.

#include "engine/InputSource.h"

#include <memory>

namespace engine {

class Runtime;

/// Also keeps the runtime's screen size with the window, asks the runtime to quit when the window
/// closes, and reports minimising (or the app going to the background) as an application pause.
class SdlInputSource final : public InputSource {
public:
    explicit SdlInputSource(Runtime& runtime);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Poll(std::vector<InputEvent>& events) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
