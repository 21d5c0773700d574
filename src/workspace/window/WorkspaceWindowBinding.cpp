// TWorkspaceWindow: what the view selectors show, and where the window's buttons and
// the flow's requests go.
#include "workspace/model/WorkspaceTexts.h"
#include "workspace/window/FanForm.h"
#include "workspace/window/WorkspaceWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The page index of each state in its stacked widget, in the order TFanForm builds them.
int PageOf(TTopView view)
{
    // Every top view other than Welcome maps to page 1.
    return view == TTopView::Welcome ? 0 : 1;
}

// Steps, SystemCharts and ProjectPayback map to pages 0, 1 and 2.
int PageOf(TWorkView view)
{
    switch (view) {
    case TWorkView::Steps:
        return 0;
    case TWorkView::SystemCharts:
        return 1;
    case TWorkView::ProjectPayback:
        return 2;
    }
    // This is reached only by a value outside the listed enumerators, which then shows the first
    // page.
    return 0;
}

int PageOf(TButtonBar bar)
{
    switch (bar) {
    case TButtonBar::Standard:
        return 0;
    case TButtonBar::AddSystem:
        return 1;
    case TButtonBar::UpdateSystem:
        return 2;
    }
    // As with the work view, a value outside the listed bars falls back to the first page.
    return 0;
}

// A null stack is ignored, so a form without that widget simply keeps its current page.
void ShowPage(QStackedWidget *stack, int page)
{
    if (stack != nullptr)
        stack->setCurrentIndex(page);
}

// This searches the whole subtree of root and returns null when no child has both the type and the
// name. Root itself must not be null, since it is dereferenced.
template <typename T> T *Find(QObject *root, const char16_t *name)
{
    return root->findChild<T *>(QString::fromUtf16(name));
}

// The handler is connected only when a button with that name exists, so a missing name binds
// nothing and reports nothing. The connection ends when the context object is destroyed.
void Click(QObject *root, const char16_t *name, QObject *context, std::function<void()> handler)
{
    if (auto *button = Find<QAbstractButton>(root, name))
        QObject::connect(button, &QAbstractButton::clicked, context, std::move(handler));
}

} // namespace

// Each view signal of the flow turns a page or toggles a widget on the form. Because the form is
// the context, the lambdas stop running once the form is gone.
void TWorkspaceWindow::BindViews()
{
    TWorkspaceViews &views = Flow().Views();
    TFanForm *form = form_;
    connect(&views, &TWorkspaceViews::TopViewChanged, form,
            [form](TTopView view) { ShowPage(form->TopView(), PageOf(view)); });
    connect(&views, &TWorkspaceViews::WorkViewChanged, form,
            [form](TWorkView view) { ShowPage(form->WorkView(), PageOf(view)); });
    connect(&views, &TWorkspaceViews::ButtonBarChanged, form,
            [form](TButtonBar bar) { ShowPage(form->ButtonBars(), PageOf(bar)); });
    connect(&views, &TWorkspaceViews::HelpBarChanged, form, [form](THelpBar bar) {
        if (auto *help = Find<QWidget>(form, u"ButtonPanel2"))
            help->setVisible(bar == THelpBar::Shown);
    });
    connect(&views, &TWorkspaceViews::ContinueOrCloseChanged, form,
            [form](TContinueOrClose choice) {
                // Exactly one of the two buttons is visible: CloseButton for Close, and Continue
                // for every other choice.
                const bool close = choice == TContinueOrClose::Close;
                Find<QWidget>(form, u"CloseButton")->setVisible(close);
                Find<QWidget>(form, u"Continue")->setVisible(!close);
            });
    connect(&views, &TWorkspaceViews::Step3ViewChanged, form, [form](TStep3View view) {
        // Editor shows page 0; every other step-3 view shows page 1.
        ShowPage(form->Step3View(), view == TStep3View::Editor ? 0 : 1);
    });
    connect(&views, &TWorkspaceViews::Step4ViewChanged, form, [form](TStep4View view) {
        // SystemCalculation shows page 1 and leaves the chart bar as it was. The other views show
        // page 0, and the chart bar then shows page 0 for MultiOverview and page 1 for the rest.
        ShowPage(form->Step4View(), view == TStep4View::SystemCalculation ? 1 : 0);
        if (view != TStep4View::SystemCalculation)
            ShowPage(form->Step4ChartBar(), view == TStep4View::MultiOverview ? 0 : 1);
    });

    // The states the flow starts with.
    if (views.TopView())
        ShowPage(form->TopView(), PageOf(*views.TopView()));
    // Each start state is optional, and an unset one leaves the page as the form built it. Only
    // these three are applied here; the help bar, the button choice and the step views wait for
    // their first signal.
    if (views.WorkView())
        ShowPage(form->WorkView(), PageOf(*views.WorkView()));
    if (views.ButtonBar())
        ShowPage(form->ButtonBars(), PageOf(*views.ButtonBar()));
}

// Each named button is sent either to a flow action or to one of the window's own signals.
// CloseButton and BitBtn23 both end in CloseClick.
void TWorkspaceWindow::BindButtons()
{
    TWorkspaceFlow *flow = &Flow();
    Click(form_, u"Continue", this, [flow] { flow->ContinueClick(); });
    Click(form_, u"GoBack", this, [flow] { flow->GoBackClick(); });
    Click(form_, u"CloseButton", this, [flow] { flow->CloseClick(); });
    Click(form_, u"BitBtn23", this, [flow] { flow->CloseClick(); });
    Click(form_, u"BitBtn22", this, [flow] { flow->StartProject(); });
    Click(form_, u"bibAddSystem", this, [flow] { flow->AddSystemClick(); });
    Click(form_, u"AddSystemGoBack", this, [flow] { flow->AddSystemGoBackClick(); });
    Click(form_, u"bibUpdateSystem", this, [flow] { flow->UpdateSystemClick(); });
    Click(form_, u"BitBtn11", this, [flow] { flow->UpdateSystemGoBackClick(); });
    // This help topic is fixed, while HelpButton below asks the flow for its topic at the moment
    // of the click.
    Click(form_, u"BitBtn4", this, [this] { Q_EMIT HelpRequested(QStringLiteral("NEW_PROJECT")); });
    Click(form_, u"HelpButton", this, [this] { Q_EMIT HelpRequested(Flow().HelpTopic()); });
    Click(form_, u"CalculatorButton", this, [this] { Q_EMIT CalculatorRequested(); });
    // The main window's program setup key, which the modal workspace would otherwise keep
    // from it.
    auto *programSetup = new QShortcut(QKeySequence(Qt::Key_F5), form_);
    // The name lets the shortcut be found by findChild like the named controls. Its parent is
    // form_, so it is deleted with the form.
    programSetup->setObjectName(QStringLiteral("ProgramSetupShortcut"));
    connect(programSetup, &QShortcut::activated, this,
            [this] { Q_EMIT ProgramSetupRequested(TSetupPage::Preferences); });

    // The flow's change back to this box, in BindFlow, blocks its signals, so a toggle here never
    // echoes into the flow again.
    if (auto *intro = Find<QCheckBox>(form_, u"IntroScreen"))
        connect(intro, &QCheckBox::toggled, this,
                [flow](bool checked) { flow->SetShowIntroScreen(checked); });

    // A tab click is the user's step change; the flow's own changes are made with the
    // tab widget's signals blocked. The tab widget has turned the page already: it turns
    // back until the flow accepts the step and activates it, so that a refused step is
    // never seen.
    TFanForm *form = form_;
    connect(form_->Steps(), &QTabWidget::currentChanged, this, [flow, form](int index) {
        // Tab index is step minus 1. Example: step 3 is active and the user clicks index 4. The
        // tab is reset to index 2 quietly, then StepTabClicked(5) runs; if the flow accepts, its
        // StepActivated(5) sets index 4. With no active step, the tab stays as clicked.
        if (flow->ActiveStep() >= FirstStep) {
            const QSignalBlocker blocker(form->Steps());
            form->Steps()->setCurrentIndex(flow->ActiveStep() - 1);
        }
        flow->StepTabClicked(index + 1);
    });
}

// The flow's outgoing signals are applied to the form, again with tab index equal to step minus 1.
void TWorkspaceWindow::BindFlow()
{
    TWorkspaceFlow *flow = &Flow();
    TFanForm *form = form_;
    connect(flow, &TWorkspaceFlow::StepActivated, form, [form](int step) {
        // Without the blocker, this change would raise currentChanged and re-enter StepTabClicked
        // through BindButtons.
        const QSignalBlocker blocker(form->Steps());
        form->Steps()->setCurrentIndex(step - 1);
    });
    connect(flow, &TWorkspaceFlow::StepVisibilityChanged, form,
            [form](int step, bool visible) { form->Steps()->setTabVisible(step - 1, visible); });
    connect(flow, &TWorkspaceFlow::CloseRequested, form, [form] { form->close(); });
    connect(flow, &TWorkspaceFlow::ProjectNameFocusRequested, form, [form] {
        if (auto *name = Find<QLineEdit>(form, u"ProjectName"))
            name->setFocus();
    });
    connect(flow, &TWorkspaceFlow::StepTitlesChanged, form, [form](const TStepTitles &titles) {
        // The layout is taken as multi-system only when the titles equal the multi-system set.
        // Each tab caption and each StepNLabel that exists is rewritten to match.
        const bool multi = titles == StepTitles(true);
        for (int step = 1; step <= form->Steps()->count(); ++step) {
            form->Steps()->setTabText(step - 1, StepTabCaption(step, multi));
            const QString label = QStringLiteral("Step%1Label").arg(step);
            if (auto *welcome = form->findChild<QLabel *>(label))
                welcome->setText(WelcomeStepLabel(step, multi));
        }
        if (auto *heading = Find<QLabel>(form, u"lblStp1_Titl"))
            heading->setText(titles.Step1);
        // This runs after every caption is set, so the fit measures the new texts.
        form->FitStepCaptions();
    });
    connect(flow, &TWorkspaceFlow::DutyCycleButtonVisibleChanged, form, [form](bool visible) {
        if (auto *graph = Find<QWidget>(form, u"DutyCycleButton"))
            graph->setVisible(visible);
    });
    connect(flow, &TWorkspaceFlow::ProjectNameLabelChanged, form, [form](const QString &name) {
        if (auto *label = Find<QLabel>(form, u"ProjectNameLabel"))
            label->setText(name);
    });
    connect(flow, &TWorkspaceFlow::ShowIntroScreenChanged, form, [form](bool show) {
        if (auto *intro = Find<QCheckBox>(form, u"IntroScreen")) {
            // The blocker keeps toggled from sending the flow's own value back to
            // SetShowIntroScreen.
            const QSignalBlocker blocker(intro);
            intro->setChecked(show);
        }
    });
    // Here the context is the window, not the form: a project name change only asks the window's
    // listeners to refresh their status panels.
    connect(&flow->Customer(), &TCustomerInfoStep::ProjectNameChanged, this,
            [this] { Q_EMIT StatusPanelsChanged(); });
}
