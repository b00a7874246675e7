#pragma once
// Input of the download popup: the arrow buttons turn the tip pages.

#include "shell/InputListener.h"

class AssetDownload_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
