#pragma once

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

// The progress window of long report runs and outputs: a label with the count done, a
// bar and a Cancel button. It appears only when the work lasts a while and is modal then,
// so nothing else can be started; each step lets the program's windows repaint, and user
// input reaches them only through this window.
class TReportProgressWindow
{
public:
    // `label` holds "%1" for the count done and "%2" for `maximum`.
    TReportProgressWindow(QWidget *parent, const QString &label, int maximum);
    ~TReportProgressWindow();
    TReportProgressWindow(const TReportProgressWindow &) = delete;
    TReportProgressWindow &operator=(const TReportProgressWindow &) = delete;

    // The next phase of the same work, counted from 0 again.
    void Restart(const QString &label, int maximum);
    // `done` of the maximum; false once the user pressed Cancel.
    bool Step(int done);
    bool Cancelled() const;

private:
    std::unique_ptr<QProgressDialog> dialog_;
    QString label_;
};
