/*
 * Builds the workspace window with the step 1, 2 and 5 panels over fresh step models and a
 * parameter table bound to the window's fields. It then shows the window as the active one and
 * gives tests helpers to switch steps, focus widgets and type into edits.
 */
#include "StepPanelsFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

StepPanelsFixture::~StepPanelsFixture()
{
    // The panels refer to the models: the window goes first.
    form.reset();
}

void StepPanelsFixture::SetUp()
{
    // Defaults go in before the window is built, so the table pushes them into the new fields.
    analysis.SetStartupDefaults();
    CreateWindow(TFeatureSwitches::RunTime());
}

void StepPanelsFixture::CreateWindow(const TFeatureSwitches &switches)
{
    // The old window and field source go before the models they refer to are replaced.
    form.reset();
    fields.reset();
    table = std::make_unique<TParameterTable>();
    customer = std::make_unique<TCustomerInfoStep>(project, switches);
    utility = std::make_unique<TUtilityInfoStep>(project, analysis, *table);
    reportLayout = std::make_unique<TFinalReportLayout>(switches);

    form = std::make_unique<TFanForm>();
    customerPanel = new TCustomerStepPanel(*customer);
    utilityPanel = new TUtilityStepPanel(*utility, *table, project, switches);
    reportPanel = new TFinalReportPanel(*reportLayout);
    ASSERT_TRUE(form->InstallPanel(QStringLiteral("Step1"), customerPanel));
    ASSERT_TRUE(form->InstallPanel(QStringLiteral("Step2"), utilityPanel));
    ASSERT_TRUE(form->InstallPanel(QStringLiteral("Step5"), reportPanel));
    fields = std::make_unique<TPanelFieldSource>(form.get());
    // The field source must cover the installed panels before the table binds to it; values reach
    // the fields only after that.
    ASSERT_TRUE(table->Construct(fields.get(), nullptr)) << table->ErrorText().toStdString();
    table->PushValuesIntoFields();

    form->TopView()->setCurrentIndex(1);
    form->show();
    QApplication::setActiveWindow(form.get());
    // Focus checks in the helpers rely on the window being active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void StepPanelsFixture::ShowStep(int step)
{
    // Steps are numbered from 1, while page indexes start at 0.
    form->Steps()->setCurrentIndex(step - 1);
}

QLineEdit *StepPanelsFixture::Edit(const QString &name)
{
    return Control<QLineEdit>(name);
}

void StepPanelsFixture::Focus(QWidget *widget)
{
    widget->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
}

void StepPanelsFixture::Type(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    Focus(edit);
    edit->selectAll();
    // Backspace over the full selection empties the edit, then the text arrives key by key.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}
