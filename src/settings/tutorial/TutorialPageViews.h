#pragma once
// The body and the title of one page of a function description, each a view of its own template in
// the description's pack ("Download/Tutorial/Pack_tu00003", page "Page01").

#include "shell/ViewBase.h"

#include <string>

class TutorialContent final : public ViewBase {
public:
    static constexpr const char* AssetName = "/Base.prefab";
    /// nullptr (logged) when the pack lacks the page's body.
    static TutorialContent* Create(const std::string& packName, const std::string& pageName);
};

class TutorialTitle final : public ViewBase {
public:
    static constexpr const char* AssetName = "/Title.prefab";
    /// nullptr (logged) when the pack lacks the page's title.
    static TutorialTitle* Create(const std::string& packName, const std::string& pageName);
};

/// "Download/Tutorial/" and the pack name.
std::string TutorialPackBundlePath(const std::string& packName);
