#pragma once

#include "workspace/results/SystemDataPage.h"
#include "workspace/systemstree/SystemsTree.h"

#include <QHash>
#include <QTabWidget>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TDutyCycleChartView;
class TResults;
struct TChartDescription;

// The information pages beside the systems tree (tpcSystems): navigation help, the
// category summary, the selected system's "Main System Data: " and its duty cycle. Which
// page and tabs show, and every text, come from the systems tree and the results; this
// widget only shows them. The system data page is built once from the rows the results
// describe and later shows or hides rows, so hidden rows leave no gap.
class TSystemInfoPages final : public QTabWidget
{
    Q_OBJECT

public:
    explicit TSystemInfoPages(QWidget *parent = nullptr);

    // The active page, the visible tabs and the category caption.
    void ShowPages(const TInfoPagesView &pages);
    // The texts, rows and chart of the results as they are now.
    void ShowResults(const TResults &results);

    // The page behind a tab index, and back.
    static TInfoPage PageOf(int index);
    static int IndexOf(TInfoPage page);

Q_SIGNALS:
    // The user chose the tab of `page`.
    void PageChosen(TInfoPage page);
    // BitBtn25 "Customer Information".
    void CustomerInformationRequested();

private:
    QWidget *BuildNavigation();
    QWidget *BuildApplicationSummary();
    QWidget *BuildSystemData();
    QWidget *BuildDutyCycleData();
    QGroupBox *BuildGroup(const TSystemDataGroup &group);
    QGroupBox *BuildDutyCycleGroup(const TSystemDataGroup &group);
    QLabel *ValueLabel(const QString &name, QWidget *parent);
    void ShowSystemDataPage(const TSystemDataPage &page);
    // The duty-cycle table beside the other groups while the page is wide enough for
    // both, under them otherwise.
    void ArrangeSystemData(int width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Labels by design name: captions and values of the system data page and the
    // category page.
    QHash<QString, QLabel *> labels_;
    // Group boxes by panel name, row panels by caption label name, duty-cycle column
    // titles by column index.
    QHash<QString, QGroupBox *> groups_;
    QHash<QString, QWidget *> rows_;
    QList<QLabel *> dutyColumnTitles_;
    QList<QList<QLabel *>> dutyColumns_;
    TDutyCycleChartView *dutyChart_ = nullptr;
    // The system data page's two columns and what holds them.
    QBoxLayout *dataColumns_ = nullptr;
    QWidget *dataViewport_ = nullptr;
    // While set, tab changes are the program's, not the user's.
    bool showing_ = false;
};

// The step-3 chart description as the duty-cycle chart view paints it.
struct TDutyCycleChart;
TDutyCycleChart DutyChartOf(const TChartDescription &chart);
