#pragma once
// The login's answers to the folders below it: the title's start of the login, whether the
// download step has been passed, the master versions listed at login and the download popup's
// opening tutorial, which the tutorial steps answer.

#include "content/AssetDownloadFlow.h"
#include "content/download/OpeningTutorial.h"
#include "net/request/ListedMasterVersions.h"
#include "shell/scenes/LoginProcedure.h"

class LoginRegistration final : public LoginProcedure,
                                public AssetDownloadFlow,
                                public ListedMasterVersions,
                                public OpeningTutorial {
public:
    void Register();
    void Unregister();

    void Start() override;
    bool PassedAssetDownloadFlow() const override;
    int64_t GetVersionSum() const override;
    bool IsPlayTutorial() const override;
    void PlayTutorial() override;
};
