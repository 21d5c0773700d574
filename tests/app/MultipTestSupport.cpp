/*
 * Implements MultipFixture: SetUp saves the global feature switches, clears the settings store and
 * resets the active project, and TearDown destroys the window and restores project and switches.
 * CreateWindow installs the switches before building the window, then binds it and reloads program
 * settings, so each window starts from the chosen switches and the cleared store.
 */
#include "MultipTestSupport.h"

#include "project/ProgramSetup.h"
#include "project/Project.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

void MultipFixture::SetUp()
{
    savedSwitches = FeatureSwitches();
    ClearStore();
    ActiveProject() = TProject{};
}

void MultipFixture::TearDown()
{
    DestroyWindow();
    ActiveProject() = TProject{};
    FeatureSwitches() = savedSwitches;
}

void MultipFixture::CreateWindow(std::initializer_list<TFeature> disabled)
{
    CreateWindow(TFeatureSwitches::FromList(disabled));
}

void MultipFixture::CreateWindow(const TFeatureSwitches &switches)
{
    FeatureSwitches() = switches;
    window = std::make_unique<TMultip>();
    binding = std::make_unique<TProgramSetupBinding>(*window);
    ASSERT_TRUE(binding->IsValid());
    ProgramSetup().ReloadAllFromStore();
}

void MultipFixture::DestroyWindow()
{
    // The binding is built from the window, so it goes first.
    binding.reset();
    window.reset();
}

void MultipFixture::Open(TMultipPage page, bool refreshFromStore)
{
    window->PrepareShow(page, refreshFromStore);
    window->show();
}

void MultipFixture::Click(const QString &buttonName)
{
    // A missing button already fails through Control; the click is then skipped instead of
    // dereferencing null.
    if (auto *button = Control<QPushButton>(buttonName))
        QTest::mouseClick(button, Qt::LeftButton);
}

void MultipFixture::Retype(const QString &editName, const QString &text)
{
    auto *edit = Control<QLineEdit>(editName);
    if (edit == nullptr)
        return;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void MultipFixture::ClearStore()
{
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("CORVANEK"),
              QStringLiteral("WMR"))
        .clear();
}
