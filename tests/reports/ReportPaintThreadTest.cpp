#include "reports/ReportPaintThread.h"

#include <QThread>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Jobs run off the caller's thread, one after the other, all on the same thread; a job that
// throws hands its exception to the caller and the thread goes on serving.
TEST(ReportPaintThreadTest, RunsEachJobOnItsOwnThreadAndHandsBackWhatItThrew)
{
    TReportPaintThread painter;
    QThread *first = nullptr;
    painter.Run([&] { first = QThread::currentThread(); });
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, QThread::currentThread());

    EXPECT_THROW(painter.Run([] { throw std::runtime_error("no memory"); }), std::runtime_error);

    QThread *second = nullptr;
    painter.Run([&] { second = QThread::currentThread(); });
    EXPECT_EQ(second, first);
}

} // namespace
