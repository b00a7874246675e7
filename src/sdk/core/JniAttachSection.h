#pragma once
// A scope that attaches a worker thread to the native part's runtime while it calls into it. Sections
// nest per thread: the outermost attaches, the outermost's release detaches. The main thread needs none.

namespace Tessera {

class JniAttachSection {
public:
    /// Asks MainThreadDispatcher::IsMainThread, so it throws as Initialize does off the main thread
    /// before the dispatcher exists; attaching needs the installed native part (NativeBridge::Get).
    JniAttachSection();
    /// Releases unless disposed; an unbalanced release is logged, not thrown.
    ~JniAttachSection();
    JniAttachSection(const JniAttachSection&) = delete;
    JniAttachSection& operator=(const JniAttachSection&) = delete;

    /// Releases once; later calls do nothing. Throws InvalidOperationException "WTF?" when the
    /// thread holds no open section.
    void Dispose();

private:
    void Release();

    bool mainThread_;
    bool disposed_ = false;
};

}  // namespace Tessera
