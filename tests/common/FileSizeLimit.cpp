/*
 * Lowers this process's soft RLIMIT_FSIZE for the object's lifetime, so that writes past it fail
 * rather than end the process. The destructor restores the limit and handler only if setting them
 * succeeded.
 */
#include "common/FileSizeLimit.h"

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

TFileSizeLimit::TFileSizeLimit(qint64 bytes)
{
#ifndef Q_OS_WIN
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    previous_ = limit.rlim_cur;
    // SIGXFSZ would otherwise end the process at the first write past the limit; ignoring it makes
    // that write fail with EFBIG instead.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (!active_)
        std::signal(SIGXFSZ, previousHandler_);
#else
    Q_UNUSED(bytes);
#endif
}

TFileSizeLimit::~TFileSizeLimit()
{
#ifndef Q_OS_WIN
    if (!active_)
        return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(previous_);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
#endif
}
