/*
 * Builds the About dialog: a fixed-size white window. It shows the splash picture at the loading
 * screen's picture size, then a row with the maker's web link on the left and the version on the
 * right, then a Close button that accepts the dialog. Each child gets an object name, and the
 * dialog is centred on the screen when it is shown.
 */
#include "app/AboutBox.h"

#include "app/Link.h"
#include "app/Loading.h"
#include "app/ShellTexts.h"
#include "app/SvgPicture.h"
#include "update/UpdateVersion.h"
#include "widgets/ScreenFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About ") + ShellText::MainCaption);
    // The fixed-size hint together with only the title and close flags leaves the window without
    // minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Without autoFillBackground the Window colour set in the palette would not be painted.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *picture =
        new TSvgPicture(QStringLiteral(":/images/splash.svg"), TSvgPicture::TPlacement::Fill, this);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setFixedSize(TLoading::PictureWidth, TLoading::PictureHeight);

    Version = new QLabel(QStringLiteral("Version ") + QString(ProgramVersion), this);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    WebLink = new TLink(ShellText::MakerWebCaption, this);
    WebLink->setObjectName(QStringLiteral("URL"));
    WebLink->SetURL(ShellText::MakerWebAddress);
    WebLink->setToolTip(ShellText::WebsiteHint);

    CloseButton = new QPushButton(QStringLiteral("&Close"), this);
    CloseButton->setObjectName(QStringLiteral("OKButton"));
    // As the default button, Close also answers the Enter key.
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(WebLink);
    row->addStretch(1);
    row->addWidget(Version);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);

    auto *layout = new QVBoxLayout(this);
    // SetFixedSize keeps the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(picture);
    layout->addLayout(row);
    layout->addLayout(buttons);
    FitToScreenOnShow(*this, TCentreOn::Screen);
}
