#include "workspace/exchange/ZipPartsCheck.h"

#include "StoredZip.h"

#include <gtest/gtest.h>

namespace {

const QByteArray Sheet = "<?xml version=\"1.0\"?>\n<worksheet><sheetData><row r=\"1\"><c "
                         "r=\"A1\"><v>1</v></c></row></sheetData></worksheet>";

// A workbook part cut short in a temporary file is still a valid zip entry: only its
// content shows that it is not whole.
TEST(ZipPartsCheckTest, FindsAPartCutShort)
{
    const struct
    {
        const char *name;
        QByteArray archive;
        bool whole;
        QString broken;
    } cases[] = {
        {"Whole",
         StoredZip({{"[Content_Types].xml", "<Types/>"}, {"xl/sheet1.xml", Sheet}}),
         true,
         {}},
        {"CutMidway",
         StoredZip({{"[Content_Types].xml", "<Types/>"}, {"xl/sheet1.xml", Sheet.left(60)}}), false,
         QStringLiteral("xl/sheet1.xml")},
        {"CutToNothing", StoredZip({{"xl/sheet1.xml", QByteArray()}}), false,
         QStringLiteral("xl/sheet1.xml")},
        {"ArchiveCutShort", StoredZip({{"xl/sheet1.xml", Sheet}}).left(80), false,
         QStringLiteral("the archive's directory")},
        // Pictures and other parts that are not XML are only checked for their size.
        {"Binary", StoredZip({{"xl/media/image1.png", QByteArray("\x89PNG")}}), true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString broken;
        EXPECT_EQ(ZipPartsAreWhole(c.archive, &broken), c.whole);
        EXPECT_EQ(broken, c.broken);
    }
}

} // namespace
