/*
 * Shows a label, a progress bar and a cancel button for a download. The bar stays busy until a
 * positive total arrives. "&Cancel", Esc and the close button all go through reject, which emits
 * Cancelled. Finish drops every Cancelled connection before hiding, so nothing afterwards reports
 * a cancel.
 */
#include "update/DownloadProgress.h"

#include "update/UpdateTexts.h"
#include "widgets/ScreenFit.h"
#include "widgets/WidgetBuilders.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The bar counts thousandths of the download, so that any size fits its int range.
constexpr int BarSteps = 1000;

} // namespace

TDownloadProgress::TDownloadProgress(QWidget *parent)
    : QDialog(parent), label_(new QLabel(UpdateText::DownloadProgress, this)),
      bar_(new QProgressBar(this)),
      cancel_(NewButton(QStringLiteral("DownloadCancel"), UpdateText::CancelButton, this))
{
    setObjectName(QStringLiteral("UpdateDownloadProgress"));
    setWindowTitle(UpdateText::ProgramTitle);
    setWindowModality(Qt::ApplicationModal);
    bar_->setObjectName(QStringLiteral("DownloadBar"));
    // A range of 0 to 0 makes QProgressBar show a busy indicator.
    bar_->setRange(0, 0);
    connect(cancel_, &QPushButton::clicked, this, &TDownloadProgress::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    bar_->setMinimumWidth(label_->sizeHint().width() * 2);
    FitToScreenOnShow(*this, TCentreOn::Parent);
}

void TDownloadProgress::SetProgress(qint64 received, qint64 total)
{
    if (total < 1)
        return;
    bar_->setMaximum(BarSteps);
    // Computed in qint64: 512 received of 2048 gives 512 * 1000 / 2048 = 250. Received bytes above
    // the total are clamped, giving 1000.
    bar_->setValue(static_cast<int>(std::clamp<qint64>(received, 0, total) * BarSteps / total));
}

void TDownloadProgress::Finish()
{
    disconnect(this, &TDownloadProgress::Cancelled, nullptr, nullptr);
    hide();
}

void TDownloadProgress::reject()
{
    emit Cancelled();
    QDialog::reject();
}
