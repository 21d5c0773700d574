#pragma once

#include <QtGlobal>

// While it lives, no file larger than `bytes` can be written by this process, as on a disk
// that fills up: writes past the limit fail with "File too large" rather than stopping the
// process. The limit and the signal's handling are restored at the end.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(qint64 bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

    // False where the platform has no such limit; the test then has nothing to show.
    bool Active() const { return active_; }

private:
    bool active_ = false;
    quint64 previous_ = 0;
    void (*previousHandler_)(int) = nullptr;
};
