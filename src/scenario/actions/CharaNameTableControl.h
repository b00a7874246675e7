#pragma once
// The speaker table of a scene: so far only its disposal, which the hub does at every scene start.

class CharaNameTableControl {
public:
    /// Marks the table disposed; later calls do nothing.
    void Dispose() { m_Disposed_ = true; }
    bool Disposed() const { return m_Disposed_; }

private:
    bool m_Disposed_ = false;
};
