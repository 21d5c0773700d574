#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <utility>

class QWidget;

// Clears a typed character (makes it 0) when it is in `set`.
void RejectKeyIn(QChar &key, const QString &set);
// Clears a typed character when it is not in `set`.
void RejectKeyNotIn(QChar &key, const QString &set);

// Swallows typed characters of the edits it is installed on. Control characters
// (Backspace, Tab, Enter), keys without text and short cuts with Ctrl or Meta always
// pass, so editing and clipboard keys keep working.
class TKeyFilter final : public QObject
{
    Q_OBJECT

public:
    // Returns the typed character, or the null character to swallow it.
    using TFilter = std::function<QChar(QChar)>;

    enum class TMode
    {
        RejectIn,    // characters of the set are swallowed
        RejectNotIn, // only characters of the set pass
    };

    TKeyFilter(TMode mode, const QString &set, QObject *parent = nullptr);
    TKeyFilter(TFilter filter, QObject *parent = nullptr);

    // The filter of number fields (KeyLock): digits, "-" and the decimal separators.
    static TKeyFilter *ForNumbers(QObject *parent = nullptr);

    void InstallOn(QWidget *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TFilter filter_;
};
