/*
 * Keeps one encrypted battle record on disk and finds it again through two stored values, its name
 * and its plaintext length. Save turns the record into JSON, names the file by the digest of that
 * text, encrypts and writes it, and then updates the store. Load goes the opposite way and
 * compares the digest of the decrypted text with the name before the JSON is parsed. Every
 * operation on the current file starts from the stored name, so the moment at which that key
 * changes decides which file Exists and the others mean.
 */
#include "state/session/BattleBackupFile.h"

#include "engine/FileBytes.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/session/BattleRecordJson.h"
#include "state/session/TemporaryBattleData.h"
#include "ui/extensions/ArrayExtentions.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Sizes set by the cipher: AES-256 takes a 32-byte key, and CBC an IV of one 16-byte block.
constexpr std::size_t KeyLength = 32;
constexpr std::size_t IvLength = 16;
constexpr std::size_t BlockLength = 16;

std::string DigestHex(const std::string& bytes) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return ArrayExtentions::ToHexString(digest);
}

// A SHA-256 digest has 32 bytes, so a name has 64 hex characters. An empty name fails, and so does
// one with a slash or dots, so a stored value that is no digest is not used as a path by the
// callers that check it.
bool IsDigestName(const std::string& name) {
    return name.size() == 2 * SHA256_DIGEST_LENGTH &&
           std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string CurrentName() { return PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey()); }

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A fresh transform per call under the configured key and IV. The messages never carry them.
engine::Result<std::string> RunCipher(const std::string& input, bool encrypt) {
    const std::string& key = GameConfig::BattleBackupFileAesKey();
    const std::string& iv = GameConfig::BattleBackupFileAesIv();
    // OpenSSL reads 32 and 16 bytes through the bare pointers below without knowing the strings'
    // lengths; a shorter string would be read past its end.
    if (key.size() != KeyLength || iv.size() != IvLength)
        return engine::Fail("Battle Backup File: the configured key or IV has the wrong length");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1)
        return engine::Fail("Battle Backup File: the cipher cannot be set up");
    // Padding adds 1 to 16 bytes, so the output may need one block more than the input: 32 bytes
    // of plaintext become 48 bytes of ciphertext.
    std::string output(input.size() + BlockLength, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return engine::Fail(encrypt ? "Battle Backup File: the cipher failed"
                                    : "Battle Backup File Decrypt Failed: the file is not a padded cipher text");
    // Cuts the spare room off. The final call wrote its last bytes directly after those of the
    // update, so the two counts add up to the length.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::filesystem::path BattleBackupFile::PathOf(const std::string& name) {
    return std::filesystem::path(GameConfig::GameCachePath()) / name;
}

engine::Result<void> BattleBackupFile::Save(const TemporaryBattleData& data) {
    const std::string previous = CurrentName();
    const std::string plain = BattleRecordJson::Write(data);
    // The digest is taken from the plaintext, so an unchanged record gives the same name and can
    // be recognised without decrypting the old file.
    const std::string name = DigestHex(plain);
    // Unchanged content is written again when its file has gone, so that a resume still finds it.
    if (name == previous && Exists()) return {};

    auto encrypted = Encrypt(plain);
    if (!encrypted) return engine::Fail(encrypted.Error());
    if (auto written = engine::WriteFileAtomically(PathOf(name), *encrypted); !written)
        return engine::Fail("Battle Backup File: cannot write " + written.Error());
    // Exists still asks about the previous file here, because the name key is changed only further
    // down.
    if (previous != name && Exists()) {
        std::error_code error;
        // remove also returns false when there was nothing to delete; only a set error code is a
        // failure.
        if (!std::filesystem::remove(PathOf(previous), error) && error)
            return engine::Fail("Battle Backup File: cannot delete the previous file " + previous);
    }
    PlayerCaches::SetString(GameConfig::BattleBackupFileNameKey(), name);
    // The length of the plaintext, not of the file: Load passes it to Decrypt, which sizes its
    // result by it.
    PlayerCaches::SetInt(GameConfig::BattleBackupFileSizeKey(), static_cast<int32_t>(plain.size()));
    if (!PlayerCaches::Save()) return engine::Fail("Battle Backup File: the store cannot be saved");
    return {};
}

engine::Result<TemporaryBattleData> BattleBackupFile::Load() {
    const std::string name = CurrentName();
    // A stored name that is no digest is reported as a file not found, without a path being built
    // from it.
    const auto bytes = IsDigestName(name) ? engine::ReadFileBytes(PathOf(name)) : std::nullopt;
    if (!bytes) return engine::Fail("Battle Backup File Not Found: " + name);
    auto plain = Decrypt(*bytes, PlayerCaches::GetInt(GameConfig::BattleBackupFileSizeKey()));
    if (!plain) return engine::Fail(plain.Error());
    const std::string actual = DigestHex(*plain);
    if (actual != name)
        return engine::Fail("Battle Backup File Hash Not Match\nregistered hash: " + name + "\nactual hash: " + actual);
    return BattleRecordJson::Read(*plain);
}

engine::Result<void> BattleBackupFile::Delete() {
    const std::string name = CurrentName();
    if (Exists()) {
        std::error_code error;
        // When the file cannot be removed, both keys stay, so the backup can still be found and a
        // later Delete can try again.
        if (!std::filesystem::remove(PathOf(name), error) && error)
            return engine::Fail("Battle Backup File: cannot delete " + name);
    }
    PlayerCaches::DeleteKey(GameConfig::BattleBackupFileNameKey());
    PlayerCaches::DeleteKey(GameConfig::BattleBackupFileSizeKey());
    if (!PlayerCaches::Save()) return engine::Fail("Battle Backup File: the store cannot be saved");
    return {};
}

bool BattleBackupFile::Exists() {
    const std::string name = CurrentName();
    std::error_code error;
    // The overload with an error code makes a failed file query count as not existing instead of
    // throwing.
    return IsDigestName(name) && std::filesystem::is_regular_file(PathOf(name), error);
}

std::chrono::sys_time<std::chrono::microseconds> BattleBackupFile::GetCreationTimeUtc() {
    using namespace std::chrono;
    const sys_time<microseconds> missing = sys_days(year(1601) / January / 1);
    const std::string name = CurrentName();
    struct statx status {};
    if (!IsDigestName(name) ||
        ::statx(AT_FDCWD, PathOf(name).c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0)
        return missing;
    // File systems without a birth time give the last write instead.
    const statx_timestamp& stamp = (status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_mtime;
    // Nanoseconds are cut to whole microseconds, not rounded: 1999 ns become 1 µs.
    return sys_time<microseconds>(seconds(stamp.tv_sec) + duration_cast<microseconds>(nanoseconds(stamp.tv_nsec)));
}

engine::Result<std::string> BattleBackupFile::Encrypt(const std::string& plainData) { return RunCipher(plainData, true); }

engine::Result<std::string> BattleBackupFile::Decrypt(const std::string& encryptedData, int32_t plainDataSize) {
    // Padding makes a ciphertext longer than its plaintext, so a larger stored size cannot be
    // right. 100 bytes encrypt to 112: a stored size of 100 passes, 113 is refused. The sign is
    // tested first because the cast would turn a negative size into a huge one.
    if (plainDataSize < 0 || static_cast<std::size_t>(plainDataSize) > encryptedData.size())
        return engine::Fail("Battle Backup File Size Not Match\nregistered size: " + std::to_string(plainDataSize) +
                            "\nfile size: " + std::to_string(encryptedData.size()));
    auto plain = RunCipher(encryptedData, false);
    if (!plain) return plain;
    // A stored size that differs from the real length cuts the plaintext or leaves zero bytes after it;
    // the digest check then rejects it.
    plain->resize(static_cast<std::size_t>(plainDataSize), '\0');
    return plain;
}
