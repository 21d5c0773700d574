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

// The open and save dialogs of the program. Tests give the next answer in advance; the
// dialog then is not shown and its request is kept for inspection.
class TFileDialog
{
public:
    static TFileDialog &Instance();

    // The chosen file; empty when the user cancelled.
    QString GetOpenFileName(QWidget *parent, const TFileDialogRequest &request);
    // The chosen name as typed; the dialog itself neither adds an extension nor asks
    // before replacing a file, because the caller has its own rules for both.
    QString GetSaveFileName(QWidget *parent, const TFileDialogRequest &request);

    // The next dialog answers `fileName` (empty: cancelled) without showing.
    void SetNextAnswer(const QString &fileName);
    bool HasNextAnswer() const { return nextAnswer_.has_value(); }
    // The request of the last dialog.
    const TFileDialogRequest &LastRequest() const { return lastRequest_; }

private:
    std::optional<QString> TakeNextAnswer();

    std::optional<QString> nextAnswer_;
    TFileDialogRequest lastRequest_;
};
