/*
 * Replaces SVG image fragments of a QTextDocument with custom text objects that carry the file
 * path and a scaled size, and registers a handler that gives that size to the layout and draws the
 * SVG into the given rectangle when the document is painted. Install must run after the HTML is
 * set and before layout or drawing.
 */
#include "docgen/SvgTextObject.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Numbers above Qt's UserObject and UserProperty bases, so they cannot clash with built-in
// formats.
constexpr int SvgObjectType = QTextFormat::UserObject + 1;
constexpr int PathProperty = QTextFormat::UserProperty + 1;
constexpr int SizeProperty = QTextFormat::UserProperty + 2;

struct TPicture
{
    int Position = 0;
    int Length = 0;
    QTextImageFormat Format;
};

} // namespace

TSvgTextObject::TSvgTextObject(QObject *parent) : QObject(parent) {}

QStringList TSvgTextObject::Install(QTextDocument &document, const QString &folder,
                                    double devicePixelsPerCssPixel)
{
    QList<TPicture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            if (image.isValid() &&
                image.name().endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
                pictures.append({fragment.position(), fragment.length(), image});
        }
    }

    QStringList problems;
    // From the end, so that earlier positions stay valid.
    for (auto picture = pictures.crbegin(); picture != pictures.crend(); ++picture) {
        const QString path = QDir(folder).absoluteFilePath(picture->Format.name());
        QSvgRenderer renderer(path);
        // A missing or invalid SVG is listed and left as its original image fragment.
        if (!QFileInfo(path).isFile() || !renderer.isValid()) {
            problems << picture->Format.name();
            continue;
        }
        QSizeF size(picture->Format.width(), picture->Format.height());
        // With either width or height unset, the SVG's own default size is used for both.
        if (size.width() <= 0 || size.height() <= 0)
            size = renderer.defaultSize();
        QTextCharFormat object;
        object.setObjectType(SvgObjectType);
        object.setProperty(PathProperty, path);
        // At 3.125 device pixels per CSS pixel, a 200 by 100 picture becomes 625 by 312.5.
        object.setProperty(SizeProperty, size * devicePixelsPerCssPixel);
        QTextCursor cursor(&document);
        cursor.setPosition(picture->Position);
        cursor.setPosition(picture->Position + picture->Length, QTextCursor::KeepAnchor);
        // Inserting over the selection replaces the whole image fragment with one object character
        // carrying the new format.
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }
    // The document is the handler's parent, so it owns and deletes it.
    document.documentLayout()->registerHandler(SvgObjectType, new TSvgTextObject(&document));
    return problems;
}

QSizeF TSvgTextObject::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    return format.property(SizeProperty).toSizeF();
}

void TSvgTextObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                const QTextFormat &format)
{
    QSvgRenderer renderer(format.property(PathProperty).toString());
    renderer.render(painter, rect);
}
