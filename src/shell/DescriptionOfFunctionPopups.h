#pragma once
// The paged popup of a one-time function description, which the tutorial scene's popups own. Until
// they register themselves at start-up, no popup shows and the end action runs at once.

#include "shell/TutorialSteps.h"
#include "state/SeamRegistration.h"

#include <functional>

class DescriptionOfFunctionPopups {
public:
    virtual ~DescriptionOfFunctionPopups() = default;
    /// Creates and shows the popup of the description; endAction (may be empty) runs once it has gone.
    virtual void Open(DescriptionOfFunctionType /*id*/, std::function<void()> endAction) {
        if (endAction) endAction();
    }
};

/// nullptr restores the default; the popups must outlive their registration.
inline void SetDescriptionOfFunctionPopups(DescriptionOfFunctionPopups* popups) {
    SeamRegistration<DescriptionOfFunctionPopups>::Set(popups);
}
inline DescriptionOfFunctionPopups& GetDescriptionOfFunctionPopups() {
    return SeamRegistration<DescriptionOfFunctionPopups>::Get();
}
