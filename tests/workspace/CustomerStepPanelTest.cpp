/*
 * Checks the customer-information step of the workspace. Each line edit writes straight into the
 * project's customer record through its key filter and length limit. Loading fills the edits
 * without touching the project, and Clear empties everything. The city, state and zip row takes
 * one of two layouts, depending on the switches the window was built with. The panel also builds
 * an address block in a hidden memo and announces project-name edits and a request to edit contact
 * details. StepPanelsFixture supplies the project, the form and helpers that type into and focus
 * controls.
 */
#include "StepPanelsFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

class CustomerStepPanelTest : public StepPanelsFixture
{
protected:
    void SetUp() override
    {
        StepPanelsFixture::SetUp();
        // Every test starts on step 1, the customer page.
        ShowStep(1);
    }

    // Finds the caption by its buddy rather than by its text, and counts only a visible label, so
    // the caption the user actually sees is what gets compared.
    QString VisibleCaptionOf(const QLineEdit *edit)
    {
        for (const QLabel *label : customerPanel->findChildren<QLabel *>()) {
            if (label->buddy() == edit && label->isVisible())
                return label->text();
        }
        return {};
    }
};

// What the user types goes into the project at once, within the edit's key filter and
// maximum length, and marks the project modified.
TEST_F(CustomerStepPanelTest, TypingReachesTheProjectThroughTheKeyFilters)
{
    struct TCase
    {
        const char16_t *edit;
        const char16_t *typed;
        const char16_t *kept;
    };
    // "[Pump]=2" loses the brackets and the equals sign to the filter, leaving "Pump2"; the email
    // filter likewise drops "=".
    const TCase cases[] = {
        {u"ProjectName", u"[Pump]=2", u"Pump2"},
        {u"CompanyFor", u"Acme Water", u"Acme Water"},
        // The telephone edits let every key pass.
        {u"TelFor", u"(555) 123-4", u"(555) 123-4"},
        {u"AreaCodeFor", u"(55", u"(55"},
        // The combined city field is the zip edit with the text filter and 45 characters.
        {u"ZipFor", u"Springfield, IL 62701", u"Springfield, IL 62701"},
        {u"EmailFor", u"a=b@c", u"ab@c"},
    };
    for (const TCase &c : cases) {
        // Cleared before each edit so that every edit has to set Modified on its own.
        project.Modified = false;
        QLineEdit *edit = Edit(QString::fromUtf16(c.edit));
        Type(edit, QString::fromUtf16(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf16(c.kept)) << edit->objectName().toStdString();
        EXPECT_TRUE(project.Modified) << edit->objectName().toStdString();
    }
    EXPECT_EQ(project.Customer.ProjectName, u"Pump2"_s);
    EXPECT_EQ(project.Customer.TelNum, u"(555) 123-4"_s);
    EXPECT_EQ(project.Customer.Zip, u"Springfield, IL 62701"_s);
}

TEST_F(CustomerStepPanelTest, EditsStopAtTheirMaximumLength)
{
    // 50 characters typed, 45 kept; the title edit keeps 25 of 30.
    Type(Edit(u"ProjectName"_s), QString(50, u'x'));
    EXPECT_EQ(project.Customer.ProjectName, QString(45, u'x'));
    Type(Edit(u"TitleFor"_s), QString(30, u'y'));
    EXPECT_EQ(project.Customer.Title, QString(25, u'y'));
}

TEST_F(CustomerStepPanelTest, ProjectNameChangesAndLeavingAreAnnounced)
{
    QSignalSpy changed(customer.get(), &TCustomerInfoStep::ProjectNameChanged);
    QSignalSpy left(customer.get(), &TCustomerInfoStep::ProjectNameLeft);
    Type(Edit(u"ProjectName"_s), u"AB"_s);
    // One signal per typed key, and none for leaving while focus stays.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(left.count(), 0);
    // Moving focus to another edit is what announces leaving, carrying the final text.
    Focus(Edit(u"ContactFor"_s));
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left.at(0).at(0).toString(), u"AB"_s);
}

// The edits show an opened project's values without taking them back: a value longer
// than its edit is shown cut, and the project stays as it was, unmodified.
TEST_F(CustomerStepPanelTest, LoadLeavesTheProjectUnmodified)
{
    project.Customer.ProjectName = QString(50, u'n');
    project.Customer.Country = u"Canada"_s;
    customer->Load();
    // The edit shows the first 45 of 50 characters while the project keeps all 50.
    EXPECT_EQ(Edit(u"ProjectName"_s)->text(), QString(45, u'n'));
    EXPECT_EQ(Edit(u"CountryFor"_s)->text(), u"Canada"_s);
    EXPECT_EQ(project.Customer.ProjectName, QString(50, u'n'));
    EXPECT_FALSE(project.Modified);
}

// "Clear" empties every edit, the project name too, and the project follows.
TEST_F(CustomerStepPanelTest, ClearEmptiesEveryField)
{
    project.Customer.ProjectName = u"Plant 2"_s;
    project.Customer.Contact = u"Jane Doe"_s;
    project.Customer.Zip = u"Springfield"_s;
    customer->Load();
    EXPECT_EQ(Edit(u"ProjectName"_s)->text(), u"Plant 2"_s);
    EXPECT_EQ(Edit(u"ZipFor"_s)->text(), u"Springfield"_s);
    project.Modified = false;

    Control<QPushButton>(u"ClearInfo"_s)->click();
    // This includes edits hidden in the current layout.
    for (QLineEdit *edit : customerPanel->findChildren<QLineEdit *>())
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    EXPECT_TRUE(project.Customer.ProjectName.isEmpty());
    EXPECT_TRUE(project.Customer.Contact.isEmpty());
    EXPECT_TRUE(project.Modified);
}

TEST_F(CustomerStepPanelTest, CityRowFollowsTheSwitch)
{
    // At run time city, state and zip are one field in the city's place.
    EXPECT_FALSE(Edit(u"CityFor"_s)->isVisible());
    EXPECT_FALSE(Edit(u"StateFor"_s)->isVisible());
    QLineEdit *zip = Edit(u"ZipFor"_s);
    EXPECT_TRUE(zip->isVisible());
    EXPECT_EQ(zip->maxLength(), 45);
    EXPECT_EQ(zip->width(), Edit(u"AddressFor"_s)->width());
    // Mapped into form coordinates so that edits under different parents can be compared.
    EXPECT_EQ(zip->mapTo(form.get(), QPoint()).x(),
              Edit(u"AddressFor"_s)->mapTo(form.get(), QPoint()).x());
    EXPECT_EQ(VisibleCaptionOf(zip), u"City / State / Zip:"_s);
    // Neither the separate zip caption nor the comma between city and state may show.
    for (QLabel *label : customerPanel->findChildren<QLabel *>()) {
        if (label->isVisible()) {
            EXPECT_NE(label->text(), u"Zip:"_s);
            EXPECT_NE(label->text(), u","_s);
        }
    }

    // Rebuilds the window with every switch on, which splits the row into three edits.
    CreateWindow(AllEnabled());
    ShowStep(1);
    for (const char16_t *name : {u"CityFor", u"StateFor", u"ZipFor"})
        EXPECT_TRUE(Edit(QString::fromUtf16(name))->isVisible());
    zip = Edit(u"ZipFor"_s);
    EXPECT_EQ(zip->maxLength(), 5);
    EXPECT_GT(zip->x(), Edit(u"StateFor"_s)->x());
    EXPECT_EQ(VisibleCaptionOf(Edit(u"CityFor"_s)), u"City, State:"_s);
    // Only digits pass, leaving 6,2,7,0,1,9; the five-character limit then refuses the final 9,
    // giving 62701.
    Type(zip, u"62a7-01x9"_s);
    EXPECT_EQ(zip->text(), u"62701"_s);
}

TEST_F(CustomerStepPanelTest, AddressBlockIsShownInTheHiddenMemo)
{
    Type(Edit(u"ContactFor"_s), u"Jane Doe"_s);
    Type(Edit(u"ZipFor"_s), u"Springfield, IL 62701"_s);
    // The memo is rebuilt on request; the empty fields between contact and zip leave no blank
    // lines.
    customer->RebuildAddressBlock();
    auto *memo = Control<QPlainTextEdit>(u"PrepForMemo"_s);
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(memo->toPlainText(), u"Jane Doe\nSpringfield, IL 62701"_s);
}

TEST_F(CustomerStepPanelTest, EditContactInformationIsForTheWindow)
{
    auto *button = Control<QPushButton>(u"BitBtn10"_s);
    EXPECT_EQ(button->text(), u"Edit contact information"_s);
    EXPECT_EQ(button->toolTip(), u"Edit \"Prepared by\" information"_s);
    EXPECT_EQ(Control<QPushButton>(u"ClearInfo"_s)->toolTip(),
              u"Clear project and customer information"_s);
    // The panel only announces the request; acting on it is left to whatever listens to the
    // signal.
    QSignalSpy requested(customerPanel, &TCustomerStepPanel::EditContactInformationRequested);
    button->click();
    EXPECT_EQ(requested.count(), 1);
}

} // namespace
