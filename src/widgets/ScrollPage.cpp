#include "widgets/ScrollPage.h"

#include <QScrollBar>

TScrollPage::TScrollPage(QWidget *page, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // It shows no focus: Tab goes to the page's controls, which it scrolls into sight.
    setFocusPolicy(Qt::NoFocus);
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

void TScrollPage::ScrollHome()
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ScrollPagesHome(QWidget &root)
{
    for (QScrollArea *area : root.findChildren<QScrollArea *>()) {
        if (auto *page = dynamic_cast<TScrollPage *>(area))
            page->ScrollHome();
    }
}
