#include "CliUserMessages.h"

#include "ExitStatus.h"

#include <QStringList>
#include <QTextStream>

TCliUserMessages::TCliUserMessages(QTextStream &err) : err_(err) {}

TMessageAnswer TCliUserMessages::Ask(TMessageKind /*kind*/, const QString &text,
                                     TMessageButtons /*buttons*/, TMessageAnswer defaultAnswer)
{
    // A box's lines on one line: one message, one line of a log, whole to grep.
    err_ << text.split(u'\n', Qt::SkipEmptyParts).join(u' ') << Qt::endl;
    shown_ = true;
    return defaultAnswer;
}

void TCliUserMessages::Beep() {}

int TCliUserMessages::Rejected()
{
    if (!shown_)
        err_ << QStringLiteral("Project file rejected.") << Qt::endl;
    return ExitRejected;
}
