#pragma once

#include <QColor>
#include <QCursor>
#include <QLabel>

// The program's hyperlink label: underlined blue text. While the mouse is over it, it
// shows HoverColor and the hand cursor. A click opens URL through the desktop; without a
// URL it emits Clicked instead.
class TLink : public QLabel
{
    Q_OBJECT

public:
    static constexpr int DefaultWidth = 50;

    explicit TLink(QWidget *parent = nullptr);
    TLink(const QString &text, QWidget *parent = nullptr);

    QString URL() const { return url_; }
    void SetURL(const QString &url) { url_ = url; }
    QColor HoverColor() const { return hoverColor_; }
    void SetHoverColor(const QColor &color) { hoverColor_ = color; }
    QColor FontColor() const;
    void SetFontColor(const QColor &color);

    // What a click does: opens URL, or emits Clicked without one. False when URL could
    // not be opened.
    bool Click();

signals:
    void Clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString url_;
    QColor hoverColor_ = Qt::red;
    QColor savedColor_;
    QCursor savedCursor_;
    bool hovering_ = false;
};
