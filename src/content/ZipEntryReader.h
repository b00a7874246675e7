#pragma once
// The single entry of a password-protected ZIP archive, extracted into memory.

#include "content/EntryBytes.h"
#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class TaskPool;
}

class ZipEntryReader {
public:
    /// Largest entry extracted, in bytes; master tables are a few megabytes at most.
    static constexpr std::uint64_t MaxEntrySize = std::uint64_t{256} << 20;

    /// The bytes of the archive's only entry, decrypted with the password (an unencrypted entry is
    /// read as it is). The file is opened read-only and never changed. Fails when the archive is
    /// missing or damaged, holds no entry or more than one, or the password is wrong; messages
    /// never contain the password. With a pool, an AES entry is decrypted on its threads too.
    static engine::Result<std::string> ExtractSingleEntryFromFile(const std::filesystem::path& archive,
                                                                  const std::string& password,
                                                                  engine::TaskPool* pool = nullptr);
    /// The same without a copy into a string: a large deflated AES entry is inflated into a buffer
    /// that is not cleared first.
    static engine::Result<EntryBytes> ExtractSingleEntryBytesFromFile(const std::filesystem::path& archive,
                                                                      const std::string& password,
                                                                      engine::TaskPool* pool = nullptr);
    /// The same for archive bytes in memory.
    static engine::Result<std::string> ExtractSingleEntryFromMemory(std::string_view archive,
                                                                    const std::string& password);
};
