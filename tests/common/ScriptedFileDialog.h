#pragma once

#include "app/FileDialog.h"

#include <deque>

// For tests: answers the program's file dialogs from a queue while it lives, records
// every request and never shows a dialog; with an empty queue a dialog is cancelled.
class TScriptedFileDialog final : public IFileDialogAnswers
{
public:
    TScriptedFileDialog();
    ~TScriptedFileDialog() override;
    TScriptedFileDialog(const TScriptedFileDialog &) = delete;
    TScriptedFileDialog &operator=(const TScriptedFileDialog &) = delete;

    // The next dialog answers `fileName` (empty: cancelled).
    void QueueAnswer(const QString &fileName);
    bool HasPendingAnswer() const { return !answers_.empty(); }

    std::optional<QString> Answer(const TFileDialogRequest &request) override;

    // How many dialogs were asked, and the request of the last.
    int Asked() const { return asked_; }
    const TFileDialogRequest &LastRequest() const { return lastRequest_; }

private:
    IFileDialogAnswers *previous_;
    std::deque<QString> answers_;
    int asked_ = 0;
    TFileDialogRequest lastRequest_;
};
