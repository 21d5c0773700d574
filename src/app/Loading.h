#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// The splash window shown while the program starts: one picture, no border, above every
// other window, centred on the screen. A click hides it. It also takes the project named
// on the command line.
class TLoading final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PictureWidth = 513;
    static constexpr int PictureHeight = 340;

    // `arguments`: the program's command line, its own name first.
    explicit TLoading(const QStringList &arguments, QWidget *parent = nullptr);

    QString CommandLineProject() const { return commandLineProject_; }
    bool CommandLineProjectExists() const { return commandLineProjectExists_; }

    // Shows the window and paints it before the caller goes on creating windows.
    void ShowAndPaint();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString commandLineProject_;
    bool commandLineProjectExists_ = false;
};
