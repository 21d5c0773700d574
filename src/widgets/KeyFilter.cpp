#include "widgets/KeyFilter.h"

#include "engine/NumberText.h"

#include <QKeyEvent>
#include <QLocale>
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

QString NumberKeySet()
{
    QString set = QStringLiteral("0123456789-");
    set += QLocale::system().decimalPoint();
    set += QString::fromStdString(NumberSeparators().decimal);
    return set;
}

TKeyFilter::TKeyFilter(TMode mode, const QString &set, QObject *parent)
    : QObject(parent), mode_(mode), set_(set)
{
}

TKeyFilter *TKeyFilter::ForNumbers(QObject *parent)
{
    return new TKeyFilter(TMode::RejectNotIn, NumberKeySet(), parent);
}

void TKeyFilter::InstallOn(QWidget *edit)
{
    if (edit != nullptr)
        edit->installEventFilter(this);
}

QChar TKeyFilter::Filter(QChar key) const
{
    if (mode_ == TMode::RejectIn)
        RejectKeyIn(key, set_);
    else
        RejectKeyNotIn(key, set_);
    return key;
}

bool TKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
    {
        if (c.category() == QChar::Other_Control)
            continue;
        if (Filter(c).isNull())
            return true;
    }
    return false;
}
