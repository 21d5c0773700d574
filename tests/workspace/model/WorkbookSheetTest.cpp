/*
 * Builds small Excel workbooks in memory and checks two things: that ReadWorkbookSheet turns one
 * sheet into rows of cell texts, and that ImportSystems turns those rows into systems. Workbook
 * assembles the package parts and StoredZip packs them. These parts are the relations, the
 * workbook, one worksheet per name and the shared strings. The Systems rows mix shared, inline,
 * rich-text, formula, boolean and numeric cells, with gaps and with rows that carry no number. The
 * damaged cases then require both entry points to fail with the same message and to leave nothing
 * read.
 */
#include "workspace/exchange/WorkbookSheet.h"

#include "StoredZip.h"
#include "engine/NrxEnergySystem.h"
#include "workspace/exchange/SystemsImport.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Package relations that point at xl/workbook.xml, the first part a reader has to find.
const QByteArray Relations =
    "<?xml version=\"1.0\"?><Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
    "Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";

// A workbook whose sheets are named `names`; the sheet "sheetN.xml" holds `sheets[N-1]`.
QByteArray Workbook(const QStringList &names, const std::vector<QByteArray> &sheets,
                    const QByteArray &strings)
{
    QByteArray workbook = "<?xml version=\"1.0\"?><workbook "
                          "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships\"><sheets>";
    QByteArray relations = "<?xml version=\"1.0\"?><Relationships "
                           "xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                           "relationships\">";
    // Parts are kept in this order: the package relations first, then each worksheet, then the
    // workbook, its relations and the shared strings.
    std::vector<std::pair<QByteArray, QByteArray>> parts = {{"_rels/.rels", Relations}};
    // names and sheets must have the same length, because sheets is indexed by each name's
    // position. For names {Notes, Systems}, Systems gets n = 2, relation rId2 and part
    // xl/worksheets/sheet2.xml.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        workbook += "<sheet name=\"" + names[i].toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" +
                    n + "\"/>";
        relations += "<Relationship Id=\"rId" + n +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships/worksheet\" Target=\"worksheets/sheet" +
                     n + ".xml\"/>";
        parts.push_back({"xl/worksheets/sheet" + n + ".xml",
                         "<?xml version=\"1.0\"?><worksheet "
                         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                         "main\"><sheetData>" +
                             sheets[static_cast<std::size_t>(i)] + "</sheetData></worksheet>"});
    }
    // The shared-strings relation uses an absolute target, while the worksheet targets are
    // relative to xl/, so a reader has to resolve both forms.
    relations += "<Relationship Id=\"rIdS\" "
                 "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                 "sharedStrings\" Target=\"/xl/sharedStrings.xml\"/></Relationships>";
    parts.push_back({"xl/workbook.xml", workbook + "</sheets></workbook>"});
    parts.push_back({"xl/_rels/workbook.xml.rels", relations});
    parts.push_back({"xl/sharedStrings.xml",
                     "<?xml version=\"1.0\"?><sst "
                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
                         strings + "</sst>"});
    return StoredZip(parts);
}

// Shared strings, one of them rich text with a phonetic hint; a cell with a line break.
const QByteArray Strings = "<si><t>APP</t></si><si><t>MEF</t></si>"
                           "<si><r><t>Supply</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> "
                           "Fan</t></r><rPh><t>hint</t></rPh></si><si><t>Two_x000D_lines</t></si>";

// Row 1 is the header, and its third cell has no r attribute, so it lands in column D after C1.
// Row 2 holds only a styled empty cell and is dropped. The last row has no r and counts as row 5,
// after row 4.
const QByteArray Systems =
    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c>"
    "<c t=\"inlineStr\"><is><t>MHP</t></is></c></row>"
    "<row r=\"2\"><c r=\"A2\" s=\"1\"/></row>"
    "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>2</v></c><c r=\"C4\"><v>93.200000000000003</v></c>"
    "<c r=\"D4\"><f>20*2</f><v>40</v></c></row>"
    "<row><c r=\"A5\" t=\"s\"><v>3</v></c><c r=\"C5\" t=\"str\"><f>\"9\"&amp;\"1\"</f>"
    "<v>91</v></c><c r=\"D5\" t=\"b\"><v>1</v></c></row>";

TEST(WorkbookSheet, ReadsTheSystemsSheetsCellsAsTexts)
{
    const QByteArray bytes = Workbook({u"Notes"_s, u"Systems"_s},
                                      {"<row r=\"1\"><c t=\"inlineStr\"><is><t>x</t>"
                                       "</is></c></row>",
                                       Systems},
                                      Strings);
    TWorkbookSheet sheet;
    QString error;
    // The sheet name is matched without regard to case: "systems" finds "Systems".
    ASSERT_TRUE(ReadWorkbookSheet(bytes, u"systems"_s, sheet, error)) << error.toStdString();
    EXPECT_EQ(sheet.name, u"Systems"_s);
    ASSERT_EQ(sheet.rows.size(), 3);
    // lines keeps the sheet row number of each kept row, so the gap left by rows 2 and 3 stays
    // visible.
    EXPECT_EQ(sheet.lines, (QList<int>{1, 4, 5}));
    // Column B has no cell and reads as a null QString, and the inline string without r fills D.
    EXPECT_EQ(sheet.rows[0], (QStringList{u"APP"_s, QString(), u"MEF"_s, u"MHP"_s}));
    // Rich runs join into one text and the phonetic hint is left out. The number keeps its stored
    // digits unrounded, and the formula cell gives its cached value 40 rather than its formula.
    EXPECT_EQ(sheet.rows[1],
              (QStringList{u"Supply Fan"_s, QString(), u"93.200000000000003"_s, u"40"_s}));
    // _x000D_ comes out as a carriage return, the string formula gives its cached 91 and the
    // boolean gives 1.
    EXPECT_EQ(sheet.rows[2], (QStringList{u"Two\rlines"_s, QString(), u"91"_s, u"1"_s}));

    // Without a sheet of that name, the first is read.
    ASSERT_TRUE(ReadWorkbookSheet(bytes, u"Other"_s, sheet, error));
    EXPECT_EQ(sheet.name, u"Notes"_s);
}

TEST(WorkbookSheet, SystemsOfAWorkbookImport)
{
    const QByteArray bytes = Workbook({u"Systems"_s}, {Systems}, Strings);
    // The header row names the columns. A's texts become system names, C under MEF gives the motor
    // efficiency and D under MHP the horsepower, and the header row itself is no system.
    const TSystemsImportResult result = ImportSystems(bytes, {});
    ASSERT_TRUE(result.Ok()) << result.error.toStdString();
    ASSERT_EQ(result.systems.size(), 2u);
    EXPECT_EQ(result.systems[0]->SystemName(), "Supply Fan");
    EXPECT_FLOAT_EQ(result.systems[0]->MotorEfficiency(), 93.2f);
    EXPECT_FLOAT_EQ(result.systems[0]->MotorPowerHp(), 40.0f);
    // The editor keeps no line break in a name.
    EXPECT_EQ(result.systems[1]->SystemName(), "Two lines");

    // Only the MEF column is present, and its one value sits on sheet row 7.
    const QByteArray bad =
        Workbook({u"Systems"_s},
                 {"<row r=\"1\"><c t=\"inlineStr\"><is><t>MEF</t></is></c></row>"
                  "<row r=\"7\"><c t=\"inlineStr\"><is><t>high</t></is></c></row>"},
                 {});
    // The message gives the sheet's row number 7, not the value's position among the table rows.
    // It gives column 1 because the cell without r is placed in A.
    EXPECT_EQ(ImportSystems(bad, {}).error,
              u"Motor Efficiency Error: ROW 7, COLUMN 1.\n\"high\" is no number. The sheet "
              "\"Systems\" of the workbook was read with \".\" as this column's decimal mark."_s);
}

// What is no workbook this reads is refused with its cause, never half read.
TEST(WorkbookSheet, ADamagedWorkbookIsRefused)
{
    const QByteArray good = Workbook({u"Systems"_s}, {Systems}, Strings);
    // Each row a cell in the last column: a few bytes that would be a million cells.
    QByteArray farCells;
    // 62 rows times the 16384 columns up to XFD is 1015808 cells, just past the 1000000 limit
    // named in the FarCellsOfNoTable message.
    for (int row = 1; row <= 62; ++row)
        farCells += "<row><c r=\"XFD" + QByteArray::number(row) + "\"><v>1</v></c></row>";
    QByteArray badChecksum = good;
    // indexOf finds the shared-string text in the raw archive bytes, so one letter of that part's
    // data changes while its recorded checksum does not.
    badChecksum[badChecksum.indexOf("Supply")] = 'X';
    // CutShort keeps only the first half of the archive, losing the directory that sits at a zip's
    // end. SharedStringMissing has one string while the sheet's second cell names index 1. ZZZZ1
    // lies past the last column, and BrokenXml leaves a cell unclosed.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"CutShort", good.left(good.size() / 2),
         u"The file is a damaged zip archive: its directory cannot be read."_s},
        {"ChecksumDoesNotMatch", badChecksum,
         u"The workbook's part xl/sharedStrings.xml cannot be read: its checksum does not "
         "match."_s},
        {"NoWorkbook", StoredZip({{"word/document.xml", "<w/>"}}),
         u"The file is a zip archive but no Excel workbook: it has no part "
         "xl/workbook.xml."_s},
        {"SharedStringMissing", Workbook({u"Systems"_s}, {Systems}, "<si><t>APP</t></si>"),
         u"The workbook's part xl/worksheets/sheet1.xml is damaged: a cell names shared "
         "string 1, of 1."_s},
        {"CellBeyondTheLastColumn",
         Workbook({u"Systems"_s}, {"<row r=\"1\"><c r=\"ZZZZ1\"><v>1</v></c></row>"}, {}),
         u"The workbook's part xl/worksheets/sheet1.xml is damaged: a cell named \"ZZZZ1\"."_s},
        {"FarCellsOfNoTable", Workbook({u"Systems"_s}, {farCells}, {}),
         u"The sheet \"Systems\" has more than 1000000 cells: it holds no systems table."_s},
        {"BrokenXml", Workbook({u"Systems"_s}, {"<row r=\"1\"><c><v>1</v></row>"}, {}),
         u"The workbook's part xl/worksheets/sheet1.xml is damaged"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TWorkbookSheet sheet;
        QString error;
        EXPECT_FALSE(ReadWorkbookSheet(c.bytes, u"Systems"_s, sheet, error));
        // Only the start of each message is fixed, so the message is compared as a prefix.
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
        EXPECT_TRUE(sheet.rows.isEmpty());
        const TSystemsImportResult result = ImportSystems(c.bytes, {});
        // ImportSystems must report exactly the reader's message and yield no systems.
        EXPECT_EQ(result.error, error);
        EXPECT_TRUE(result.systems.empty());
    }
}

} // namespace
