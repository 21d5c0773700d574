#include "reports/ReportPdf.h"

#include "reports/ReportFile.h"

#include <QDateTime>
#include <QIODevice>
#include <QPdfWriter>

namespace {

// Device units per inch of the PDF: fine enough that no position is visibly rounded.
constexpr int Resolution = 1200;
// What a picture needs on screen and on an office printer, for the smaller e-mail PDF.
constexpr double EmailImageDpi = 150;

// The document's metadata. Qt writes no author or subject into the document information,
// so the blank ones go into the XMP metadata that readers show.
QByteArray XmpMetadata(const TReportPdfSettings &settings)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
            " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
            "  <rdf:Description rdf:about=\"\"\n"
            "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
            "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
            "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
            "   <dc:format>application/pdf</dc:format>\n"
            "   <dc:title><rdf:Alt><rdf:li "
            "xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
            "   <dc:creator><rdf:Seq><rdf:li> </rdf:li></rdf:Seq></dc:creator>\n"
            "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\"> </rdf:li></rdf:Alt>"
            "</dc:description>\n"
            "   <xmp:CreatorTool>%2</xmp:CreatorTool>\n"
            "   <xmp:CreateDate>%3</xmp:CreateDate>\n"
            "   <pdf:Producer>Qt %4</pdf:Producer>\n"
            "  </rdf:Description>\n"
            " </rdf:RDF>\n"
            "</x:xmpmeta>\n"
            "<?xpacket end=\"w\"?>")
            .arg(settings.title.toHtmlEscaped(), settings.creator.toHtmlEscaped(),
                 now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate),
                 QString::fromLatin1(qVersion()));
    return xmp.toUtf8();
}

} // namespace

bool WriteReportPdf(const TPreparedReport &report, QIODevice &output,
                    const TReportPdfSettings &settings, const TReportPaintProgress &progress,
                    QString *error)
{
    QPdfWriter writer(&output);
    writer.setResolution(Resolution);
    writer.setTitle(settings.title);
    writer.setCreator(settings.creator);
    writer.setDocumentXmpMetadata(XmpMetadata(settings));
    TReportPaintOptions options;
    options.maxImageDpi = settings.printOptimised ? 0 : EmailImageDpi;
    return PaintReportPages(report, writer, AllReportPages(report), options, progress, error);
}

bool WriteReportPdfFile(const TPreparedReport &report, const QString &path,
                        const TReportPdfSettings &settings, const TReportPaintProgress &progress,
                        QString *error)
{
    return WriteReportFileInOnePiece(
        path,
        [&](QIODevice &file, QString *failure) {
            return WriteReportPdf(report, file, settings, progress, failure);
        },
        error);
}
