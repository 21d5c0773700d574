#include "workspace/FanForm.h"

#include "widgets/ScreenFit.h"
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

    // On a screen smaller than the design, the content scrolls instead of being cut.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("WorkspaceScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(topView_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    FitStepCaptions();
    // On a small screen (or at a large scale) the window shrinks to it and scrolls.
    FitToScreenOnShow(*this, TCentreOn::Screen);
}

void TFanForm::FitStepCaptions()
{
    // Wider than the design when the step captions of a multi-system project need it.
    const int tabs = PageControl1->tabBar()->sizeHint().width() + 2 * TabAllowance;
    const QSize design(std::max(DesignWidth, tabs), DesignHeight);
    if (topView_->minimumSize() == design)
        return;
    topView_->setMinimumSize(design);
    resize(design);
}

QWidget *TFanForm::StepPage(int step) const
{
    return step >= 1 && step <= PageControl1->count() ? PageControl1->widget(step - 1) : nullptr;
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
