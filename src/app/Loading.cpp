/*
 * Builds the borderless, always-on-top splash window and shows it during startup. The constructor
 * reads the project named on the command line once and stores both its name and whether it exists,
 * for the getters. The picture fills a window of fixed size.
 */
#include "app/Loading.h"

#include "app/CommandLine.h"
#include "app/ShellTexts.h"
#include "app/SvgPicture.h"
#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QVBoxLayout>

TLoading::TLoading(const QStringList &arguments, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      commandLineProject_(::CommandLineProject(arguments)),
      commandLineProjectExists_(::CommandLineProjectExists(commandLineProject_))
{
    setObjectName(QStringLiteral("Loading"));
    setWindowTitle(ShellText::ApplicationTitle);
    // Closing the splash is then not counted when Qt decides whether the last window has closed
    // and the application should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *picture =
        new TSvgPicture(QStringLiteral(":/images/splash.svg"), TSvgPicture::TPlacement::Fill, this);
    picture->setObjectName(QStringLiteral("Image1"));
    // Clicks pass through the picture to the window itself, whose mousePressEvent hides it.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    setFixedSize(PictureWidth, PictureHeight);
}

void TLoading::ShowAndPaint()
{
    FitToScreen(*this, TCentreOn::Screen);
    show();
    raise();
    repaint();
    // Processing events lets the show and the paint reach the screen before the caller goes on
    // with the rest of startup.
    QApplication::processEvents();
}

void TLoading::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    hide();
}
