#pragma once
// One master table as the server's master list gives it.

#include <cstdint>
#include <string>
#include <utility>

class MasterMetadata {
public:
    MasterMetadata(int32_t id, std::string name, std::string hash, int32_t size, int32_t version, std::string uri)
        : id_(id), name_(std::move(name)), hash_(std::move(hash)), size_(size), version_(version), uri_(std::move(uri)) {}

    int32_t Id() const { return id_; }
    /// Table name without extension ("chara").
    const std::string& Name() const { return name_; }
    /// Lowercase hex content hash: the archive's file name in the cache folder.
    const std::string& Hash() const { return hash_; }
    int32_t Size() const { return size_; }
    int32_t Version() const { return version_; }
    /// Host and path of the download folder, without scheme.
    const std::string& Uri() const { return uri_; }

    bool operator==(const MasterMetadata&) const = default;

private:
    int32_t id_;
    std::string name_;
    std::string hash_;
    int32_t size_;
    int32_t version_;
    std::string uri_;
};
