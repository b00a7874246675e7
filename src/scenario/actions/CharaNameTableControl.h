#pragma once
// The speaker table of a scene: read from the scenario view's bundle at every scene start, disposed
// when the hub is reset for the next scene.

class CharaNameTableControl {
public:
    static constexpr const char* TablePath = "Download/UiScene/Pack_Avg/scCharTable.bytes";

    /// Reads the table's text asset; false (logged) when the bundle lacks it.
    bool LoadTable();
    /// Marks the table disposed; later calls do nothing.
    void Dispose() { m_Disposed_ = true; }
    bool Disposed() const { return m_Disposed_; }

private:
    bool m_Disposed_ = false;
};
