/*
 * Builds the welcome page: a large bold heading, a line of guidance, a numbered list of five
 * steps, and a button row with the introduction check box and the Start, Help and Main Menu
 * buttons. Every control carries an object name, so it can be found by that name later.
 */
#include "workspace/FanForm.h"
#include "workspace/FanFormControls.h"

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

    auto *welcome = WorkspaceLabel(u"lblWelcome", QStringLiteral("Welcome to the Wattmere"), panel);
    QFont heading = welcome->font();
    // The heading is bold and 1.6 times the base point size; the step rows below use 1.2 times the
    // guidance font.
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setBold(true);
    welcome->setFont(heading);
    auto *follow = WorkspaceLabel(
        u"lblFollowSteps",
        QStringLiteral("Follow each step to complete your energy savings estimation."), panel);

    // Steps 1 and 3 are named when the workspace is shown, after the project type.
    const char16_t *labels[] = {u"Step1Label", u"Step2Label", u"Step3Label", u"Step4Label",
                                u"Step5Label"};
    // `labels` and `fixed` pair up by index, one entry for each step, so both must keep five
    // entries to match the loop below.
    const QString fixed[] = {
        QString(), QStringLiteral("Utility Information"), QString(),
        QStringLiteral("Energy Estimation"),
        QStringLiteral("View, Print or E-mail Energy Savings Estimation Report")};
    auto *steps = new QGridLayout;
    // Column 1, the step text, takes all extra width, while column 0 holds the numbers aligned
    // right.
    steps->setColumnStretch(1, 1);
    steps->setVerticalSpacing(10);
    for (int i = 0; i < 5; ++i) {
        QFont stepFont = follow->font();
        stepFont.setPointSizeF(stepFont.pointSizeF() * 1.2);
        auto *number = new QLabel(QString::number(i + 1) + u'.', panel);
        number->setFont(stepFont);
        QLabel *label = WorkspaceLabel(labels[i], fixed[i], panel);
        label->setFont(stepFont);
        steps->addWidget(number, i, 0, Qt::AlignRight);
        steps->addWidget(label, i, 1);
    }

    auto *intro = new QCheckBox(QStringLiteral("Show introduction screen"), panel);
    intro->setObjectName(QStringLiteral("IntroScreen"));

    QPushButton *start =
        WorkspaceButton(u"BitBtn22", u"&Start Project", u"Proceed to Step 1.", panel);
    // Start is made the default button, the one Enter presses on this page.
    start->setDefault(true);
    QPushButton *help = WorkspaceButton(u"BitBtn4", u"&Help", nullptr, panel);
    QPushButton *mainMenu =
        WorkspaceButton(u"BitBtn23", u"&Main Menu", u"Go back to the main menu", panel);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(intro);
    buttons->addStretch(1);
    buttons->addWidget(start);
    buttons->addWidget(help);
    buttons->addWidget(mainMenu);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(48, 40, 48, 24);
    layout->addWidget(welcome);
    layout->addWidget(follow);
    layout->addSpacing(24);
    layout->addLayout(steps);
    // The stretch before the button row keeps the buttons at the bottom as the page grows.
    layout->addStretch(1);
    layout->addLayout(buttons);
    return panel;
}
