/*
 * Holds a QSvgRenderer parented to the widget and draws it in one of two ways. It is either
 * stretched over the whole widget, or centred at its default size and shrunk, keeping its aspect
 * ratio, only when it would not fit.
 */
#include "app/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

TSvgPicture::TSvgPicture(const QString &resource, TPlacement placement, QWidget *parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)), placement_(placement)
{
}

QSize TSvgPicture::sizeHint() const
{
    return renderer_->defaultSize();
}

void TSvgPicture::paintEvent(QPaintEvent *)
{
    // A resource that cannot be read paints nothing, so the background shows.
    if (!renderer_->isValid())
        return;
    QPainter painter(this);
    if (placement_ == TPlacement::Fill) {
        renderer_->render(&painter, QRectF(rect()));
        return;
    }
    QSizeF size = renderer_->defaultSize();
    // A 200x100 picture in a 100x100 widget scales to 100x50 and is drawn at (0,25).
    if (size.width() > width() || size.height() > height())
        size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QPointF corner((width() - size.width()) / 2.0, (height() - size.height()) / 2.0);
    renderer_->render(&painter, QRectF(corner, size));
}
