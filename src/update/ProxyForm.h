#pragma once

#include "update/ProxySettings.h"

#include <QDialog>

class ISecretStore;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TUpdateComponent;

// "Automatic Update: Proxy Server Configuration": the proxy the update check goes through.
// Address, port and user name live in the settings store; the password lives in the
// system keyring, or for this run only where no keyring answers.
class TProxyForm final : public QDialog
{
    Q_OBJECT

public:
    // `secrets` is not owned; nullptr means no keyring.
    TProxyForm(TUpdateComponent &component, ISecretStore *secrets, QWidget *parent = nullptr);

    // Store to controls, then Transfer_Settings. The password follows when the keyring answers.
    void Load_Proxy_settings();
    // Controls to store and keyring, then Transfer_Settings.
    void Save_Proxy_settings();
    // Hands the controls' proxy to the update component.
    void Transfer_Settings();

    // What the controls say, the port read like a typed one.
    TProxySettings ControlSettings() const;
    // True once the keyring failed to answer: the password lasts until the program closes.
    bool PasswordSessionOnly() const { return sessionOnly_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CtrlOKClick();
    void CancelClick();
    // True when the key press is to be dropped.
    bool ProxyPortNumberKeyPress(const QKeyEvent &key) const;
    void ProxyPortNumberExit();
    void OnPasswordRead(int load, bool found, bool available, const QString &secret);
    void MoveStoredPasswordToKeyring(const QString &password);
    void SetSessionOnly(bool sessionOnly);

    TUpdateComponent &component_;
    ISecretStore *secrets_;

    QCheckBox *UseProxy;
    QLineEdit *ProxyAddress;
    QLineEdit *ProxyPortNumber;
    QLineEdit *ProxyUsername;
    QLineEdit *ProxyPassword;
    QLabel *lblPasswordNote;
    QPushButton *Cancel;
    QPushButton *CtrlOK;

    // The password as last loaded or accepted; what survives a load without a keyring.
    QString sessionPassword_;
    bool passwordEdited_ = false;
    bool sessionOnly_ = false;
    // Tells a late keyring answer from the answer to the latest load.
    int loadCount_ = 0;
};
