#pragma once
// The profile's close, follow, edit, title and team buttons with its back key, and the two edit
// popups' decide and cancel buttons with their back keys.

#include "shell/InputListener.h"

class Profile_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class ProfileNameChange_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class ProfileCommentEdit_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
