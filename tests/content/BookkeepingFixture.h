#pragma once
// A fresh cache folder and empty bookkeeping for each test, with the log lines it wrote.

#include "content/DownloadedFile.h"
#include "content/SaveMasterMetadata.h"
#include "content/SaveResourceMetadata.h"
#include "engine/Log.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

struct BookkeepingFixture : testing::Test {
    void SetUp() override {
        GameConfig::Reset();
        PlayerCaches::Reset();
        SaveMasterMetadata::Reset();
        SaveResourceMetadata::Clear();
        GameConfig::SetPersistentDataPath(folder.Path().string());
        std::filesystem::create_directories(folder.Path() / "data");
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    }
    void TearDown() override {
        engine::SetLogSink({});
        SaveMasterMetadata::Reset();
        SaveResourceMetadata::Clear();
        PlayerCaches::Reset();
        GameConfig::Reset();
    }

    /// Reads the store back from its file, as the next start of the client does.
    static void Restart() {
        PlayerCaches::Reset();
        PlayerCaches::Load();
    }
    static void WriteCacheFile(const std::string& hash, const std::string& bytes) {
        std::ofstream(DownloadedFile::PathOf(hash), std::ios::binary) << bytes;
    }
    /// Leaves a cache file that opens as a regular file and fails every read, as a damaged disk does.
    static void MakeCacheFileUnreadable(const std::string& hash) {
        std::filesystem::remove(DownloadedFile::PathOf(hash));
        std::filesystem::create_symlink("/proc/self/mem", DownloadedFile::PathOf(hash));
    }
    static bool CacheFileExists(const std::string& hash) {
        return std::filesystem::exists(DownloadedFile::PathOf(hash));
    }
    /// A valid hash made of one repeated digit.
    static std::string HashOf(char digit) { return std::string(64, digit); }

    TempFolder folder;
    std::string logged;
};
