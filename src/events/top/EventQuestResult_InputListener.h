#pragma once
// The event quest result popups' input: their OK buttons ("se_cmn_ok"); neither has a back-key action.

#include "shell/InputListener.h"

class EventQuestResult_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class EventQuestResultExpire_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
