#include "widgets/ScrollPage.h"
#include "workspace/model/WorkspaceTexts.h"
#include "workspace/window/FanForm.h"
#include "workspace/window/FanFormControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A bar of buttons; the bars of the button panel keep their buttons to the right.
QWidget *ButtonBar(const char16_t *name, std::initializer_list<QPushButton *> buttons, QWidget *bar,
                   bool alignRight = true)
{
    bar->setObjectName(QString::fromUtf16(name));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    if (alignRight)
        layout->addStretch(1);
    for (QPushButton *button : buttons) {
        button->setParent(bar);
        layout->addWidget(button);
    }
    return bar;
}

// The step tabs are taller than the style's own, so that they read as the steps.
class TStepTabBar final : public QTabBar
{
public:
    explicit TStepTabBar(QWidget *parent) : QTabBar(parent)
    {
        // When the captions do not fit (a small screen, a large scale), every step stays
        // in sight, its caption shortened at the end so that its number still shows.
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideRight);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(std::max(size.height(), TFanForm::StepTabHeight));
        return size;
    }

    // Qt would shorten a caption down to its first letters ("Step…"); a step keeps at
    // least its number ("Step 3.…"), whose title is then in its tool tip.
    QSize minimumTabSizeHint(int index) const override
    {
        const QSize full = tabSizeHint(index);
        const QString caption = tabText(index);
        const qsizetype number = caption.indexOf(u'.');
        if (number < 0)
            return QTabBar::minimumTabSizeHint(index);
        const QFontMetrics metrics = fontMetrics();
        const int shortened = metrics.horizontalAdvance(caption.left(number + 1) + QChar(0x2026));
        return {full.width() - metrics.horizontalAdvance(caption) + shortened, full.height()};
    }

    void tabLayoutChange() override
    {
        QTabBar::tabLayoutChange();
        // A shortened caption shows whole in the tab's tool tip.
        for (int i = 0; i < count(); ++i) {
            const bool shortened = tabRect(i).width() < tabSizeHint(i).width();
            setTabToolTip(i, shortened ? tabText(i) : QString());
        }
    }
};

class TStepPages final : public QTabWidget
{
public:
    TStepPages() { setTabBar(new TStepTabBar(this)); }
};

QWidget *Stacked(const char16_t *name, QStackedWidget *stack, QWidget *parent)
{
    QWidget *page = WorkspacePanel(name, parent);
    stack->addWidget(page);
    return page;
}

} // namespace

// The steps with their button panel, and the two chart views that replace them.
QWidget *TFanForm::BuildWorkArea()
{
    QWidget *area = WorkspacePanel(u"MainPage", nullptr);
    workView_ = new QStackedWidget(area);
    workView_->setObjectName(QStringLiteral("WorkView"));

    QWidget *steps = new QWidget(workView_);
    auto *stepsLayout = new QVBoxLayout(steps);
    stepsLayout->setContentsMargins(0, 0, 0, 0);
    stepsLayout->addWidget(BuildSteps(), 1);
    stepsLayout->addWidget(BuildButtonPanel());
    workView_->addWidget(steps);
    workView_->addWidget(BuildSystemCharts());
    workView_->addWidget(BuildProjectCharts());

    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(workView_);
    return area;
}

QWidget *TFanForm::BuildSteps()
{
    PageControl1 = new TStepPages;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->tabBar()->setExpanding(false);
    // Hot tracking: the tab under the mouse lights up, as the steps are meant to be clicked.
    PageControl1->tabBar()->setAttribute(Qt::WA_Hover);
    // Steps 1 and 3 are captioned again when the workspace is shown, after the project type.
    const char16_t *names[] = {u"Step1", u"Step2", u"Step3", u"Step4", u"Step5"};
    // Only a step's page scrolls when the window is smaller than it; the tabs and the
    // button panel stay in sight.
    for (int i = 0; i < 5; ++i)
        PageControl1->addTab(new TScrollPage(WorkspacePanel(names[i], nullptr)),
                             StepTabCaption(i + 1, false));

    step3View_ = new QStackedWidget(StepPage(3));
    step3View_->setObjectName(QStringLiteral("Step3View"));
    // The system editor's widgets are built apart and placed here by InstallSystemEditor.
    auto *editorLayout = new QVBoxLayout(Stacked(u"pnlStp3_EditSyst", step3View_, step3View_));
    editorLayout->setContentsMargins(0, 0, 0, 0);
    Stacked(u"pnlStp3_ProjMgmt", step3View_, step3View_);
    (new QVBoxLayout(StepPage(3)))->addWidget(step3View_);

    step4View_ = new QStackedWidget(StepPage(4));
    step4View_->setObjectName(QStringLiteral("Step4View"));
    QWidget *overview = Stacked(u"pnlStp4_Over", step4View_, step4View_);
    Stacked(u"pnlStp4_SystCalc", step4View_, step4View_);
    (new QVBoxLayout(StepPage(4)))->addWidget(step4View_);

    step4ChartBar_ = new QStackedWidget(overview);
    step4ChartBar_->setObjectName(QStringLiteral("Step4ChartBar"));
    Stacked(u"pnlStp4_Over_Btns_Mult", step4ChartBar_, step4ChartBar_);
    Stacked(u"pnlStp4_Over_Btns_Syst", step4ChartBar_, step4ChartBar_);
    auto *overviewLayout = new QVBoxLayout(overview);
    overviewLayout->addStretch(1);
    overviewLayout->addWidget(step4ChartBar_);

    // A page shown anew starts at its top, not where it was scrolled to when last seen:
    // a step, and each of the views that take turns on the pages of steps 3 and 4.
    const auto scrollHome = [this](int step) {
        if (auto *page = dynamic_cast<TScrollPage *>(PageControl1->widget(step - 1)))
            page->ScrollHome();
    };
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [scrollHome](int index) { scrollHome(index + 1); });
    connect(step3View_, &QStackedWidget::currentChanged, this, [scrollHome] { scrollHome(3); });
    connect(step4View_, &QStackedWidget::currentChanged, this, [scrollHome] { scrollHome(4); });
    return PageControl1;
}

void TFanForm::InstallSystemEditor(QWidget *panel)
{
    InstallPanel(QStringLiteral("pnlStp3_EditSyst"), panel);
}

bool TFanForm::InstallPanel(const QString &hostName, QWidget *panel)
{
    auto *host = findChild<QWidget *>(hostName);
    if (host == nullptr || panel == nullptr)
        return false;
    auto *layout = qobject_cast<QBoxLayout *>(host->layout());
    if (layout == nullptr) {
        if (host->layout() != nullptr)
            return false;
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // Content goes above whatever the host already holds (the step-4 chart bar).
    layout->insertWidget(0, panel, 1);
    return true;
}

QWidget *TFanForm::BuildButtonPanel()
{
    QWidget *panel = WorkspacePanel(u"ButtonPanel", nullptr);
    buttonBars_ = new QStackedWidget(panel);
    buttonBars_->setObjectName(QStringLiteral("ButtonBars"));

    QPushButton *close = WorkspaceButton(QLatin1StringView("CloseButton"), nullptr);
    close->hide();
    buttonBars_->addWidget(
        ButtonBar(u"StandardButtonBar",
                  {WorkspaceButton(QLatin1StringView("GoBack"), nullptr),
                   WorkspaceButton(QLatin1StringView("Continue"), nullptr), close},
                  new QWidget(buttonBars_)));
    buttonBars_->addWidget(
        ButtonBar(u"pnlAddSystemButtons",
                  {WorkspaceButton(QLatin1StringView("bibAddSystem"), nullptr),
                   WorkspaceButton(QLatin1StringView("AddSystemGoBack"), nullptr)},
                  new QWidget(buttonBars_)));
    buttonBars_->addWidget(
        ButtonBar(u"pnlUpdateSystemButtons",
                  {WorkspaceButton(QLatin1StringView("bibUpdateSystem"), nullptr),
                   WorkspaceButton(QLatin1StringView("BitBtn11"), nullptr)},
                  new QWidget(buttonBars_)));

    QWidget *help = ButtonBar(u"ButtonPanel2",
                              {WorkspaceButton(QLatin1StringView("HelpButton"), nullptr),
                               WorkspaceButton(QLatin1StringView("CalculatorButton"), nullptr)},
                              new QWidget(panel), false);

    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(help);
    layout->addStretch(1);
    layout->addWidget(buttonBars_);
    return panel;
}
