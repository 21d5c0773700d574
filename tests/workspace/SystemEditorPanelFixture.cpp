/*
 * TPanelFieldSource resolves a parameter field name against the window's widgets and, when none
 * matches, against the workspace's text fields. The fixture builds the window with the system
 * editor panel over an analysis of two systems. It binds a parameter table to the window through
 * that source and gives tests helpers to reach fields by id and type into them as a user would.
 */
#include "SystemEditorPanelFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

TPanelFieldSource::TPanelFieldSource(QWidget *window)
    : widgets_(window), others_(TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace))
{
}

TParameterFieldLookup TPanelFieldSource::FindField(const QString &name)
{
    const TParameterFieldLookup lookup = widgets_.FindField(name);
    // A widget match wins; others_ is asked only when the window has no field of that name.
    return lookup.exists ? lookup : others_->FindField(name);
}

SystemEditorPanelFixture::~SystemEditorPanelFixture()
{
    // The window goes before the global switches are restored.
    form.reset();
    FeatureSwitches() = savedSwitches_;
}

void SystemEditorPanelFixture::SetUp()
{
    analysis.SetStartupDefaults();
    analysis.SetSystemCount(2);
    CreateWindow(TFeatureSwitches::RunTime());
}

void SystemEditorPanelFixture::CreateWindow(const TFeatureSwitches &switches)
{
    form.reset();
    fields.reset();
    editor.reset();
    // The switches are global and are set before the table and editor are built.
    FeatureSwitches() = switches;
    table = std::make_unique<TParameterTable>();
    editor = std::make_unique<TSystemEditor>(*table, analysis, project, scratch);
    form = std::make_unique<TFanForm>();
    panel = new TSystemEditorPanel(*editor);
    form->InstallSystemEditor(panel);
    fields = std::make_unique<TPanelFieldSource>(form.get());
    // The table binds to the fields first; the editor then initialises, values reach the fields,
    // and only then is the duty cycle validated.
    ASSERT_TRUE(table->Construct(fields.get(), nullptr)) << table->ErrorText().toStdString();
    editor->Initialise();
    table->PushValuesIntoFields();
    editor->ValidateDutyCycle(true);

    form->TopView()->setCurrentIndex(1);
    // Index 2 is the third step's page.
    form->Steps()->setCurrentIndex(2);
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

QLineEdit *SystemEditorPanelFixture::Field(int id)
{
    return Control<QLineEdit>(WorkspaceFieldName(id));
}

void SystemEditorPanelFixture::Focus(QWidget *widget)
{
    widget->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
}

void SystemEditorPanelFixture::TypeAndLeave(int id, const QString &text)
{
    QLineEdit *edit = Field(id);
    ASSERT_NE(edit, nullptr);
    Focus(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    // Focusing the system-name edit makes the typed field lose focus, as leaving it by hand would.
    Focus(Control<QLineEdit>(EditorControl::SystemName));
}
