/*
 * Builds the "Company Logo" dialog and runs it. Choose calls FormShow, which loads the current
 * file into the preview and tells the choice model what is shown, then runs the dialog modally and
 * returns the model's result. Picking a file loads it into the preview and passes the file to the
 * model, together with whether it loaded. Ok lets the model decide whether the dialog closes as
 * accepted. Cancel, Escape and closing the window all go through reject, which tells the model
 * before the dialog closes. The preview widget paints the picture fitted into a fixed box and
 * drops to zero height when there is no picture.
 */
#include "app/CLg.h"

#include "app/FileDialog.h"
#include "app/ProgramFolders.h"
#include "project/FileFilters.h"
#include "reports/ReportGraphic.h"
#include "widgets/ScreenFit.h"
#include "widgets/WidgetBuilders.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

// The logo as the report paints it: centred and fitted into the box with its proportions.
class TLogoPicture final : public QWidget
{
public:
    explicit TLogoPicture(QWidget *parent) : QWidget(parent) {}

    void SetPicture(const TReportGraphic &picture)
    {
        picture_ = picture;
        // update() schedules a repaint, so a new picture appears without the caller asking for
        // one.
        update();
    }
    const TReportGraphic &Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A null picture paints nothing, and the panel's white background shows through.
        if (picture_.IsNull())
            return;
        QPainter painter(this);
        // The picture is scaled to the widget's rectangle, so smooth scaling keeps a shrunk or
        // stretched logo from looking jagged.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        picture_.Paint(painter, rect(), false);
    }

private:
    TReportGraphic picture_;
};

TCLg::TCLg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CLg"));
    setWindowTitle(QStringLiteral("Company Logo"));
    // A dialog border with a title but without the title bar's buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlLogo"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    // The panel is forced to white with black text, so the logo and the note look the same
    // whatever the desktop's colour scheme.
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);

    auto *note = new QLabel(QStringLiteral("Maximum size 250 x 100 pixels"), panel);
    note->setAlignment(Qt::AlignCenter);
    LG1 = new TLogoPicture(panel);
    LG1->setObjectName(QStringLiteral("LG1"));
    // The preview starts at zero height. LoadPicture gives it LogoHeight only once a picture
    // loads, so an empty choice takes no room in the panel.
    LG1->setFixedSize(LogoWidth, 0);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(note);
    panelLayout->addWidget(LG1, 0, Qt::AlignHCenter);

    SpeedButton1 = NewButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Ok"), this);
    SpeedButton1->setToolTip(QStringLiteral("Accept"));
    SpeedButton2 = NewButton(QStringLiteral("SpeedButton2"), QStringLiteral("&Cancel"), this);
    SpeedButton2->setToolTip(QStringLiteral("Press here to cancel"));
    SpeedButton3 = NewButton(QStringLiteral("SpeedButton3"), QStringLiteral("&Select File"), this);
    SpeedButton3->setToolTip(QStringLiteral("Select graphics file"));
    for (QPushButton *button : {SpeedButton1, SpeedButton2, SpeedButton3})
        button->setFlat(true);
    connect(SpeedButton1, &QPushButton::clicked, this, &TCLg::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TCLg::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TCLg::SpeedButton3Click);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton3);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog always takes its layout's size hint. It therefore grows and
    // shrinks as the preview switches between 0 and LogoHeight, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitToScreenOnShow(*this, TCentreOn::Screen);
}

// The filter is returned in the pipe-separated form; SpeedButton3Click converts it with
// ToQtFileDialogFilters before opening the file dialog.
QString TCLg::PictureFilter()
{
    // The metafile entries of old give way to the vector and raster formats Qt reads.
    return QStringLiteral(
        "All (*.jpg;*.jpeg;*.bmp;*.ico;*.png;*.gif;*.svg)|*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.svg|"
        "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|"
        "PNG Image File (*.png)|*.png|GIF Image File (*.gif)|*.gif|"
        "SVG Drawing (*.svg)|*.svg");
}

std::optional<QString> TCLg::Choose(const QString &current)
{
    FormShow(current);
    // exec() blocks until done or reject closes the dialog. Its return code is not used, because
    // SpeedButton1Click or reject has already updated the model that Result reads.
    exec();
    return Result();
}

void TCLg::FormShow(const QString &current)
{
    setWindowTitle(QStringLiteral("Company Logo"));
    // The file is loaded only when it is an existing regular file. For a missing file or a folder
    // the preview is cleared, and the model still gets `current` with loaded false.
    const bool loaded = QFileInfo(current).isFile() && LoadPicture(current);
    if (!loaded)
        LoadPicture(QString());
    choice_.Show(current, loaded);
}

bool TCLg::LoadPicture(const QString &file)
{
    // An empty name gives a null picture without reading the disk; this is how FormShow clears the
    // preview.
    const TReportGraphic picture =
        file.isEmpty() ? TReportGraphic() : TReportGraphic::FromFile(file);
    LG1->SetPicture(picture);
    // The height follows the outcome: 0 for a null picture, LogoHeight (100) for a loaded one,
    // while the width stays fixed at LogoWidth.
    LG1->setFixedHeight(picture.IsNull() ? 0 : LogoHeight);
    return !picture.IsNull();
}

void TCLg::SpeedButton3Click()
{
    TFileDialogRequest request;
    request.Title = QStringLiteral("Select graphics file");
    const QFileInfo current(choice_.FileName());
    // The file dialog starts in the folder of the logo shown when that file exists, and otherwise
    // in the default project folder.
    request.Folder = current.isFile() ? current.absolutePath() : DefaultProjectFolder();
    request.Filters = ToQtFileDialogFilters(PictureFilter());
    const QString file = TFileDialog::Instance().GetOpenFileName(this, request);
    // An empty name means the dialog was cancelled; the preview and the model keep what they had.
    if (file.isEmpty())
        return;
    // The model receives the file together with whether Qt could read it as a picture.
    choice_.Select(file, LoadPicture(file));
}

void TCLg::SpeedButton1Click()
{
    // Ok() runs first, so Accepted() reflects the model's decision about the current choice; that
    // decision picks the dialog's return code.
    choice_.Ok();
    done(choice_.Accepted() ? QDialog::Accepted : QDialog::Rejected);
}

void TCLg::SpeedButton2Click()
{
    // Cancel goes through reject, so that cancelling reaches the model in one place.
    reject();
}

void TCLg::reject()
{
    // Cancel runs before the base class closes the dialog, so Result() already reflects it when
    // exec() returns in Choose.
    choice_.Cancel();
    QDialog::reject();
}
