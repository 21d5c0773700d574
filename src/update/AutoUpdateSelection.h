#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class TProxyForm;

// "Automatic Updates": asked once per user whether to look for updates at every start.
// Showing it clears the first-run flag; "&Close" stores the choice as the automatic
// update check.
class TAutoUpdateSelection final : public QDialog
{
    Q_OBJECT

public:
    // `proxyForm` (not owned) opens from the link "Use Proxy Server"; may be nullptr.
    explicit TAutoUpdateSelection(TProxyForm *proxyForm, QWidget *parent = nullptr);

    // The choice: on exactly when R1 was selected at "&Close"; off until then.
    bool AutomaticUpdateCheck() const { return automaticUpdateCheck_; }

    // Shows the window modally and returns the choice.
    static bool Ask(TProxyForm *proxyForm, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    // Every way of closing the window stores the choice, as "&Close" does.
    void reject() override;

private:
    void FormCreate();
    void FormShow();
    void CloseBClick();
    void UrlClick();

    TProxyForm *proxyForm_;
    bool automaticUpdateCheck_ = false;

    QLabel *lblTitle = nullptr;
    QRadioButton *R1 = nullptr;
    QRadioButton *R2 = nullptr;
    QLabel *Url = nullptr;
    QPushButton *CloseB = nullptr;
};
