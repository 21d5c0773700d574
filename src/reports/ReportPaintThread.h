#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// A thread of its own on which a file writer paints its pictures, one job at a time while
// the writer waits. Qt keeps fonts, and the FreeType faces behind them, per thread, and a
// face remembers where the glyph it last rasterised stood within its pixel; glyph outlines
// read later through it (an SVG's text, large text) come out shifted by that much. On the
// main thread that depends on whatever text the windows or an earlier export drew; here
// every write starts from the same fonts, so the same report gives the same pixels.
class TReportPaintThread
{
public:
    TReportPaintThread();
    ~TReportPaintThread();
    TReportPaintThread(const TReportPaintThread &) = delete;
    TReportPaintThread &operator=(const TReportPaintThread &) = delete;

    // Runs `job` on the thread and returns when it is done; what it threw is thrown here.
    void Run(const std::function<void()> &job);

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<void()> *job_ = nullptr;
    std::exception_ptr thrown_;
    bool stopping_ = false;
    std::unique_ptr<QThread> thread_;
};
