#pragma once

#include <QLabel>

// One panel of the main window's status bar; some panels act on a click.
class TStatusPanel final : public QLabel
{
    Q_OBJECT

public:
    explicit TStatusPanel(const QString &name, QWidget *parent = nullptr);

    void SetTextColor(const QColor &color);
    QColor TextColor() const;

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
