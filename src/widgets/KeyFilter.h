#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Clears a typed character (makes it 0) when it is in `set`.
void RejectKeyIn(QChar &key, const QString &set);
// Clears a typed character when it is not in `set`.
void RejectKeyNotIn(QChar &key, const QString &set);

// The characters a number field accepts: the digits, "-", the system locale's decimal
// separator and the program's decimal separator.
QString NumberKeySet();

// Swallows typed characters of the edits it is installed on by a character set.
// Control characters (Backspace, Tab, Enter), keys without text and short cuts with
// Ctrl or Meta always pass, so editing and clipboard keys keep working.
class TKeyFilter final : public QObject
{
    Q_OBJECT

public:
    enum class TMode
    {
        RejectIn,    // characters of the set are swallowed
        RejectNotIn, // only characters of the set pass
    };

    TKeyFilter(TMode mode, const QString &set, QObject *parent = nullptr);

    // A filter that lets only NumberKeySet() through.
    static TKeyFilter *ForNumbers(QObject *parent = nullptr);

    void InstallOn(QWidget *edit);
    // What the filter does with one typed character: the character, or 0 when swallowed.
    QChar Filter(QChar key) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TMode mode_;
    QString set_;
};
