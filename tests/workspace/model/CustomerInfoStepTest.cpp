/*
 * Checks the customer info step, which sits between the window's edits and the project's customer
 * record. SetText copies an edit's text into the project, cut to the edit's maximum length, and
 * marks the project modified only when the value differs. Load and Clear send values back to the
 * edits through TextChanged, and RebuildAddressBlock builds the address lines and announces them.
 * The fixture keeps two steps over one project, one with run-time switches, whose city, state and
 * zip form a single edit, and one with default switches. It also records the last text each field
 * was shown. The edit descriptions and key filters are checked on their own.
 */
#include "workspace/customer/CustomerInfoStep.h"

#include "WorkspaceModelFixture.h"

#include <map>

namespace {

using namespace Qt::StringLiterals;
using enum TCustomerField;

class CustomerInfoStepTest : public WorkspaceModelFixture
{
protected:
    CustomerInfoStepTest()
    {
        // Both steps report into the same map, so a test can read back what either step showed.
        for (TCustomerInfoStep *step : {&combined, &separate}) {
            QObject::connect(
                step, &TCustomerInfoStep::TextChanged,
                [this](TCustomerField field, const QString &text) { shown[field] = text; });
        }
    }

    // At run time the city, state and zip are one edit.
    TCustomerInfoStep combined{project, TFeatureSwitches::RunTime()};
    // Default switches keep city, state and zip as three edits.
    TCustomerInfoStep separate{project, TFeatureSwitches{}};
    // Holds the last text shown for each field; a field missing from the map was never shown.
    std::map<TCustomerField, QString> shown;
};

TEST_F(CustomerInfoStepTest, AChangeReachesTheProjectAndMarksItOnlyWhenItDiffers)
{
    int nameChanges = 0;
    QObject::connect(&combined, &TCustomerInfoStep::ProjectNameChanged,
                     [&](const QString &) { ++nameChanges; });
    // The company already matches, so the first SetText must leave the project unmodified.
    project.Customer.Company = u"Acme"_s;

    combined.SetText(Company, u"Acme"_s);
    EXPECT_FALSE(project.Modified);
    combined.SetText(ProjectName, u"Pump house"_s);
    EXPECT_TRUE(project.Modified);
    EXPECT_EQ(project.Customer.ProjectName, u"Pump house"_s);
    // Only the project-name change emitted ProjectNameChanged, once.
    EXPECT_EQ(nameChanges, 1);
}

TEST_F(CustomerInfoStepTest, TextIsCutToTheEditsMaximumLength)
{
    // The separate state edit holds 2 characters and the zip edit 5, so "ILL" becomes "IL" and the
    // nine digits keep five; the shown text is cut as well. The combined zip edit holds 45
    // characters and keeps the whole city line.
    separate.SetText(State, u"ILL"_s);
    EXPECT_EQ(project.Customer.StateCode, u"IL"_s);
    EXPECT_EQ(shown[State], u"IL"_s);
    separate.SetText(Zip, u"627041234"_s);
    EXPECT_EQ(project.Customer.Zip, u"62704"_s);
    combined.SetText(Zip, u"Springfield, IL 62704"_s);
    EXPECT_EQ(project.Customer.Zip, u"Springfield, IL 62704"_s);
}

TEST_F(CustomerInfoStepTest, LoadShowsTheProjectsValuesAndLeavesItUnmodified)
{
    project.Customer.ProjectName = u"Plant 7"_s;
    project.Customer.Email = u"a@b.example"_s;
    QString statusName;
    QObject::connect(&combined, &TCustomerInfoStep::ProjectNameChanged,
                     [&](const QString &name) { statusName = name; });

    combined.Load();
    EXPECT_FALSE(project.Modified);
    // Load shows every field exactly once, so the map's size equals CustomerFieldCount, and it
    // reports the project name for the status.
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(CustomerFieldCount));
    EXPECT_EQ(shown[ProjectName], u"Plant 7"_s);
    EXPECT_EQ(shown[Email], u"a@b.example"_s);
    EXPECT_EQ(statusName, u"Plant 7"_s);

    // The window's edits echo what they were given; that is no change.
    for (const auto &[field, text] : shown)
        combined.SetText(field, text);
    EXPECT_FALSE(project.Modified);
}

TEST_F(CustomerInfoStepTest, ClearEmptiesEveryEditIncludingTheProjectName)
{
    project.Customer.ProjectName = u"Plant 7"_s;
    project.Customer.City = u"Springfield"_s;
    project.Customer.TelNum = u"555 0100"_s;
    combined.Clear();
    // Clear resets the record to a default TCustomerInfo and, because the values differed, marks
    // the project modified.
    EXPECT_EQ(project.Customer, TCustomerInfo{});
    EXPECT_TRUE(project.Modified);
    EXPECT_EQ(shown[ProjectName], QString());
    EXPECT_EQ(shown[City], QString());
}

// Edits may still show an earlier project's values when a new project has already
// emptied the project: "Clear" empties every edit all the same, and changes nothing.
TEST_F(CustomerInfoStepTest, ClearingAnEmptyProjectEmptiesEveryEditAndChangesNothing)
{
    // Fills the map as if the edits still showed another project's values.
    for (TCustomerField field : CustomerFields())
        shown[field] = u"earlier project"_s;
    combined.Clear();
    EXPECT_FALSE(project.Modified);
    for (TCustomerField field : CustomerFields())
        EXPECT_EQ(shown[field], QString()) << static_cast<int>(field);
}

struct TBlockCase
{
    TCustomerInfo customer;
    bool combined;
    QStringList expected;
};

TEST_F(CustomerInfoStepTest, TheAddressBlockHasALinePerFilledValue)
{
    TCustomerInfo full;
    full.Contact = u"Ann Lee"_s;
    full.Title = u"Engineer"_s;
    full.Company = u"Acme"_s;
    full.Address = u"1 Main St"_s;
    full.City = u"Springfield"_s;
    full.StateCode = u"IL"_s;
    full.Zip = u"62704"_s;
    full.Country = u"USA"_s;
    TCustomerInfo noCity = full;
    noCity.City.clear();
    noCity.Title.clear();
    TCustomerInfo combinedText;
    combinedText.Company = u"Acme"_s;
    combinedText.City = u"ignored"_s;
    combinedText.Zip = u"Springfield, IL 62704"_s;

    // The separate form joins city, state and zip as "City, ST Zip" on one line and skips empty
    // values; an empty city removes the whole line. The combined form uses the zip edit's text as
    // that line and ignores City. An empty record gives no lines.
    const TBlockCase cases[] = {
        {full,
         false,
         {u"Ann Lee"_s, u"Engineer"_s, u"Acme"_s, u"1 Main St"_s, u"Springfield, IL 62704"_s}},
        // An empty city suppresses the whole city line.
        {noCity, false, {u"Ann Lee"_s, u"Acme"_s, u"1 Main St"_s}},
        {combinedText, true, {u"Acme"_s, u"Springfield, IL 62704"_s}},
        {TCustomerInfo{}, true, {}},
    };
    for (const TBlockCase &c : cases) {
        project.Customer = c.customer;
        TCustomerInfoStep &step = c.combined ? combined : separate;
        QStringList announced;
        // The connection is dropped on each pass because "announced" ends with the iteration; a
        // connection left in place would write into it after it is gone.
        const auto connection =
            QObject::connect(&step, &TCustomerInfoStep::AddressBlockChanged,
                             [&](const QStringList &lines) { announced = lines; });
        step.RebuildAddressBlock();
        QObject::disconnect(connection);
        // The shown block and the announced lines must agree.
        EXPECT_EQ(step.ShownAddressBlock(), c.expected);
        EXPECT_EQ(announced, c.expected);
    }
}

TEST_F(CustomerInfoStepTest, ProjectNameExitHandsTheNameToTheTree)
{
    project.Customer.ProjectName = u"Plant 7"_s;
    QString root;
    QObject::connect(&combined, &TCustomerInfoStep::ProjectNameLeft,
                     [&](const QString &name) { root = name; });
    // The name comes from the project, since no edit text was set.
    combined.ProjectNameExit();
    EXPECT_EQ(root, u"Plant 7"_s);
}

struct TEditCase
{
    TCustomerField field;
    const char *objectName;
    const char *caption;
    int maxLength;
    TKeyFilterKind filter;
    bool visible;
};

TEST(CustomerInfoFieldsTest, EveryEditHasItsCaptionLengthAndFilter)
{
    using enum TKeyFilterKind;
    // The edits in the order CustomerEdits gives them under default switches; AreaCode, Tel and
    // Fax have no filter, and Zip accepts only digits.
    const TEditCase separate[] = {
        {ProjectName, "ProjectName", "Project:", 45, Text, true},
        {Contact, "ContactFor", "Contact:", 45, Text, true},
        {Title, "TitleFor", "Title:", 25, Text, true},
        {Company, "CompanyFor", "Company:", 45, Text, true},
        {Address, "AddressFor", "Address:", 45, Text, true},
        {City, "CityFor", "City, State:", 45, Text, true},
        {State, "StateFor", ",", 2, Text, true},
        {Zip, "ZipFor", "Zip:", 5, Digits, true},
        {Country, "CountryFor", "Country:", 45, Text, true},
        {AreaCode, "AreaCodeFor", "Telephone:", 3, None, true},
        {Tel, "TelFor", "", 25, None, true},
        {Fax, "FaxFor", "Fax:", 25, None, true},
        {Email, "EmailFor", "E-mail:", 45, Text, true},
    };
    const std::vector<TCustomerEdit> edits = CustomerEdits(TFeatureSwitches{});
    ASSERT_EQ(edits.size(), std::size(separate));
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const TEditCase &c = separate[i];
        EXPECT_EQ(edits[i].Field, c.field);
        EXPECT_EQ(edits[i].ObjectName, QLatin1StringView(c.objectName));
        EXPECT_EQ(edits[i].Caption, QString::fromLatin1(c.caption)) << c.objectName;
        EXPECT_EQ(edits[i].MaxLength, c.maxLength) << c.objectName;
        EXPECT_EQ(edits[i].Filter, c.filter) << c.objectName;
        EXPECT_TRUE(edits[i].Visible);
    }
    // The area code edit is framed by parentheses.
    const TCustomerEdit area = CustomerEdit(AreaCode, TFeatureSwitches{});
    EXPECT_EQ(area.Prefix, u"("_s);
    EXPECT_EQ(area.Suffix, u")"_s);
}

TEST(CustomerInfoFieldsTest, TheCombinedCityRowIsOneWideTextEdit)
{
    const TFeatureSwitches runTime = TFeatureSwitches::RunTime();
    // Under run-time switches, City and State are hidden, and the Zip edit takes City's place and
    // Address's width.
    EXPECT_TRUE(CityStateZipCombined(runTime));
    EXPECT_FALSE(CustomerEdit(City, runTime).Visible);
    EXPECT_FALSE(CustomerEdit(State, runTime).Visible);
    const TCustomerEdit zip = CustomerEdit(Zip, runTime);
    EXPECT_TRUE(zip.Visible);
    EXPECT_EQ(zip.Caption, u"City / State / Zip:"_s);
    EXPECT_EQ(zip.MaxLength, 45);
    EXPECT_EQ(zip.Filter, TKeyFilterKind::Text);
    EXPECT_EQ(zip.PlaceOf, "CityFor"_L1);
    EXPECT_EQ(zip.WidthOf, "AddressFor"_L1);
    // A city, a comma, a two-letter state and a zip all pass its filter.
    for (QChar key : u"Springfield, IL 62704"_s)
        EXPECT_EQ(FilterFieldKey(zip.Filter, key), key);
}

struct TKeyCase
{
    TKeyFilterKind kind;
    char16_t key;
    bool passes;
};

TEST(CustomerInfoFieldsTest, KeyFiltersSwallowOnlyTheirKeys)
{
    using enum TKeyFilterKind;
    // Text swallows the brackets and '='; Digits passes digits and the key 0x08 but not letters or
    // '-'; None passes every key; Number passes digits but not letters. A swallowed key comes back
    // as a null QChar.
    const TKeyCase cases[] = {
        {Text, u'[', false},   {Text, u']', false},  {Text, u'=', false},   {Text, u'(', true},
        {Text, u'a', true},    {Digits, u'7', true}, {Digits, u'a', false}, {Digits, u'-', false},
        {Digits, 0x08, true},  {None, u'(', true},   {None, u'[', true},    {Number, u'5', true},
        {Number, u'x', false},
    };
    for (const TKeyCase &c : cases) {
        const QChar result = FilterFieldKey(c.kind, QChar(c.key));
        EXPECT_EQ(result, c.passes ? QChar(c.key) : QChar())
            << static_cast<int>(c.kind) << " " << static_cast<int>(c.key);
    }
}

} // namespace
