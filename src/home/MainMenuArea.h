#pragma once
// The base of the main menu's four area views: each plays the action script named after it, section
// "IN" on appear and "OUT" on disappear, and attaches its own input listener.

#include "shell/ViewBase.h"

#include <string>

class MainMenuArea : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_MainMenu";
    static constexpr const char* InTag = "IN";
    static constexpr const char* OutTag = "OUT";

    std::string InAnimationFileName() const override { return AnimationFileName(); }
    std::string InAnimationTag() const override { return InTag; }
    std::string OutAnimationFileName() const override { return AnimationFileName(); }
    std::string OutAnimationTag() const override { return OutTag; }

protected:
    /// The area's action script: its class name.
    virtual std::string AnimationFileName() const = 0;
};
