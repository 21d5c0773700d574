#pragma once

#include "reports/model/CompanyLogoChoice.h"

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;
class TLogoPicture;

// "Company Logo": shows the report's logo file and lets the user choose another. The
// program setup takes the file only when it was accepted with "&Ok".
class TCLg final : public QDialog
{
    Q_OBJECT

public:
    // The logo box: the note's maximum size, the picture fitted into it.
    static constexpr int LogoWidth = 250;
    static constexpr int LogoHeight = 100;

    explicit TCLg(QWidget *parent = nullptr);

    // Opens modally on the logo file `current`; the file accepted, or nothing.
    std::optional<QString> Choose(const QString &current);
    // What Choose does before the window shows; an open without exec() (tests) follows it
    // with show().
    void FormShow(const QString &current);
    // The logo file the window shows.
    QString FileName() const { return choice_.FileName(); }
    // The file accepted when the window closed, or nothing.
    std::optional<QString> Result() const { return choice_.Result(); }

    // The picture-file dialog's filter in its "Name (*.a;*.b)|*.a;*.b|" form.
    static QString PictureFilter();

public Q_SLOTS:
    // Escape and closing the window act as "&Cancel".
    void reject() override;

private:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // Shows `file` in LG1; false when it is no picture Qt can read.
    bool LoadPicture(const QString &file);

    TCompanyLogoChoice choice_;
    TLogoPicture *LG1 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    QPushButton *SpeedButton3 = nullptr;
};
