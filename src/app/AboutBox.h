#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TLink;

// "About Corvane Wattmere": the program's picture, its version and a link to the maker's
// web site.
class TAboutBox final : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

private:
    QLabel *Version = nullptr;
    TLink *WebLink = nullptr;
    QPushButton *CloseButton = nullptr;
};
