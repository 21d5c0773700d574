#pragma once

#include <QLabel>

// A label that acts like a link: it takes the focus with Tab and reports a click of the
// left mouse button, Space or Enter. With a text it looks like a hyperlink; with a picture
// it is a clickable icon.
class TClickLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit TClickLabel(QWidget *parent = nullptr);

    // Link colour, underlined, with the pointing hand.
    void ShowAsLink();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool pressed_ = false;
};
