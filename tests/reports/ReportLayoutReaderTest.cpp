/*
 * Tests reading report layouts from JSON. A valid layout yields objects with their kind,
 * rectangle, font, alignment, frame, fill, picture and visibility, and each faulty layout is
 * refused with an error naming the problem and where it is. Layout builds one valid page around
 * the given objects, so each case changes only one piece. Pictures named in a layout read from
 * disk are looked up beside the layout file.
 */
#include "reports/ReportLayoutReader.h"

#include "common/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A valid one-page layout; cases replace one piece of it.
QByteArray Layout(
    const QByteArray &objects,
    const QByteArray &page = R"("name": "Page1", "paper": [100, 100], "margins": [10, 10, 10, 10])",
    const QByteArray &head = R"("format": "wattmere-report-layout", "version": 1)")
{
    // The style big (20 point, bold) is always present for objects to refer to; head and page can
    // be replaced to break the format, version or page.
    return "{" + head + R"(, "styles": {"big": {"size": 20, "bold": true}}, "pages": [{)" + page +
           R"(, "objects": [)" + objects + "]}]}";
}

TEST(ReportLayoutReaderTest, ReadsObjectsOfEveryKindWithStylesAndDefaults)
{
    QString error;
    const auto layout = ReadReportLayout(
        Layout(R"({"type": "text", "name": "Title", "rect": [10, 10, 50, 8], "text": "[Page#]",
                   "style": "big", "bold": false, "align": "right", "valign": "center",
                   "frame": "tb", "fill": "#eeeeee"},
                  {"type": "picture", "name": "Logo", "rect": [10, 20, 20, 10],
                   "picture": ":/reports/main-logo.svg", "visible": false},
                  {"type": "shape", "name": "Box", "rect": [10, 40, 80, 20], "pen": 0.5},
                  {"type": "line", "name": "Rule", "rect": [10, 70, 80, 0]})"),
        {}, &error);
    ASSERT_TRUE(layout) << error.toStdString();
    // Declared as Title and looked up as TITLE: the lookup ignores case.
    const TReportObject *title = layout->Object(QStringLiteral("TITLE"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->kind, TReportObjectKind::Text);
    EXPECT_EQ(title->rect, QRectF(10, 10, 50, 8));
    // The layout gives no family, so this is the default one.
    EXPECT_EQ(title->font.family, QStringLiteral("Liberation Sans"));
    // The size is inherited from the style big.
    EXPECT_EQ(title->font.pointSize, 20);
    EXPECT_FALSE(title->font.bold) << "the object's own property wins over its style";
    // right and center combine into Qt's horizontal and vertical alignment flags.
    EXPECT_EQ(title->alignment, Qt::AlignRight | Qt::AlignVCenter);
    // The frame letters t and b switch on the top and bottom edges only.
    EXPECT_TRUE(title->frame.top && title->frame.bottom && !title->frame.left);
    EXPECT_EQ(title->fill, QColor(0xee, 0xee, 0xee));
    const TReportObject *logo = layout->Object(QStringLiteral("Logo"));
    ASSERT_NE(logo, nullptr);
    // The picture loads from a Qt resource path, and an invisible object is still read.
    EXPECT_FALSE(logo->picture.IsNull());
    EXPECT_FALSE(logo->visible);
    EXPECT_EQ(layout->Object(QStringLiteral("Rule"))->kind, TReportObjectKind::Line);
    EXPECT_EQ(layout->Object(QStringLiteral("Box"))->penWidth, 0.5);
}

TEST(ReportLayoutReaderTest, BadLayoutsGiveAnErrorThatSaysWhere)
{
    const QByteArray text = R"({"type": "text", "name": "A", "rect": [10, 10, 20, 5]})";
    // Some of the cases: margins of 60 + 60 mm on a 100 mm page leave no room; x = 5 lies inside
    // the 10 mm margin and counts as leaving the page; names clash regardless of case and with the
    // page's own name; color is a known property while colour is not; text is unknown on a shape.
    const struct
    {
        QByteArray json;
        const char *error;
    } cases[] = {
        {"{ not json", "not valid JSON"},
        {"[]", "must be a JSON object"},
        {Layout(text, R"("name": "Page1", "paper": [100, 100], "margins": [10, 10, 10, 10])",
                R"("format": "other", "version": 1)"),
         "not a report layout"},
        {Layout(text, R"("name": "Page1", "paper": [100, 100], "margins": [10, 10, 10, 10])",
                R"("format": "wattmere-report-layout", "version": 7)"),
         "version 7 is not supported"},
        {Layout(text, R"("name": "Page1", "paper": [100], "margins": [10, 10, 10, 10])"),
         "page 1 \"Page1\": \"paper\" must hold 2 numbers"},
        {Layout(text, R"("name": "Page1", "paper": [100, 100], "margins": [60, 10, 60, 10])"),
         "margins leave no room"},
        {Layout(R"({"type": "text", "name": "A", "rect": [5, 10, 20, 5]})"),
         "object 1 \"A\": the rectangle leaves the page"},
        {Layout(R"({"type": "text", "name": "A", "rect": [10, 10, 20, "5"]})"),
         "\"rect\" must hold 4 numbers"},
        {Layout(R"({"type": "text", "name": "A", "rect": [10, 10, 0, 5]})"), "positive width"},
        {Layout(text + R"(, {"type": "shape", "name": "a", "rect": [10, 20, 20, 5]})"),
         "object 2 \"a\": the name \"a\" is used twice"},
        {Layout(R"({"type": "text", "name": "Page1", "rect": [10, 10, 20, 5]})"), "used twice"},
        {Layout(R"({"type": "text", "name": "", "rect": [10, 10, 20, 5]})"), "name is missing"},
        {Layout(R"({"type": "circle", "name": "A", "rect": [10, 10, 20, 5]})"), "unknown type"},
        {Layout(R"({"type": "text", "name": "A", "rect": [10, 10, 20, 5], "colour": "red"})"),
         "unknown property \"colour\""},
        {Layout(R"({"type": "shape", "name": "A", "rect": [10, 10, 20, 5], "text": "x"})"),
         "unknown property \"text\""},
        {Layout(R"({"type": "text", "name": "A", "rect": [10, 10, 20, 5], "size": 0})"),
         "\"size\" must be a number from 1 to 200"},
        {Layout(R"({"type": "text", "name": "A", "rect": [10, 10, 20, 5], "align": "middle"})"),
         "\"align\" must be"},
        {Layout(R"({"type": "text", "name": "A", "rect": [10, 10, 20, 5], "color": "nocolour"})"),
         "not a colour"},
        {Layout(R"({"type": "text", "name": "A", "rect": [10, 10, 20, 5], "frame": "x"})"),
         "\"frame\" must be"},
        {Layout(R"({"type": "text", "name": "A", "rect": [10, 10, 20, 5], "style": "tiny"})"),
         "unknown style \"tiny\""},
        {Layout(
             R"({"type": "picture", "name": "P", "rect": [10, 10, 20, 5], "picture": "missing.svg"})"),
         "the picture \"missing.svg\" cannot be read"},
        {Layout(R"({"type": "text", "name": "A", "rect": [10, 10, 20, 5], "visible": "no"})"),
         "\"visible\" must be true or false"},
        {R"({"format": "wattmere-report-layout", "version": 1, "pages": []})", "no pages"},
    };
    // Each case must fail, and its error must contain the given fragment; errors number pages and
    // objects from 1 and quote their names, as in object 2 "a".
    for (const auto &c : cases) {
        // The error starts as a marker so that an error left untouched cannot pass the contains
        // check.
        QString error = QStringLiteral("unchanged");
        EXPECT_FALSE(ReadReportLayout(c.json, {}, &error)) << c.json.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error)))
            << "expected \"" << c.error << "\" in: " << error.toStdString();
    }
}

TEST(ReportLayoutReaderTest, APictureBesideTheLayoutFileIsFoundAndAMissingFileIsAnError)
{
    QTemporaryDir folder;
    // The logo is copied out of the resources next to the layout, which names it only by a
    // relative file name.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/reports/main-logo.svg"),
                            folder.filePath(QStringLiteral("logo.svg"))));
    QFile file(folder.filePath(QStringLiteral("layout.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Layout(
        R"({"type": "picture", "name": "P", "rect": [10, 10, 20, 5], "picture": "logo.svg"})"));
    file.close();
    QString error;
    // Reading from a file resolves logo.svg against the folder that holds layout.json.
    const auto layout = ReadReportLayoutFile(file.fileName(), &error);
    ASSERT_TRUE(layout) << error.toStdString();
    EXPECT_FALSE(layout->Object(QStringLiteral("P"))->picture.IsNull());

    // A layout file that does not exist fails with the same cannot be read wording as a missing
    // picture.
    EXPECT_FALSE(ReadReportLayoutFile(folder.filePath(QStringLiteral("none.json")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot be read")));
}

} // namespace
