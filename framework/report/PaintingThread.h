#pragma once
// The threads that paint reports' PDFs (PdfPageStream.h), kept from one document to the next.
// A thread binds each font it draws in once (AsciiGlyphs.h: a line of the font laid out in the
// thread, after Qt has set up the font for the thread); a kept thread keeps what it bound, so the
// next document it paints draws at once, where a new thread would set up every font again.
//
// A painting runs on a kept thread that is free, or on a new thread that is kept after it; several
// paintings at once run on as many threads. The kept threads end when the GUI application object
// is destroyed (while Qt's fonts are still there to let go of); a thread still painting then ends
// when its painting does.

#include <functional>
#include <memory>

namespace corlane::report {

class PaintingThread {
public:
    // Starts `work` on a painter thread.
    explicit PaintingThread(std::function<void()> work);
    // Waits for the work to end.
    ~PaintingThread();
    PaintingThread(const PaintingThread&) = delete;
    PaintingThread& operator=(const PaintingThread&) = delete;

    // Whether the work was started and not yet waited for.
    bool waitable() const { return job_ != nullptr; }
    // Waits for the work to end; once only.
    void wait();

    struct Job;

private:
    std::shared_ptr<Job> job_;
};

} // namespace corlane::report
