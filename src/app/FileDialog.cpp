#include "app/FileDialog.h"

#include <QFileDialog>

TFileDialog &TFileDialog::Instance()
{
    static TFileDialog instance;
    return instance;
}

QString TFileDialog::GetOpenFileName(QWidget *parent, const TFileDialogRequest &request)
{
    lastRequest_ = request;
    if (std::optional<QString> answer = TakeNextAnswer())
        return *answer;
    const QString filter = request.Filters.join(QStringLiteral(";;"));
    QString selected = request.Filters.value(0);
    return QFileDialog::getOpenFileName(parent, request.Title, request.Folder, filter, &selected);
}

QString TFileDialog::GetSaveFileName(QWidget *parent, const TFileDialogRequest &request)
{
    lastRequest_ = request;
    if (std::optional<QString> answer = TakeNextAnswer())
        return *answer;
    const QString filter = request.Filters.join(QStringLiteral(";;"));
    QString selected = request.Filters.value(0);
    const QString start = request.Folder.isEmpty()
                              ? request.FileName
                              : request.Folder + QLatin1Char('/') + request.FileName;
    return QFileDialog::getSaveFileName(parent, request.Title, start, filter, &selected,
                                        QFileDialog::DontConfirmOverwrite);
}

void TFileDialog::SetNextAnswer(const QString &fileName)
{
    nextAnswer_ = fileName;
}

std::optional<QString> TFileDialog::TakeNextAnswer()
{
    std::optional<QString> answer = std::move(nextAnswer_);
    nextAnswer_.reset();
    return answer;
}
