#include "widgets/LengthLimitNotice.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// How long the notice stays, unless the mouse or a key ends it first.
constexpr int NoticeMs = 4000;

// Line edits whose text can be cut: typed in, with a maximum length of their own (Qt's
// default is no limit in practice) and without an input mask, which keeps its own length.
QLineEdit *LimitedEdit(QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (edit == nullptr || edit->isReadOnly() || !edit->isEnabled() ||
        !edit->inputMask().isEmpty() || edit->maxLength() >= QLineEdit().maxLength())
        return nullptr;
    return edit;
}

// The characters a key press types: none for control characters and short cuts.
qsizetype TypedLength(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return 0;
    qsizetype typed = 0;
    for (const QChar c : key.text()) {
        if (c.category() != QChar::Other_Control)
            ++typed;
    }
    return typed;
}

QString ClipboardText(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->text(mode) : QString();
}

qsizetype ClipboardLength(QClipboard::Mode mode)
{
    return ClipboardText(mode).size();
}

} // namespace

bool InsertionIsCut(qsizetype length, qsizetype replaced, qsizetype inserted, int limit)
{
    return inserted > 0 && length - replaced + inserted > limit;
}

QString CutToLimitText(int limit)
{
    return QStringLiteral("Cut to %1 characters").arg(limit);
}

TLengthLimitNotice::TLengthLimitNotice(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

TLengthLimitNotice::~TLengthLimitNotice()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool TLengthLimitNotice::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (QLineEdit *edit = LimitedEdit(watched)) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const qsizetype selected = edit->selectedText().size();
            if (key->matches(QKeySequence::Paste))
                Check(edit, ClipboardLength(QClipboard::Clipboard), selected);
            else
                Check(edit, TypedLength(*key), selected);
        }
        break;
    case QEvent::InputMethod:
        if (QLineEdit *edit = LimitedEdit(watched)) {
            const auto *input = static_cast<QInputMethodEvent *>(event);
            Check(edit, input->commitString().size(), edit->selectedText().size());
        }
        break;
    case QEvent::Drop:
        if (QLineEdit *edit = LimitedEdit(watched)) {
            const auto *drop = static_cast<QDropEvent *>(event);
            // The drop goes in where the mouse is, the selection given up.
            if (drop->mimeData() != nullptr && drop->mimeData()->hasText())
                Check(edit, drop->mimeData()->text().size(), 0);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (QLineEdit *edit = LimitedEdit(watched)) {
            // The middle button pastes the selection where the system keeps one (X11),
            // the edit's own selection given up.
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QClipboard *clipboard = QGuiApplication::clipboard();
            if (mouse->button() == Qt::MiddleButton && clipboard != nullptr &&
                clipboard->supportsSelection())
                Check(edit, ClipboardLength(QClipboard::Selection), 0);
        }
        break;
    case QEvent::Show:
        // The edit's own pop-up menu: its "Paste" is followed too.
        if (auto *menu = qobject_cast<QMenu *>(watched))
            FollowPasteOfMenu(menu);
        break;
    default:
        break;
    }
    return false;
}

void TLengthLimitNotice::FollowPasteOfMenu(QMenu *menu)
{
    QLineEdit *edit = LimitedEdit(menu->parent());
    if (edit == nullptr)
        return;
    // The menu's "Paste" has no name to know it by; a paste is known by what it leaves:
    // the clipboard's start, as much as fits, in place of the selection (or at the cursor).
    const QString before = edit->text();
    const qsizetype at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const qsizetype selected = edit->selectedText().size();
    const QPointer<QLineEdit> guarded(edit);
    // Queued: the menu tells of an action before the edit has carried it out.
    connect(
        menu, &QMenu::triggered, this,
        [this, guarded, before, at, selected] {
            if (guarded == nullptr)
                return;
            const QString clip = ClipboardText(QClipboard::Clipboard);
            const int limit = guarded->maxLength();
            if (!InsertionIsCut(before.size(), selected, clip.size(), limit))
                return;
            QString pasted = before;
            pasted.replace(at, selected, clip.left(limit - (before.size() - selected)));
            if (guarded->text() == pasted)
                Notify(guarded);
        },
        Qt::QueuedConnection);
}

void TLengthLimitNotice::Check(QLineEdit *edit, qsizetype inserted, qsizetype replaced)
{
    if (InsertionIsCut(edit->text().size(), replaced, inserted, edit->maxLength()))
        Notify(edit);
}

void TLengthLimitNotice::Notify(QLineEdit *edit)
{
    const int limit = edit->maxLength();
    emit Cut(edit, limit);
    // Shown once the event has gone its way: the tool tip's first showing installs a filter
    // of its own on the application, amid the filters that are being run.
    const QPointer<QLineEdit> guarded(edit);
    QMetaObject::invokeMethod(
        this,
        [guarded, limit] {
            if (guarded != nullptr && guarded->isVisible())
                QToolTip::showText(guarded->mapToGlobal(QPoint(0, guarded->height())),
                                   CutToLimitText(limit), guarded, QRect(), NoticeMs);
        },
        Qt::QueuedConnection);
}
