#pragma once

#include "workspace/dutylog/DutyLogSession.h"

#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

// "From Log…": a measured log turned into the duty cycle. The window chooses the file,
// shows its first lines and what was detected, lets the user pick the columns, the
// quantity, the full scale and the off threshold, and shows the series, the ten-row
// histogram and the figures behind them. Reading runs on a worker thread with progress
// and Cancel; the rule itself is TDutyLogSession's. "Apply" accepts the window; the
// caller takes Result() into the editor.
class TDutyLogWindow final : public QDialog
{
    Q_OBJECT

public:
    // `chooseFile` asks for the log file (empty: cancelled).
    TDutyLogWindow(std::function<QString(QWidget *)> chooseFile, QWidget *parent = nullptr);
    ~TDutyLogWindow() override;
    TDutyLogWindow(const TDutyLogWindow &) = delete;
    TDutyLogWindow &operator=(const TDutyLogWindow &) = delete;

    // The duty cycle shown; nothing while the log is refused or being read.
    const std::optional<TDutyLogResult> &Result() const { return result_; }
    // The user ticked "Set the hours per year to the measured value".
    bool HoursPerYearChosen() const;
    bool IsReading() const { return worker_ != nullptr; }

    // Opens `path` as if chosen.
    void OpenFile(const QString &path);
    // Stops a read before closing.
    void reject() override;

signals:
    // A read ended, completed or cancelled, and the window shows its outcome.
    void ReadFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Build();
    QWidget *BuildSettings();
    QWidget *BuildCharts();
    void ChooseFile();
    void StartRead();
    void FinishRead(bool completed);
    void CancelRead();
    void Rebin();
    void ShowOutcome(const TDutyLogOutcome &outcome, const TDutyLogSettings &settings);
    void ClearOutcome();
    void ShowProblem(const QString &text);
    void SetInputsEnabled(bool enabled);
    TDutyLogSettings Settings(QString &problem) const;
    TDateOrder DateOrder() const;

    std::function<QString(QWidget *)> chooseFile_;
    TDutyLogSession session_;
    std::optional<TDutyLogResult> result_;
    bool askedForFile_ = false;
    QThread *worker_ = nullptr;
    std::atomic<bool> cancel_{false};
    std::atomic<int> progress_{0};
    bool readCompleted_ = false;

    QLabel *file_ = nullptr;
    QPushButton *choose_ = nullptr;
    QPlainTextEdit *preview_ = nullptr;
    QLabel *detected_ = nullptr;
    QComboBox *timeColumn_ = nullptr;
    QComboBox *valueColumn_ = nullptr;
    QComboBox *dateOrder_ = nullptr;
    QComboBox *quantity_ = nullptr;
    QLineEdit *fullScale_ = nullptr;
    QDoubleSpinBox *offBelow_ = nullptr;
    QLabel *message_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    QPushButton *cancelRead_ = nullptr;
    QTimer *progressTimer_ = nullptr;
    QChartView *seriesView_ = nullptr;
    QChartView *histogramView_ = nullptr;
    QFormLayout *figures_ = nullptr;
    QCheckBox *hoursPerYear_ = nullptr;
    QPushButton *apply_ = nullptr;
};
