#pragma once
// The function descriptions' popups as the client opens them: a TutorialPopup of the description,
// whose end action runs once it has gone.

#include "shell/DescriptionOfFunctionPopups.h"

class TutorialDescriptionPopups final : public DescriptionOfFunctionPopups {
public:
    /// Without the popup's template (logged) the end action runs at once.
    void Open(DescriptionOfFunctionType id, std::function<void()> endAction) override;
};
