/*
 * Packs CSV tables into encrypted zip archives named by content hash, with an index that lists
 * them. PackMasterTables drives the run: it reads the tables in sorted order, passes them through
 * PackMasterTable, writes the results, then removes stale archives and writes index.json.
 * PackMasterTable checks a table and takes its hash before ZipArchiveBytes compresses and encrypts
 * it. The zip is built in memory with libzip, whose ownership rules decide the order of the calls
 * there.
 */
#include "pack/MasterPacker.h"

#include "content/TableCsvReader.h"
#include "engine/FileBytes.h"
#include "sdk/accounts/Hmac.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>

namespace pack {

namespace {

// Accepts exactly 64 lower-case hex digits. The cleanup in PackMasterTables deletes by this test,
// so loosening it would put other files in the output folder at risk.
bool IsArchiveName(const std::string& name) {
    return name.size() == 64 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

// The entries must stay unchanged during the call, because libzip reads their bytes as late as
// zip_close.
engine::Result<std::string> ZipArchiveBytes(const std::vector<ZipEntry>& entries, const std::string& password) {
    if (entries.empty()) return engine::Fail("master archive: an archive needs an entry");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!zip) {
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        // zip_open_from_source takes over the buffer only when it succeeds, so after a failure it
        // is still ours to free.
        if (buffer) zip_source_free(buffer);
        return engine::Fail("master archive: cannot be made (" + text + ")");
    }
    zip_error_fini(&error);
    // The buffer outlives the archive: zip_close writes into it.
    zip_source_keep(buffer);
    // Releases the extra reference on every return path; the archive drops its own reference when
    // it is closed or discarded.
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, &zip_source_free);
    const auto failWith = [&](const std::string& what) {
        // The message is built before zip_discard, which frees the archive that owns the error
        // text.
        const std::string message = "master archive: " + what + " (" + zip_strerror(zip) + ")";
        zip_discard(zip);
        return engine::Fail(message);
    };
    for (const ZipEntry& entry : entries) {
        // The source reads the caller's bytes until zip_close has written them.
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        if (!source) return failWith("cannot add " + entry.name);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A failed zip_file_add leaves the source with the caller; after a success the archive
            // owns it and it must not be freed here.
            zip_source_free(source);
            return failWith("cannot add " + entry.name);
        }
        if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_encryption(zip, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password.c_str()) != 0)
            return failWith("cannot encrypt " + entry.name);
    }
    // A failed zip_close leaves the archive open, so failWith may still read its error and discard
    // it. After a success the handle is gone, and the errors below no longer use failWith.
    if (zip_close(zip) != 0) return failWith("cannot be written");

    std::string bytes;
    if (zip_source_open(buffer) != 0) return engine::Fail("master archive: the written archive cannot be read");
    // Seeking to the end and asking for the position gives the size to read. A failed seek or a
    // short read leaves bytes empty, so the source is closed in one place and the check below
    // reports the failure.
    if (zip_source_seek(buffer, 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(buffer);
        if (size > 0 && zip_source_seek(buffer, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<std::size_t>(size));
            if (zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size)) != size) bytes.clear();
        }
    }
    zip_source_close(buffer);
    if (bytes.empty()) return engine::Fail("master archive: the written archive cannot be read");
    return bytes;
}

engine::Result<void> WriteZipArchive(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries,
                                     const std::string& password) {
    auto bytes = ZipArchiveBytes(entries, password);
    if (!bytes) return engine::Fail(archive.string() + ": " + bytes.Error());
    return engine::WriteFileAtomically(archive, *bytes);
}

engine::Result<PackedTable> PackMasterTable(const std::string& fileName, std::string csv, const std::string& password) {
    if (auto header = TableCsvReader::Load(fileName, csv); !header) return engine::Fail(header.Error());
    // The hash is taken from the file name and CSV, not from the archive, whose bytes change on
    // each run with the random AES salt. It must come before the CSV is moved into the entry
    // below.
    const auto hash = TableCsvReader::ContentHash(fileName, csv);
    // The size starts as 0 and is set once the archive's bytes exist.
    PackedTable table{{std::string(TableCsvReader::TableName(fileName)), Tessera::Hmac::ToHex(hash), 0}, {}};
    auto bytes = ZipArchiveBytes({{fileName, std::move(csv)}}, password);
    if (!bytes) return engine::Fail("master table " + fileName + ": " + bytes.Error());
    table.bytes = std::move(*bytes);
    table.archive.size = table.bytes.size();
    return table;
}

engine::Result<std::vector<MasterArchive>> PackMasterTables(const std::filesystem::path& sourceFolder,
                                                           const std::filesystem::path& outputFolder,
                                                           const std::string& password) {
    std::error_code ec;
    std::vector<std::filesystem::path> tables;
    // Only the folder itself is listed, not its subfolders, and the extension must be exactly
    // ".csv".
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder, ec))
        if (file.is_regular_file() && file.path().extension() == ".csv") tables.push_back(file.path());
    if (ec) return engine::Fail("master tables: cannot list " + sourceFolder.string() + ": " + ec.message());
    std::sort(tables.begin(), tables.end());
    std::filesystem::create_directories(outputFolder, ec);
    if (ec) return engine::Fail("master tables: cannot create " + outputFolder.string() + ": " + ec.message());

    std::vector<MasterArchive> packed;
    for (const std::filesystem::path& table : tables) {
        auto bytes = engine::ReadFileBytes(table);
        if (!bytes) return engine::Fail("master table " + table.string() + ": cannot be read");
        auto made = PackMasterTable(table.filename().string(), std::move(*bytes), password);
        if (!made) return engine::Fail(made.Error());
        // The hash alone is the file name, without an extension.
        if (auto written = engine::WriteFileAtomically(outputFolder / made->archive.hash, made->bytes); !written)
            return engine::Fail(written.Error());
        // Only the description is kept, so the archive bytes are freed before the next table is
        // read.
        packed.push_back(std::move(made->archive));
    }

    std::set<std::string> current;
    nlohmann::json index = nlohmann::json::array();
    for (const MasterArchive& archive : packed) {
        current.insert(archive.hash);
        index.push_back({{"name", archive.name}, {"hash", archive.hash}, {"size", archive.size}});
    }
    for (const auto& file : std::filesystem::directory_iterator(outputFolder, ec)) {
        const std::string name = file.path().filename().string();
        // Removes archives of earlier runs: hash-named files that this run did not produce. Other
        // names, such as index.json, stay. With no tables in the source, all hash-named files go
        // and the index becomes an empty array.
        if (IsArchiveName(name) && !current.contains(name)) std::filesystem::remove(file.path(), ec);
    }
    std::ofstream out(outputFolder / "index.json", std::ios::binary | std::ios::trunc);
    out << index.dump(2) << "\n";
    if (!out) return engine::Fail("master tables: cannot write " + (outputFolder / "index.json").string());
    return packed;
}

}  // namespace pack
