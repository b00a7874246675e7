#include "scenario/actions/CharaNameTableControl.h"

#include "content/AssetBundleCache.h"
#include "engine/Log.h"

bool CharaNameTableControl::LoadTable() {
    if (AssetBundleCache::GetTextAsset(TablePath)) return true;
    engine::Log(engine::LogLevel::Warning, std::string("speaker table: no ") + TablePath);
    return false;
}
