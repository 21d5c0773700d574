#pragma once

#include <QScrollArea>

// A page that scrolls once its window is made smaller than the page, so that a large page
// does not keep its window from fitting a small screen. While there is room it asks for
// the page's full size and looks like the page alone.
class TScrollPage final : public QScrollArea
{
public:
    // Takes `page` over.
    explicit TScrollPage(QWidget *page, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Back to the page's top-left corner.
    void ScrollHome();
};

// Every scroll page inside `root` back at its top-left corner: a window opens at the
// start of its pages, not where the user left them last time.
void ScrollPagesHome(QWidget &root);
