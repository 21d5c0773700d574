#pragma once

#include <QWidget>

class QSvgRenderer;

// Paints a vector picture: stretched over the whole widget, or at its own size in the
// middle (smaller when the widget is too small), on the widget's background.
class TSvgPicture final : public QWidget
{
    Q_OBJECT

public:
    enum class TPlacement
    {
        Fill,
        Centre,
    };

    TSvgPicture(const QString &resource, TPlacement placement, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *renderer_;
    TPlacement placement_;
};
