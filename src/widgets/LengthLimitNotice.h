#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QMenu;

// Whether putting `inserted` characters in place of `replaced` of the `length` a line edit
// holds goes beyond its `limit`, so that the edit keeps only the start of what came in.
bool InsertionIsCut(qsizetype length, qsizetype replaced, qsizetype inserted, int limit);

// "Cut to 45 characters".
QString CutToLimitText(int limit);

// Says so at the field when a line edit's maximum length cuts what is typed, pasted,
// dropped or composed into it: Qt keeps the start and drops the rest without a word. The
// limits stay (they are the file format's); only the silence goes. Watches every line
// edit of the application it is installed on, so that windows need not enlist theirs.
class TLengthLimitNotice final : public QObject
{
    Q_OBJECT

public:
    // Watches the application's line edits from now on; stops when destroyed.
    explicit TLengthLimitNotice(QObject *parent = nullptr);
    ~TLengthLimitNotice() override;

signals:
    // `edit` kept only `limit` characters of what came in; its tool tip says so.
    void Cut(QLineEdit *edit, int limit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // `inserted` characters come in for `replaced` of the edit's: told when they are cut.
    void Check(QLineEdit *edit, qsizetype inserted, qsizetype replaced);
    void Notify(QLineEdit *edit);
    void FollowPasteOfMenu(QMenu *menu);
};
