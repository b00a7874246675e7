#pragma once
// The data link's answer to the login's automatic link: DataLinkManager::AutoLink.

#include "shell/scenes/DataLinkAutoLink.h"

class DataLinkAutoLinkAnswer final : public DataLinkAutoLink {
public:
    void AutoLink(std::function<void()> completion) override;
};
