#pragma once
// One row of "shop_gem.csv": an entry of the gem shop, where it is listed and when it is offered.

#include "net/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterShopGem {
public:
    /// start_at and end_at are taken as they stand: a text that is no date-time (the empty text and a
    /// quoted date included) gives the zero date-time instead of failing.
    MasterShopGem(int32_t id, std::string name, std::string image_path, int32_t shop_type, int32_t display_order,
                  int32_t display_type, std::string link, const std::string& start_at, const std::string& end_at);
    /// The current row of "shop_gem.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterShopGem> FromRow(const TableCsvReader& reader);

    /// The shop id that products, contents, sales and packs name in their shop_id.
    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& image_path() const { return image_path_; }
    int32_t shop_type() const { return shop_type_; }
    int32_t display_order() const { return display_order_; }
    int32_t display_type() const { return display_type_; }
    const std::string& link() const { return link_; }
    const DateTime& start_at() const { return start_at_; }
    const DateTime& end_at() const { return end_at_; }

    /// start_at <= now < end_at on the application clock: an entry whose end did not parse is never offered.
    bool IsOffered(const DateTime& now) const;

private:
    int32_t id_;
    std::string name_;
    std::string image_path_;
    int32_t shop_type_;
    int32_t display_order_;
    int32_t display_type_;
    std::string link_;
    DateTime start_at_;
    DateTime end_at_;
};
