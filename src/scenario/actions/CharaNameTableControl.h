#pragma once
// The speaker table of a scene: one row of presentation values per character resource, read from the
// scenario view's bundle at every scene start, disposed when the hub is reset for the next scene.

#include <tsl/ordered_map.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class CharaNameTableControl {
public:
    /// A row's fields, keys and values verbatim.
    using Row = std::map<std::string, std::string, std::less<>>;
    static constexpr const char* TablePath = "Download/UiScene/Pack_Avg/scCharTable.bytes";

    /// Reads the table's text asset; false (logged) when the bundle lacks it.
    bool LoadTable();
    /// Adds the rows of the text to those held. Lines end at a line feed, one carriage return before it
    /// dropped; fields are split at "," and each at "=", a field without exactly one "=" being ignored;
    /// a line without "name" is no row. A row whose name is held already is logged and left out, so
    /// the first row of a name stays.
    void Analyze(std::string_view data);
    /// Whether some row's "file" is keyName.
    bool IsTabelData(std::string_view keyName) const;
    /// The field getName of the first row, in file order, whose "file" is keyName; empty when that row
    /// lacks the field or no row matches.
    std::string GetTableData(std::string_view keyName, std::string_view getName) const;
    /// Marks the table disposed; later calls do nothing.
    void Dispose() { m_Disposed_ = true; }
    bool Disposed() const { return m_Disposed_; }

private:
    const Row* FindRow(std::string_view keyName) const;

    bool m_Disposed_ = false;
    tsl::ordered_map<std::string, Row> m_NameParams_;
};
