#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

// Draws SVG pictures of a text document as vector graphics, so that figures stay sharp
// and small in the PDF. Install() turns every <img> whose source is an .svg file into such
// an object, sized as the source gives it in CSS pixels.
class TSvgTextObject final : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Replaces the SVG pictures of `document` (whose relative names resolve in `folder`)
    // and registers the handler on it. `devicePixelsPerCssPixel` scales the sizes to the
    // document's paint device. Returns the names of pictures that could not be read.
    static QStringList Install(QTextDocument &document, const QString &folder,
                               double devicePixelsPerCssPixel);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    explicit TSvgTextObject(QObject *parent);
};
