#pragma once
// The cell conversions of master rows beyond the reader's typed getters.

#include "net/DateTime.h"

#include <stdexcept>
#include <string>
#include <string_view>

class MasterCells {
public:
    /// A cell that a row record refuses; the table load adds the file and row to the message.
    struct InvalidValue : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Every carriage return removed, then every "<br>" replaced by one line feed.
    static std::string MultiLineText(std::string text);
    /// Every double quote removed, then a date-time as the server writes it: year, month and day
    /// joined by "-" or "/", then " " or "T" and hours, minutes and optional seconds, or the date
    /// alone. Throws InvalidValue for anything else, the empty text included.
    static DateTime StrictDateTime(std::string_view text);
    /// The text unchanged in the forms of StrictDateTime; anything else, a quoted date and the empty
    /// text included, gives the zero date-time. The date cells of every table that never fails on
    /// them (shop, banners, appeal icons) read through it.
    static DateTime LenientDateTime(std::string_view text);
};
