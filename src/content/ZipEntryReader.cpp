/*
 * Extracts the only entry of a ZIP archive, from a file or from memory, as bytes or text. The
 * public methods open the archive and hand it to ExtractSingle, which checks the entry count and
 * the stated size and then picks one of two paths. Deflated AES entries are read raw and decoded
 * by ZipAesEntry; the others are decrypted and inflated by libzip while ReadAll reads them.
 * Failures travel back as messages that start with the archive's description.
 */
#include "content/ZipEntryReader.h"

#include "content/ZipAesEntry.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Discarding closes the archive without writing anything back, which suits archives that are only
// read.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;
using EntryFile = std::unique_ptr<zip_file_t, FileClose>;

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string before the fini call, since the text may belong to the error object.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Reads until zip_fread returns 0, doubling the buffer whenever it is full, and trims it to the
// bytes actually read. The result therefore does not depend on `expected` being right.
engine::Result<std::string> ReadAll(zip_file_t* file, const std::string& where, std::uint64_t expected) {
    // The stated size only sizes the first buffer, and only up to a bound: a damaged directory may
    // state anything. One byte more, so that the read that meets the end needs no growth.
    constexpr std::uint64_t FirstBuffer = std::uint64_t{16} << 20;
    // The minimum is taken before the 1 is added, so a huge stated size cannot overflow. For 100
    // expected bytes the buffer has 101: one read can fill 100, and the next still has room for a
    // byte and returns 0.
    std::string bytes(static_cast<std::size_t>(std::min(expected, FirstBuffer) + 1), '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            // A full buffer longer than MaxEntrySize proves that the entry exceeds the limit.
            // Growth is capped at one byte above it, so an entry of exactly MaxEntrySize bytes
            // still passes.
            if (bytes.size() > ZipEntryReader::MaxEntrySize)
                return engine::Fail(where + ": the entry is larger than " +
                                    std::to_string(ZipEntryReader::MaxEntrySize) + " bytes");
            const std::uint64_t grown = std::min<std::uint64_t>(bytes.size() * 2, ZipEntryReader::MaxEntrySize + 1);
            bytes.resize(static_cast<std::size_t>(grown));
        }
        const zip_int64_t read = zip_fread(file, bytes.data() + used, bytes.size() - used);
        // A wrong password that passes the header check shows up here, as a CRC or inflate error.
        if (read < 0)
            return engine::Fail(where + ": cannot extract the entry (" + zip_file_strerror(file) +
                                "): wrong password or damaged archive");
        if (read == 0) break;
        // A read may deliver fewer bytes than asked for, so the next one continues from here.
        used += static_cast<std::size_t>(read);
    }
    bytes.resize(used);
    return bytes;
}

engine::Result<EntryBytes> ExtractAes(zip_t* archive, const zip_stat_t& stat, const std::string& where,
                                      const std::string& password, engine::TaskPool* pool) {
    // With ZIP_FL_ENCRYPTED libzip hands over the stored bytes, neither decrypted nor inflated, so
    // no password is needed here; a wrong one is noticed in DecodeDeflated.
    EntryFile file{zip_fopen_index(archive, 0, ZIP_FL_ENCRYPTED)};
    if (!file) return engine::Fail(where + ": cannot open the entry (" + zip_strerror(archive) + ")");
    // The buffer is sized by the compressed size, as that is what is read. MaxEntrySize thus
    // limits the stored bytes here, while stat.size goes on to the decoder as the expected output
    // size.
    auto raw = ReadAll(file.get(), where, stat.comp_size);
    if (!raw) return engine::Fail(raw.Error());
    return ZipAesEntry::DecodeDeflated(std::move(*raw), stat.encryption_method, password, stat.size, where, pool);
}

engine::Result<EntryBytes> ExtractSingle(zip_t* archive, const std::string& where, const std::string& password,
                                         engine::TaskPool* pool) {
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    if (entries != 1)
        return engine::Fail(where + ": holds " + std::to_string(entries) + " entries, expected exactly one");
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, 0, 0, &stat) != 0)
        return engine::Fail(where + ": cannot read the entry (" + zip_strerror(archive) + ")");
    // libzip marks which fields it filled in. An unstated size becomes 0, which passes the check
    // below and makes ReadAll start with one byte and grow; the limit is then enforced while
    // reading.
    const std::uint64_t size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
    if (size > ZipEntryReader::MaxEntrySize)
        return engine::Fail(where + ": the entry is larger than " + std::to_string(ZipEntryReader::MaxEntrySize) +
                            " bytes");
    constexpr zip_uint64_t Known = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    // WinZip AES is decoded with OpenSSL: libzip's own AES runs a block at a time and made
    // decryption most of a table's load. Stored AES entries stay with libzip: its raw read of a
    // stored entry checks the CRC over the encrypted bytes and fails.
    if ((stat.valid & Known) == Known && stat.comp_method == ZIP_CM_DEFLATE)
        if (ZipAesEntry::IsAes(stat.encryption_method)) return ExtractAes(archive, stat, where, password, pool);
    // Also serves entries without encryption, for which libzip does not use the password.
    EntryFile file{zip_fopen_index_encrypted(archive, 0, 0, password.c_str())};
    if (!file) {
        // A failed open leaves its error on the archive, as there is no file handle to ask.
        const int code = zip_error_code_zip(zip_get_error(archive));
        if (code == ZIP_ER_WRONGPASSWD) return engine::Fail(where + ": wrong archive password");
        return engine::Fail(where + ": cannot open the entry (" + ErrorText(code) + ")");
    }
    auto bytes = ReadAll(file.get(), where, size);
    if (!bytes) return engine::Fail(bytes.Error());
    return EntryBytes(std::move(*bytes));
}

engine::Result<std::string> AsText(engine::Result<EntryBytes> bytes) {
    if (!bytes) return engine::Fail(bytes.Error());
    return std::move(*bytes).ToString();
}

}  // namespace

engine::Result<std::string> ZipEntryReader::ExtractSingleEntryFromFile(const std::filesystem::path& archive,
                                                                       const std::string& password,
                                                                       engine::TaskPool* pool) {
    return AsText(ExtractSingleEntryBytesFromFile(archive, password, pool));
}

engine::Result<EntryBytes> ZipEntryReader::ExtractSingleEntryBytesFromFile(const std::filesystem::path& archive,
                                                                          const std::string& password,
                                                                          engine::TaskPool* pool) {
    const std::string where = "archive " + archive.string();
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined is reported like
    // one that does not exist.
    if (!std::filesystem::is_regular_file(archive, ec)) return engine::Fail(where + ": no such file");
    int code = 0;
    Archive opened{zip_open(archive.c_str(), ZIP_RDONLY, &code)};
    if (!opened) return engine::Fail(where + ": not a readable ZIP archive (" + ErrorText(code) + ")");
    // The entry's handle is local to the inner functions, so it closes before `opened` discards
    // the archive it belongs to.
    return ExtractSingle(opened.get(), where, password, pool);
}

engine::Result<std::string> ZipEntryReader::ExtractSingleEntryFromMemory(std::string_view archive,
                                                                         const std::string& password) {
    const std::string where = "archive in memory";
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the bytes with the caller: libzip reads them in place, so they
    // must stay valid until this method returns. The returned text is a separate string.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return engine::Fail(where + ": cannot be read");
    }
    Archive opened{zip_open_from_source(source, ZIP_RDONLY, &error)};
    if (!opened) {
        // The archive takes over the source only when opening succeeds; after a failure it still
        // has to be freed here.
        zip_source_free(source);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return engine::Fail(where + ": not a readable ZIP archive (" + text + ")");
    }
    zip_error_fini(&error);
    // No pool is passed, so an AES entry is decoded on the calling thread alone.
    return AsText(ExtractSingle(opened.get(), where, password, nullptr));
}
