/*
 * Declares the window-backed credential prompt, which keeps only the parent for its dialogs.
 */
#pragma once

#include "update/CredentialPrompt.h"

class QWidget;

// Asks with a small modal window.
class TCredentialDialog final : public ICredentialPrompt
{
public:
    explicit TCredentialDialog(QWidget *parent = nullptr);

    bool Ask(TCredentialTarget target, const QString &host, const QString &realm, QString &userName,
             QString &password) override;

private:
    QWidget *parent_;
};
