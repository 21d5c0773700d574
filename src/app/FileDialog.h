#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// What a file dialog is opened with.
struct TFileDialogRequest
{
    QString Title;
    // Folder the dialog starts in.
    QString Folder;
    // Name proposed in a save dialog.
    QString FileName;
    // Filters in the form QFileDialog takes; the first is selected.
    QStringList Filters;
};

// Answers the program's file dialogs in place of the user, so that runs without a person
// in front of them can go through the commands that ask for a file.
class IFileDialogAnswers
{
public:
    virtual ~IFileDialogAnswers() = default;

    // The chosen file (empty: cancelled), or nothing to let the dialog be shown.
    virtual std::optional<QString> Answer(const TFileDialogRequest &request) = 0;
};

// The open and save dialogs of the program.
class TFileDialog
{
public:
    static TFileDialog &Instance();

    // The chosen file; empty when the user cancelled.
    QString GetOpenFileName(QWidget *parent, const TFileDialogRequest &request);
    // The chosen name as typed; the dialog itself neither adds an extension nor asks
    // before replacing a file, because the caller has its own rules for both.
    QString GetSaveFileName(QWidget *parent, const TFileDialogRequest &request);

    // Installs `answers` (not owned; nullptr: none) and returns the one it replaces.
    IFileDialogAnswers *SetAnswers(IFileDialogAnswers *answers);

private:
    std::optional<QString> Answer(const TFileDialogRequest &request) const;

    IFileDialogAnswers *answers_ = nullptr;
};
