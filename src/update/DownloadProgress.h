#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of an update download. It shows what it is told and nothing more:
// unlike QProgressDialog it never shows itself from a timer and never runs the event loop
// while its value is set, so hiding it ends it for good.
class TDownloadProgress final : public QDialog
{
    Q_OBJECT

public:
    explicit TDownloadProgress(QWidget *parent = nullptr);

    // `total` below 1: the size is not known yet and the bar only shows activity.
    void SetProgress(qint64 received, qint64 total);
    // Closes the window without counting as a cancel.
    void Finish();

signals:
    // "&Cancel", Esc or the window's close button.
    void Cancelled();

protected:
    void reject() override;

private:
    QLabel *label_;
    QProgressBar *bar_;
    QPushButton *cancel_;
};
