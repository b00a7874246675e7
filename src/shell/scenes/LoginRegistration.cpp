/*
 * Puts one object behind four seams and forwards each call to the login, the master data or the
 * tutorial steps. It keeps no state of its own, but the seams point at it from Register until
 * Unregister, so it has to live that long.
 */
#include "shell/scenes/LoginRegistration.h"

#include "content/MasterData.h"
#include "content/SaveMasterMetadata.h"
#include "shell/scenes/Login.h"
#include "shell/TutorialSteps.h"

void LoginRegistration::Register() {
    SetLoginProcedure(this);
    SetAssetDownloadFlow(this);
    SetListedMasterVersions(this);
    SetOpeningTutorial(this);
}

void LoginRegistration::Unregister() {
    // Each seam is compared first, so one that another object has taken over since Register keeps
    // its new owner.
    if (&GetLoginProcedure() == this) SetLoginProcedure(nullptr);
    if (&GetAssetDownloadFlow() == this) SetAssetDownloadFlow(nullptr);
    if (&GetListedMasterVersions() == this) SetListedMasterVersions(nullptr);
    if (&GetOpeningTutorial() == this) SetOpeningTutorial(nullptr);
}

void LoginRegistration::Start() { Login::Start(); }

bool LoginRegistration::PassedAssetDownloadFlow() const { return Login::PassedAssetDownloadFlow(); }

int64_t LoginRegistration::GetVersionSum() const { return SaveMasterMetadata::GetVersionSum(MasterData::metadataList()); }

bool LoginRegistration::IsPlayTutorial() const { return GetTutorialSteps().IsPlayTutorial(TutorialType::Opening); }

void LoginRegistration::PlayTutorial() { GetTutorialSteps().PlayTutorial(TutorialType::Opening, {}); }
