/*
 * Builds the welcome panel: a large heading, a line of instructions and five numbered step labels
 * sit in a scrolling texts widget. Below it, and outside the scroll, is a row with the
 * intro-screen check box and the start, help and main-menu buttons. The check box and buttons
 * belong to the panel, while the labels belong to the texts widget that the scroll page wraps.
 */
#include "widgets/ScrollPage.h"
#include "workspace/model/WorkspaceTexts.h"
#include "workspace/window/FanForm.h"
#include "workspace/window/FanFormControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The welcome panel: the five steps ahead and the way into the first one.
QWidget *TFanForm::BuildWelcome()
{
    QWidget *panel = WorkspacePanel(u"ProjectPanel", nullptr);
    // The texts scroll on a small screen; the buttons beneath them stay in sight.
    auto *texts = new QWidget;

    auto *welcome = WorkspaceLabel(u"lblWelcome", WorkspaceText::Welcome, texts);
    QFont heading = welcome->font();
    // The heading is 1.6 times the label's font size and bold; for example, a 9-point font becomes
    // 14.4 points.
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setBold(true);
    welcome->setFont(heading);
    auto *follow = WorkspaceLabel(u"lblFollowSteps", WorkspaceText::FollowSteps, texts);

    // Steps 1 and 3 are named again when the workspace is shown, after the project type.
    const char16_t *labels[] = {u"Step1Label", u"Step2Label", u"Step3Label", u"Step4Label",
                                u"Step5Label"};
    auto *steps = new QGridLayout;
    // Column 1 takes all spare width, so the step captions get the room and the numbers stay
    // narrow.
    steps->setColumnStretch(1, 1);
    steps->setVerticalSpacing(10);
    // The count of 5 matches the labels array. Row i gets its number right-aligned in column 0 and
    // its caption in column 1, both at 1.2 times the instruction line's font size.
    for (int i = 0; i < 5; ++i) {
        QFont stepFont = follow->font();
        stepFont.setPointSizeF(stepFont.pointSizeF() * 1.2);
        auto *number = new QLabel(QString::number(i + 1) + u'.', texts);
        number->setFont(stepFont);
        // Steps are numbered from 1, so row 0 asks for the caption of step 1.
        QLabel *label = WorkspaceLabel(labels[i], WelcomeStepLabel(i + 1, false), texts);
        label->setFont(stepFont);
        steps->addWidget(number, i, 0, Qt::AlignRight);
        steps->addWidget(label, i, 1);
    }

    auto *intro = new QCheckBox(WorkspaceText::IntroScreen, panel);
    intro->setObjectName(QStringLiteral("IntroScreen"));

    QPushButton *start = WorkspaceButton(QLatin1StringView("BitBtn22"), panel);
    // As the default button, start is pressed by Enter anywhere on the panel.
    start->setDefault(true);
    QPushButton *help = WorkspaceButton(QLatin1StringView("BitBtn4"), panel);
    QPushButton *mainMenu = WorkspaceButton(QLatin1StringView("BitBtn23"), panel);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(intro);
    buttons->addStretch(1);
    buttons->addWidget(start);
    buttons->addWidget(help);
    buttons->addWidget(mainMenu);

    auto *textsLayout = new QVBoxLayout(texts);
    // The 48-pixel side margins match the button row's margins, so texts and buttons line up.
    textsLayout->setContentsMargins(48, 40, 48, 0);
    textsLayout->addWidget(welcome);
    textsLayout->addWidget(follow);
    textsLayout->addSpacing(24);
    textsLayout->addLayout(steps);
    textsLayout->addStretch(1);

    buttons->setContentsMargins(48, 12, 48, 24);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the scroll page all the spare height, keeping the button row at its natural
    // height.
    layout->addWidget(new TScrollPage(texts), 1);
    layout->addLayout(buttons);
    return panel;
}
