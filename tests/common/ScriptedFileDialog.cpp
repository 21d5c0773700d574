/*
 * Registers itself as the file dialog's answerer while it lives and restores the previous one
 * afterwards. Each request is counted and kept, then answered with the oldest queued name or an
 * empty one.
 */
#include "common/ScriptedFileDialog.h"

TScriptedFileDialog::TScriptedFileDialog() : previous_(TFileDialog::Instance().SetAnswers(this)) {}

TScriptedFileDialog::~TScriptedFileDialog()
{
    TFileDialog::Instance().SetAnswers(previous_);
}

void TScriptedFileDialog::QueueAnswer(const QString &fileName)
{
    answers_.push_back(fileName);
}

std::optional<QString> TScriptedFileDialog::Answer(const TFileDialogRequest &request)
{
    ++asked_;
    lastRequest_ = request;
    if (answers_.empty())
        return QString();
    QString answer = answers_.front();
    answers_.pop_front();
    return answer;
}
