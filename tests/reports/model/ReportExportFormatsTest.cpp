/*
 * Checks that ReportExportPath adds a format's extension only when the path does not already end
 * in one of that format's own extensions, in any letter case. It also checks that
 * ReportExportFormatOfPath reads each resulting path back to the same format. The second test
 * covers looking formats up by name and the file-dialog filter texts.
 */
#include "reports/model/ReportExportFormats.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportExportFormats, PathsGetTheirFormatsExtensionOnce)
{
    struct TCase
    {
        TExportFormat format;
        QString given;
        QString path;
    };
    // Each row is also a round trip: 'r.gif.tif' must read back as Tif, and a bare trailing dot as
    // in 'r.' still gets '.gif' after it.
    const std::vector<TCase> cases = {
        {TExportFormat::Pdf, QStringLiteral("Plant A"), QStringLiteral("Plant A.pdf")},
        {TExportFormat::Pdf, QStringLiteral("Plant A.PDF"), QStringLiteral("Plant A.PDF")},
        // A project name with a dot is no extension.
        {TExportFormat::Rtf, QStringLiteral("dir/Plant 2.5"), QStringLiteral("dir/Plant 2.5.rtf")},
        {TExportFormat::Html, QStringLiteral("r.htm"), QStringLiteral("r.htm")},
        {TExportFormat::Jpg, QStringLiteral("r.jpeg"), QStringLiteral("r.jpeg")},
        // Another format's extension is part of the name.
        {TExportFormat::Tif, QStringLiteral("r.gif"), QStringLiteral("r.gif.tif")},
        {TExportFormat::Bmp, QStringLiteral("r"), QStringLiteral("r.bmp")},
        {TExportFormat::Gif, QStringLiteral("r."), QStringLiteral("r..gif")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(ReportExportPath(c.given, c.format), c.path);
        EXPECT_EQ(ReportExportFormatOfPath(c.path), c.format);
    }
}

TEST(ReportExportFormats, NamesAndFilters)
{
    EXPECT_EQ(ReportExportFormatNamed(QStringLiteral("TIFF")), TExportFormat::Tif);
    EXPECT_EQ(ReportExportFormatNamed(QStringLiteral("jpg")), TExportFormat::Jpg);
    // An unknown name and an empty one both give no format.
    EXPECT_EQ(ReportExportFormatNamed(QStringLiteral("png")), std::nullopt);
    EXPECT_EQ(ReportExportFormatNamed(QString()), std::nullopt);
    EXPECT_EQ(ReportExportFilter(TExportFormat::Jpg),
              QStringLiteral("JPEG pictures (*.jpg *.jpeg)"));
    EXPECT_EQ(ReportExportFilter(TExportFormat::Pdf), QStringLiteral("PDF files (*.pdf)"));
}

} // namespace
