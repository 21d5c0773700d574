#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

// The program's help: the help pages in a browser window of their own, opened at a topic.
class THelpWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit THelpWindow(QWidget *parent = nullptr);

    // Shows the page of `topic` and brings the window to the front. While a modal window
    // is open the help window is modal too, so that it can be read and used.
    void ShowTopic(const QString &topic);

    QTextBrowser *Browser() const { return browser_; }

private:
    void UpdateTitle();

    QTextBrowser *browser_;
    QPushButton *back_;
    QPushButton *forward_;
    QPushButton *contents_;
};
