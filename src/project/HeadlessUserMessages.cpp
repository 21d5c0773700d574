/*
 * For runs without windows, writes each message to standard error as a "Kind: text" line. Each
 * question is answered with its default answer, so a run never waits for input.
 */
#include "project/HeadlessUserMessages.h"

#include <QTextStream>
#include <cstdio>

namespace {
QString KindLabel(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information:
        return QStringLiteral("Information");
    case TMessageKind::Warning:
        return QStringLiteral("Warning");
    case TMessageKind::Error:
        return QStringLiteral("Error");
    case TMessageKind::Confirmation:
        return QStringLiteral("Confirmation");
    }
    // Reached only for a value outside the four kinds; the line then starts with ": ".
    return QString();
}
} // namespace

TMessageAnswer THeadlessUserMessages::Ask(TMessageKind kind, const QString &text,
                                          TMessageButtons /*buttons*/, TMessageAnswer defaultAnswer)
{
    QTextStream err(stderr);
    err << KindLabel(kind) << QStringLiteral(": ") << text << Qt::endl;
    // The buttons play no part; the caller's default answer is returned unchanged.
    return defaultAnswer;
}

void THeadlessUserMessages::Beep() {}
