/*
 * Runs the proxy dialog. The constructor builds the controls and routes the port field through an
 * event filter. Load_Proxy_settings fills the controls from the settings store and then asks the
 * keyring for the password, and Save_Proxy_settings writes the controls back. Both end in
 * Transfer_Settings, so after a load or a save the update component holds what the controls show.
 * Keyring answers arrive later through callbacks guarded by QPointer and loadCount_, and a
 * plain-text password in the store is taken over and deleted once the keyring confirms a write.
 */
#include "update/ProxyForm.h"

#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "update/SecretStore.h"
#include "update/UpdateComponent.h"
#include "update/UpdateSettings.h"
#include "update/UpdateTexts.h"
#include "widgets/CaptionWidth.h"
#include "widgets/ScreenFit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Room for the largest port with a thousands separator ("32,768").
constexpr int PortTextLength = 6;

// Every text field is built here, so its object name and length limit are set in one place; the
// limit caps typed text.
QLineEdit *NewEdit(const char *name, int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1StringView(name));
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

TProxyForm::TProxyForm(TUpdateComponent &component, ISecretStore *secrets, QWidget *parent)
    : QDialog(parent), component_(component), secrets_(secrets)
{
    setObjectName(QStringLiteral("ProxyForm"));
    setWindowTitle(UpdateText::ProxyCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    UseProxy = new QCheckBox(UpdateText::UseProxy, this);
    UseProxy->setObjectName(QStringLiteral("UseProxy"));
    ProxyAddress = NewEdit("ProxyAddress", MaxProxyTextLength, this);
    ProxyPortNumber = NewEdit("ProxyPortNumber", PortTextLength, this);
    ProxyUsername = NewEdit("ProxyUsername", MaxProxyTextLength, this);
    ProxyPassword = NewEdit("ProxyPassword", MaxProxyTextLength, this);
    ProxyPassword->setEchoMode(QLineEdit::Password);
    // The filter sends the port field's key presses and focus loss through eventFilter, which
    // drops non-digits and reformats the port when focus leaves.
    ProxyPortNumber->installEventFilter(this);
    // Ten zero widths leave room for the six characters of the largest port, while the address
    // field gets about 40 average characters.
    ProxyPortNumber->setMaximumWidth(
        ProxyPortNumber->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    ProxyAddress->setMinimumWidth(ProxyAddress->fontMetrics().averageCharWidth() * 40);
    // textEdited fires only for user edits, not for setText, so this flag marks a typed password
    // that a late keyring answer must not overwrite.
    connect(ProxyPassword, &QLineEdit::textEdited, this, [this] { passwordEdited_ = true; });

    lblPasswordNote = new QLabel(UpdateText::SessionOnlyPassword, this);
    lblPasswordNote->setObjectName(QStringLiteral("lblPasswordNote"));
    lblPasswordNote->setWordWrap(true);
    // Shown only by SetSessionOnly(true), when the password will not outlast this run.
    lblPasswordNote->setVisible(false);

    Cancel = new QPushButton(UpdateText::CancelButton, this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    CtrlOK = new QPushButton(UpdateText::AcceptButton, this);
    CtrlOK->setObjectName(QStringLiteral("CtrlOK"));
    // Enter in any field triggers OK, which saves.
    CtrlOK->setDefault(true);
    connect(Cancel, &QPushButton::clicked, this, &TProxyForm::CancelClick);
    connect(CtrlOK, &QPushButton::clicked, this, &TProxyForm::CtrlOKClick);

    auto *fields = new QGridLayout;
    const auto addRow = [&](int row, const QString &label, QLineEdit *edit) {
        auto *caption = new QLabel(label, this);
        // The buddy lets the caption's mnemonic move focus to its field.
        caption->setBuddy(edit);
        fields->addWidget(caption, row, 0);
        fields->addWidget(edit, row, 1);
    };
    addRow(0, UpdateText::AddressLabel, ProxyAddress);
    addRow(1, UpdateText::PortLabel, ProxyPortNumber);
    addRow(2, UpdateText::UserNameLabel, ProxyUsername);
    addRow(3, UpdateText::PasswordLabel, ProxyPassword);
    fields->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Cancel);
    buttons->addWidget(CtrlOK);

    auto *layout = new QVBoxLayout(this);
    // Wide enough for the whole caption in the title bar; the spacer takes no height.
    const QMargins margins = layout->contentsMargins();
    layout->addSpacerItem(new QSpacerItem(CaptionWidth(*this) - margins.left() - margins.right(), 0,
                                          QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addWidget(UseProxy);
    layout->addLayout(fields);
    layout->addWidget(lblPasswordNote);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to the layout's size hint, so the caption spacer and the
    // fields' minimum widths decide its size and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FitToScreenOnShow(*this, TCentreOn::Parent);
}

TProxySettings TProxyForm::ControlSettings() const
{
    TProxySettings settings;
    settings.UseProxy = UseProxy->isChecked();
    settings.Address = ProxyAddress->text();
    // The port is read as it is typed, before the focus-out reformat, so "99999" already gives
    // 32768 here.
    settings.Port = ProxyPortFromText(ProxyPortNumber->text());
    settings.UserName = ProxyUsername->text();
    settings.Password = ProxyPassword->text();
    return settings;
}

void TProxyForm::Load_Proxy_settings()
{
    const TReg reg;
    const TProxySettings stored = ReadProxySettings(reg);
    UseProxy->setChecked(stored.UseProxy);
    ProxyAddress->setText(stored.Address);
    ProxyPortNumber->setText(ProxyPortText(stored.Port));
    ProxyUsername->setText(stored.UserName);
    // Until the keyring answers, the last password loaded or accepted in this run is shown;
    // setText is not an edit, so the flag is cleared to let the answer replace it.
    ProxyPassword->setText(sessionPassword_);
    passwordEdited_ = false;
    // The component gets the proxy now rather than waiting for the keyring, which may answer much
    // later.
    Transfer_Settings();

    // Each load gets a new number, and OnPasswordRead drops answers that carry an older one. For
    // example, if load 1 is still waiting when load 2 starts, loadCount_ is 2 and the answer
    // tagged 1 is ignored.
    const int load = ++loadCount_;
    if (secrets_ == nullptr) {
        // Without a keyring, the answer comes at once as neither found nor available: the note is
        // shown and a password kept in the settings store is used.
        OnPasswordRead(load, false, false, QString());
        return;
    }
    // The callback may run after the dialog is deleted; the QPointer is null then and the answer
    // is dropped.
    QPointer<TProxyForm> self(this);
    secrets_->Read(SecretKey::ProxyPassword,
                   [self, load](TSecretStatus status, const QString &secret) {
                       // NotFound still counts as available, so only Unavailable makes the
                       // password session-only.
                       if (self)
                           self->OnPasswordRead(load, status == TSecretStatus::Ok,
                                                status != TSecretStatus::Unavailable, secret);
                   });
}

void TProxyForm::OnPasswordRead(int load, bool found, bool available, const QString &secret)
{
    if (load != loadCount_)
        return;
    // The note follows this answer even when no password turns up.
    SetSessionOnly(!available);
    QString password = secret;
    if (!found) {
        // An older installation kept the password in the store as plain text; take it
        // over, and move it into the keyring when there is one.
        TReg reg;
        // With neither a keyring entry nor a stored copy, sessionPassword_ and the field keep what
        // they already hold.
        if (!reg.ValueExists(TSettingKey::ProxyPassword))
            return;
        // The copy is cut to the field's limit so it matches what could be typed.
        password = reg.ReadString(TSettingKey::ProxyPassword).left(MaxProxyTextLength);
        // With no keyring, the stored copy stays and is read again on each load.
        if (available)
            MoveStoredPasswordToKeyring(password);
    }
    sessionPassword_ = password;
    // A password the user has started typing wins over the answer, but sessionPassword_ is still
    // updated.
    if (!passwordEdited_) {
        ProxyPassword->setText(password);
        Transfer_Settings();
    }
}

void TProxyForm::MoveStoredPasswordToKeyring(const QString &password)
{
    // The stored copy is deleted only after the keyring confirms the write, so a failed write
    // leaves the password where it was. The callback touches no dialog member and works even after
    // the dialog is gone.
    secrets_->Write(SecretKey::ProxyPassword, password, [](TSecretStatus status) {
        if (status == TSecretStatus::Ok) {
            TReg reg;
            reg.DeleteValue(TSettingKey::ProxyPassword);
        }
    });
}

void TProxyForm::Save_Proxy_settings()
{
    const TProxySettings settings = ControlSettings();
    TReg reg;
    WriteProxySettings(reg, settings);
    // The field is redrawn from the saved value, so a typed "99999" is shown as the bounded 32768
    // in the locale's format.
    ProxyPortNumber->setText(ProxyPortText(settings.Port));
    // Kept for later loads in this run; it is the only copy when the keyring write fails.
    sessionPassword_ = settings.Password;
    passwordEdited_ = false;
    Transfer_Settings();

    if (secrets_ == nullptr) {
        // With no keyring, the accepted password lives only in sessionPassword_ for this run.
        SetSessionOnly(true);
        return;
    }
    QPointer<TProxyForm> self(this);
    // An empty password removes the keyring entry. On success the plain-text copy is deleted even
    // if the dialog is gone; only the note needs the dialog.
    secrets_->Write(SecretKey::ProxyPassword, settings.Password, [self](TSecretStatus status) {
        if (status == TSecretStatus::Ok) {
            TReg store;
            store.DeleteValue(TSettingKey::ProxyPassword);
        }
        if (self)
            self->SetSessionOnly(status != TSecretStatus::Ok);
    });
}

void TProxyForm::Transfer_Settings()
{
    component_.SetProxy(ControlSettings());
}

void TProxyForm::CtrlOKClick()
{
    // Saving comes before accept(), so the settings are stored and handed on before the dialog
    // closes.
    Save_Proxy_settings();
    accept();
}

void TProxyForm::CancelClick()
{
    reject();
}

bool TProxyForm::ProxyPortNumberKeyPress(const QKeyEvent &key) const
{
    // Shortcuts such as copy and paste, and keys that type nothing (Tab, Enter, arrows,
    // Delete), keep working; of the typed characters only digits do.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key.key() == Qt::Key_Backspace)
        return true;
    // A single printable non-digit in the event's text drops the whole press; Enter's carriage
    // return is not printable and passes.
    for (QChar c : key.text()) {
        if (c.isPrint() && (c < u'0' || c > u'9'))
            return true;
    }
    return false;
}

void TProxyForm::ProxyPortNumberExit()
{
    // Normalises the field when focus leaves: text that is not a whole number becomes "0", and a
    // port over 32768 becomes 32768.
    ProxyPortNumber->setText(ProxyPortText(ProxyPortFromText(ProxyPortNumber->text())));
}

bool TProxyForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ProxyPortNumber) {
        // Returning true swallows the key, while focus loss is only observed and still reaches the
        // base class.
        if (event->type() == QEvent::KeyPress &&
            ProxyPortNumberKeyPress(*static_cast<QKeyEvent *>(event)))
            return true;
        if (event->type() == QEvent::FocusOut)
            ProxyPortNumberExit();
    }
    return QDialog::eventFilter(watched, event);
}

void TProxyForm::SetSessionOnly(bool sessionOnly)
{
    // sessionOnly_ is what PasswordSessionOnly() reports, and the note's visibility follows it.
    sessionOnly_ = sessionOnly;
    lblPasswordNote->setVisible(sessionOnly);
}
