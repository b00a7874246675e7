#pragma once
// One content file: a row of the master table "resource.csv".

#include "content/ResourceEnums.h"

#include <cstdint>
#include <string>
#include <utility>

class MasterResource {
public:
    MasterResource(int32_t id, int32_t os, ResourceEnums type, std::string name, std::string hash, int32_t size,
                   int32_t version, std::string uri)
        : id_(id), os_(os), type_(type), name_(std::move(name)), hash_(std::move(hash)), size_(size),
          version_(version), uri_(std::move(uri)) {}

    int32_t Id() const { return id_; }
    /// The platform the file is built for.
    int32_t Os() const { return os_; }
    ResourceEnums Type() const { return type_; }
    /// File name within the area, as the content loaders ask for it ("bgm001.acb.bytes").
    const std::string& Name() const { return name_; }
    /// The file's name in the cache folder.
    const std::string& Hash() const { return hash_; }
    /// File length in bytes.
    int32_t Size() const { return size_; }
    int32_t Version() const { return version_; }
    /// Host and path of the download folder, without scheme.
    const std::string& Uri() const { return uri_; }

    bool operator==(const MasterResource&) const = default;

private:
    int32_t id_;
    int32_t os_;
    ResourceEnums type_;
    std::string name_;
    std::string hash_;
    int32_t size_;
    int32_t version_;
    std::string uri_;
};
