#pragma once
// The link, unlink and recover buttons of a data link row; the row has no back key of its own.

#include "shell/InputListener.h"

class DataLinkServiceStatus_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
