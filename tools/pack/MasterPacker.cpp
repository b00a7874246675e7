#include "pack/MasterPacker.h"

#include "content/TableCsvReader.h"
#include "engine/FileBytes.h"
#include "sdk/accounts/Hmac.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

namespace pack {

namespace {

bool IsArchiveName(const std::string& name) {
    return name.size() == 64 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

engine::Result<void> WriteZipArchive(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries,
                                     const std::string& password) {
    const std::string where = "master archive " + archive.string();
    if (entries.empty()) return engine::Fail(where + ": an archive needs an entry");
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return engine::Fail(where + ": cannot be created (" + text + ")");
    }
    const auto failWith = [&](const std::string& what) {
        const std::string message = where + ": " + what + " (" + zip_strerror(zip) + ")";
        zip_discard(zip);
        return engine::Fail(message);
    };
    for (const ZipEntry& entry : entries) {
        // The source reads the caller's bytes until zip_close has written them.
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        if (!source) return failWith("cannot add " + entry.name);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return failWith("cannot add " + entry.name);
        }
        if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_encryption(zip, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password.c_str()) != 0)
            return failWith("cannot encrypt " + entry.name);
    }
    // libzip writes a temporary file beside the archive and renames it on success.
    if (zip_close(zip) != 0) return failWith("cannot be written");
    return {};
}

engine::Result<std::vector<MasterArchive>> PackMasterTables(const std::filesystem::path& sourceFolder,
                                                           const std::filesystem::path& outputFolder,
                                                           const std::string& password) {
    std::error_code ec;
    std::vector<std::filesystem::path> tables;
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder, ec))
        if (file.is_regular_file() && file.path().extension() == ".csv") tables.push_back(file.path());
    if (ec) return engine::Fail("master tables: cannot list " + sourceFolder.string() + ": " + ec.message());
    std::sort(tables.begin(), tables.end());
    std::filesystem::create_directories(outputFolder, ec);
    if (ec) return engine::Fail("master tables: cannot create " + outputFolder.string() + ": " + ec.message());

    std::vector<MasterArchive> packed;
    for (const std::filesystem::path& table : tables) {
        const std::string fileName = table.filename().string();
        auto bytes = engine::ReadFileBytes(table);
        if (!bytes) return engine::Fail("master table " + table.string() + ": cannot be read");
        auto header = TableCsvReader::Load(fileName, *bytes);
        if (!header) return engine::Fail(header.Error());
        const auto hash = TableCsvReader::ContentHash(fileName, *bytes);
        MasterArchive archive{std::string(TableCsvReader::TableName(fileName)), Tessera::Hmac::ToHex(hash), 0};
        const std::filesystem::path path = outputFolder / archive.hash;
        if (auto written = WriteZipArchive(path, {{fileName, std::move(*bytes)}}, password); !written)
            return engine::Fail(written.Error());
        archive.size = std::filesystem::file_size(path, ec);
        packed.push_back(std::move(archive));
    }

    std::set<std::string> current;
    nlohmann::json index = nlohmann::json::array();
    for (const MasterArchive& archive : packed) {
        current.insert(archive.hash);
        index.push_back({{"name", archive.name}, {"hash", archive.hash}, {"size", archive.size}});
    }
    for (const auto& file : std::filesystem::directory_iterator(outputFolder, ec)) {
        const std::string name = file.path().filename().string();
        if (IsArchiveName(name) && !current.contains(name)) std::filesystem::remove(file.path(), ec);
    }
    std::ofstream out(outputFolder / "index.json", std::ios::binary | std::ios::trunc);
    out << index.dump(2) << "\n";
    if (!out) return engine::Fail("master tables: cannot write " + (outputFolder / "index.json").string());
    return packed;
}

}  // namespace pack
