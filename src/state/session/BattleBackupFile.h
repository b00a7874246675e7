#pragma once
// The one enciphered copy of the running battle's record in the cache folder, from which a battle
// interrupted by the end of the process is resumed at the next login.

#include "engine/Result.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

struct TemporaryBattleData;

/// Main thread only. The file is named by the lowercase hex SHA-256 of its plaintext (the record's
/// JSON); the store's keys GameConfig::BattleBackupFileNameKey and BattleBackupFileSizeKey hold that
/// name and the plaintext length. The cipher is AES-256-CBC with PKCS#7 padding under the configured
/// key and IV; the file holds the ciphertext alone.
class BattleBackupFile {
public:
    /// Writes the backup unless the same content is stored and its file is still there. The new file is
    /// written whole (temporary file, flush, rename) before the previous one goes; then the keys are set
    /// and the store is saved.
    static engine::Result<void> Save(const TemporaryBattleData& data);
    /// The record read back. Fails without touching file or keys for a missing file, a file that
    /// cannot be deciphered, a digest that differs from the name ("Battle Backup File Hash Not Match…")
    /// and JSON that is not a record.
    static engine::Result<TemporaryBattleData> Load();
    /// Removes the file when there is one, then both keys, and saves the store.
    static engine::Result<void> Delete();
    /// The name key holds a name and that file exists.
    static bool Exists();
    /// When the current file was made; for a missing file, 1601-01-01 00:00 UTC.
    static std::chrono::sys_time<std::chrono::microseconds> GetCreationTimeUtc();

    static engine::Result<std::string> Encrypt(const std::string& plainData);
    /// The plaintext, exactly plainDataSize bytes long: cut, or filled with zero bytes. plainDataSize
    /// must lie between 0 and the ciphertext's length.
    static engine::Result<std::string> Decrypt(const std::string& encryptedData, int32_t plainDataSize);

    static std::filesystem::path PathOf(const std::string& name);
};
