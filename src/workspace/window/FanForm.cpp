#include "workspace/window/FanForm.h"

#include "widgets/ScreenFit.h"
#include "widgets/ScrollPage.h"
#include "workspace/model/WorkspaceTexts.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

TFanForm::TFanForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FanForm"));
    setWindowTitle(WorkspaceText::Caption);
    // A fixed border with only the system menu: no minimise, maximise or help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    topView_ = new QStackedWidget;
    topView_->setObjectName(QStringLiteral("TopView"));
    topView_->addWidget(BuildWelcome());
    topView_->addWidget(BuildWorkArea());

    // On a screen smaller than the design (or at a large scale) the window shrinks to it;
    // the tabs and the button bars stay in sight and only the pages scroll.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(topView_);
    FitStepCaptions();
    resize(sizeHint());
    FitToScreenOnShowKeepingPlace(*this, TCentreOn::Screen);
}

void TFanForm::FitStepCaptions()
{
    // Wide enough for the captions of either project type, so that the window keeps its
    // width whichever project it shows. The bar measures each set of captions in turn.
    QTabBar *tabs = PageControl1->tabBar();
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i)
        shown.append(tabs->tabText(i));
    int widest = 0;
    for (const bool multi : {false, true}) {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, StepTabCaption(i + 1, multi));
        widest = std::max(widest, tabs->sizeHint().width());
    }
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, shown.at(i));
    captionsWidth_ = widest + 2 * TabAllowance;
    updateGeometry();
}

QSize TFanForm::sizeHint() const
{
    return QSize(std::max(DesignWidth, captionsWidth_), DesignHeight);
}

QWidget *TFanForm::StepPage(int step) const
{
    if (step < 1 || step > PageControl1->count())
        return nullptr;
    // Each step's page scrolls inside its tab.
    auto *scroll = qobject_cast<QScrollArea *>(PageControl1->widget(step - 1));
    return scroll != nullptr ? scroll->widget() : PageControl1->widget(step - 1);
}

void TFanForm::showEvent(QShowEvent *event)
{
    ScrollPagesHome(*this);
    QDialog::showEvent(event);
}

QAbstractButton *TFanForm::EscapeButton() const
{
    for (const TWorkspaceButton &entry : WorkspaceButtons()) {
        if (!entry.Escape)
            continue;
        auto *button = findChild<QAbstractButton *>(entry.ObjectName);
        if (button != nullptr && button->isVisibleTo(const_cast<TFanForm *>(this)) &&
            button->isEnabled())
            return button;
    }
    return nullptr;
}

void TFanForm::keyPressEvent(QKeyEvent *event)
{
    // Esc is the Go Back of the bar shown, not a way to drop the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (QAbstractButton *button = EscapeButton())
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
