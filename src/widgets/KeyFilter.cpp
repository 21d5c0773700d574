/*
 * Key filters that swallow typed characters by a rule, either a mode with a character set or any
 * function. eventFilter applies the rule to each character of a key press on the widgets it was
 * installed on.
 */
#include "widgets/KeyFilter.h"

#include "project/NumberKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

void RejectKeyIn(QChar &key, const QString &set)
{
    if (set.contains(key))
        key = QChar();
}

void RejectKeyNotIn(QChar &key, const QString &set)
{
    if (!set.contains(key))
        key = QChar();
}

TKeyFilter::TKeyFilter(TMode mode, const QString &set, QObject *parent)
    : QObject(parent), filter_([mode, set](QChar key) {
          if (mode == TMode::RejectIn)
              RejectKeyIn(key, set);
          else
              RejectKeyNotIn(key, set);
          return key;
      })
{
}

TKeyFilter::TKeyFilter(TFilter filter, QObject *parent)
    : QObject(parent), filter_(std::move(filter))
{
}

TKeyFilter *TKeyFilter::ForNumbers(QObject *parent)
{
    return new TKeyFilter(&KeyLock, parent);
}

void TKeyFilter::InstallOn(QWidget *edit)
{
    if (edit != nullptr)
        edit->installEventFilter(this);
}

bool TKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !filter_)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    for (const QChar c : key->text()) {
        if (c.category() == QChar::Other_Control)
            continue;
        // One rejected character swallows the whole key press, so a press typing several
        // characters goes in whole or not at all.
        if (filter_(c).isNull())
            return true;
    }
    return false;
}
