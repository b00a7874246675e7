#pragma once
// Master archives packed from CSV texts into the cache folder, each recorded in the download
// bookkeeping as after the login's download.

#include "content/DownloadedFile.h"
#include "content/SaveMasterMetadata.h"
#include "content/TableCsvReader.h"
#include "engine/FileBytes.h"
#include "pack/MasterPacker.h"
#include "state/GameConfig.h"
#include "ui/extensions/ArrayExtentions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

/// The settings (for the archive password) and the cache folder are the caller's.
class MasterArchiveInstaller {
public:
    /// Packs the CSV text as the table's archive and records it, replacing an earlier one.
    void Install(const std::string& fileName, const std::string& csv) {
        const auto hash = ArrayExtentions::ToHexString(TableCsvReader::ContentHash(fileName, csv));
        const auto path = DownloadedFile::PathOf(hash);
        // Packing derives the archive's key and compresses the text: a test process packs each text once
        // for a password and copies that archive after (its salt repeats, which no reader can tell).
        auto& archive = PackedArchives()[{hash, GameConfig::ZipPassword()}];
        if (archive.empty()) {
            auto bytes = pack::ZipArchiveBytes({{fileName, csv}}, GameConfig::ZipPassword());
            ASSERT_TRUE(bytes.Ok()) << bytes.Error();
            archive = std::move(*bytes);
        }
        const auto written = engine::WriteFileAtomically(path, archive);
        ASSERT_TRUE(written.Ok()) << written.Error();
        const auto size = static_cast<int32_t>(std::filesystem::file_size(path));
        ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(
            MasterMetadata(nextId_++, std::string(TableCsvReader::TableName(fileName)), hash, size, 1, "127.0.0.1/m")));
    }

    /// Every table of the sample master set, with the texts of overrides in place of theirs.
    void InstallSampleSet(const std::map<std::string, std::string>& overrides = {}) {
        for (const auto& file : std::filesystem::directory_iterator(CONTENT_SAMPLE_MASTER)) {
            if (file.path().extension() != ".csv") continue;
            const std::string name = file.path().filename().string();
            const auto replaced = overrides.find(name);
            Install(name, replaced != overrides.end() ? replaced->second : SampleText(name));
        }
        for (const auto& [name, text] : overrides)
            if (!std::filesystem::exists(std::filesystem::path(CONTENT_SAMPLE_MASTER) / name)) Install(name, text);
    }

    static std::string SampleText(const std::string& fileName) {
        std::ifstream in(std::filesystem::path(CONTENT_SAMPLE_MASTER) / fileName, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    /// The archives packed so far, by content hash and password.
    static std::map<std::pair<std::string, std::string>, std::string>& PackedArchives() {
        static std::map<std::pair<std::string, std::string>, std::string> archives;
        return archives;
    }

    int32_t nextId_ = 1;
};
