#include "widgets/ScrollPage.h"

TScrollPage::TScrollPage(QWidget *page, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
    // The page shows the background of whatever holds it, as it would without scrolling.
    page->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

QSize TScrollPage::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}
