/*
 * Runs Qt's static open and save dialogs behind one process-wide instance. Each request first goes
 * to any installed IFileDialogAnswers. When that object supplies a name, no dialog is shown, so
 * the same calls work with no one at the screen.
 */
#include "app/FileDialog.h"

#include <QFileDialog>

TFileDialog &TFileDialog::Instance()
{
    static TFileDialog instance;
    return instance;
}

QString TFileDialog::GetOpenFileName(QWidget *parent, const TFileDialogRequest &request)
{
    if (std::optional<QString> answer = Answer(request))
        return *answer;
    const QString filter = request.Filters.join(QStringLiteral(";;"));
    // The first filter is preselected; value(0) gives an empty string when the list is empty.
    QString selected = request.Filters.value(0);
    return QFileDialog::getOpenFileName(parent, request.Title, request.Folder, filter, &selected);
}

QString TFileDialog::GetSaveFileName(QWidget *parent, const TFileDialogRequest &request)
{
    if (std::optional<QString> answer = Answer(request))
        return *answer;
    const QString filter = request.Filters.join(QStringLiteral(";;"));
    QString selected = request.Filters.value(0);
    // The proposed path joins folder and name with '/'. For example, folder /home/a and name x.prj
    // give /home/a/x.prj; without a folder only the bare name is proposed.
    const QString start = request.Folder.isEmpty()
                              ? request.FileName
                              : request.Folder + QLatin1Char('/') + request.FileName;
    return QFileDialog::getSaveFileName(parent, request.Title, start, filter, &selected,
                                        QFileDialog::DontConfirmOverwrite);
}

IFileDialogAnswers *TFileDialog::SetAnswers(IFileDialogAnswers *answers)
{
    IFileDialogAnswers *previous = answers_;
    answers_ = answers;
    return previous;
}

std::optional<QString> TFileDialog::Answer(const TFileDialogRequest &request) const
{
    // With no answers installed, or when the installed object returns nothing, the real dialog is
    // shown.
    if (answers_ == nullptr)
        return std::nullopt;
    return answers_->Answer(request);
}
