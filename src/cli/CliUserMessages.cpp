#include "CliUserMessages.h"

#include "ExitStatus.h"

#include <QTextStream>

TCliUserMessages::TCliUserMessages(QTextStream &err) : err_(err) {}

TMessageAnswer TCliUserMessages::Ask(TMessageKind /*kind*/, const QString &text,
                                     TMessageButtons /*buttons*/, TMessageAnswer defaultAnswer)
{
    err_ << text << Qt::endl;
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
