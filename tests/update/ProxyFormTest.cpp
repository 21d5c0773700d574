/*
 * Tests the proxy settings form against the fixture's settings store and a fake keyring whose
 * availability each test can switch off. Accepting writes use, address, port and user name to the
 * store, puts the password only in the keyring, and hands the settings to the update component.
 * Loading reads them back and bounds the port. Without a keyring the password lasts only for the
 * session and a note says so, and a plain-text password planted as by an older installation moves
 * into the keyring when one is available.
 */
#include "update/ProxyForm.h"

#include "common/TestEnvironment.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "update/UpdateComponent.h"
#include "update/UpdateStoreFixture.h"
#include "update/UpdateTestDoubles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// Distinctive enough that a byte search of the store file cannot match it by chance.
const QString Password = QStringLiteral("Pr0xy-Secret!42");

class ProxyForm : public UpdateStoreFixture
{
protected:
    QLineEdit *Edit(const char *name) const
    {
        return form->findChild<QLineEdit *>(QLatin1StringView(name));
    }
    QCheckBox *UseProxy() const { return form->findChild<QCheckBox *>(QStringLiteral("UseProxy")); }
    QLabel *Note() const { return form->findChild<QLabel *>(QStringLiteral("lblPasswordNote")); }
    void Click(const char *button)
    {
        QTest::mouseClick(form->findChild<QPushButton *>(QLatin1StringView(button)),
                          Qt::LeftButton);
    }
    // Leaves the port field as tabbing away would.
    void LeavePort()
    {
        // Sending the focus-out event directly runs the form's leave handling without showing the
        // window or moving real focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Edit("ProxyPortNumber"), &out);
    }
    void Fill(bool use, const QString &address, const QString &port, const QString &user,
              const QString &password)
    {
        UseProxy()->setChecked(use);
        Edit("ProxyAddress")->setText(address);
        Edit("ProxyPortNumber")->setText(port);
        Edit("ProxyUsername")->setText(user);
        Edit("ProxyPassword")->setText(password);
    }
    // Stands in for the next run: the old form is destroyed and a new one is built on the same
    // component and keyring.
    void NewForm() { form = std::make_unique<TProxyForm>(component, &keyring); }

    TUpdateComponent component;
    TFakeSecretStore keyring;
    // Declared after component and keyring because this initializer uses both. Members are
    // destroyed in reverse order, so the form goes first.
    std::unique_ptr<TProxyForm> form = std::make_unique<TProxyForm>(component, &keyring);
};

TEST_F(ProxyForm, ControlsAndTexts)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Automatic Update: Proxy Server Configuration"));
    EXPECT_EQ(UseProxy()->text(), QStringLiteral("Use Proxy Server"));
    EXPECT_EQ(form->findChild<QPushButton *>(QStringLiteral("CtrlOK"))->text(),
              QStringLiteral("&Accept"));
    EXPECT_EQ(form->findChild<QPushButton *>(QStringLiteral("Cancel"))->text(),
              QStringLiteral("&Cancel"));
    EXPECT_EQ(Edit("ProxyPassword")->echoMode(), QLineEdit::Password);
}

// The title bar shows "Automatic Update: Proxy Server Configuration" whole: the window is
// at least as wide as the caption in bold with the title bar's icon and buttons.
TEST_F(ProxyForm, WindowIsWideEnoughForItsCaption)
{
    form->show();
    QFont bold = form->font();
    bold.setBold(true);
    const int buttons =
        4 * form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form.get());
    EXPECT_GE(form->width(), QFontMetrics(bold).horizontalAdvance(form->windowTitle()) + buttons);
    form->hide();
}

TEST_F(ProxyForm, PortTakesDigitsOnlyAndIsBoundedOnLeaving)
{
    QLineEdit *port = Edit("ProxyPortNumber");
    port->clear();
    QTest::keyClicks(port, QStringLiteral("9x9,9 -9.9"));
    // Only digits get through; the letter, comma, space, minus and dot are all dropped.
    EXPECT_EQ(port->text(), QStringLiteral("99999"));
    QTest::keyClick(port, Qt::Key_Backspace);
    EXPECT_EQ(port->text(), QStringLiteral("99999"));
    LeavePort();
    // Leaving bounds 99999 to 32768 and shows it with the thousands separator; further down, an
    // empty field becomes 0.
    EXPECT_EQ(port->text(), QStringLiteral("32,768"));

    port->setText(QStringLiteral("8,080"));
    LeavePort();
    EXPECT_EQ(port->text(), QStringLiteral("8,080"));
    port->setText(QString());
    LeavePort();
    EXPECT_EQ(port->text(), QStringLiteral("0"));
}

TEST_F(ProxyForm, TextsStopAtSixtyCharacters)
{
    for (const char *name : {"ProxyAddress", "ProxyUsername", "ProxyPassword"}) {
        SCOPED_TRACE(name);
        // Seventy typed characters leave sixty, for the address, user name and password alike.
        QTest::keyClicks(Edit(name), QString(70, u'a'));
        EXPECT_EQ(Edit(name)->text().size(), 60);
    }
}

TEST_F(ProxyForm, AcceptStoresTheSettingsAndHandsThemOn)
{
    Fill(true, QStringLiteral("proxy.example.org"), QStringLiteral("8,080"), QStringLiteral("me"),
         Password);
    Click("CtrlOK");

    const TReg reg;
    EXPECT_TRUE(reg.ReadBool(SettingSection::Proxy, u"USE"));
    EXPECT_EQ(reg.ReadString(SettingSection::Proxy, u"ADDR"), QStringLiteral("proxy.example.org"));
    // The port is stored as plain digits, without the separator the field shows.
    EXPECT_EQ(reg.ReadString(SettingSection::Proxy, u"PORT", QString()), QStringLiteral("8080"));
    EXPECT_EQ(reg.ReadString(SettingSection::Proxy, u"UN"), QStringLiteral("me"));
    EXPECT_EQ(keyring.Entries.value(SecretKey::ProxyPassword), Password);
    EXPECT_EQ(component.Proxy(), (TProxySettings{true, QStringLiteral("proxy.example.org"), 8080,
                                                 QStringLiteral("me"), Password}));
    // The note stays hidden while the keyring takes the password.
    EXPECT_FALSE(Note()->isVisibleTo(form.get()));

    // A fresh window gets everything back, the password from the keyring.
    TUpdateComponent other;
    // A separate component shows that loading alone hands the stored settings on.
    TProxyForm reloaded(other, &keyring);
    reloaded.Load_Proxy_settings();
    EXPECT_EQ(reloaded.ControlSettings(), component.Proxy());
    EXPECT_EQ(other.Proxy(), component.Proxy());
}

TEST_F(ProxyForm, PasswordNeverReachesTheSettingsFile)
{
    for (const bool keyringAnswers : {true, false}) {
        SCOPED_TRACE(keyringAnswers);
        // Whether or not the keyring answers, the address must be in the file and the password
        // must not.
        keyring.Available = keyringAnswers;
        Fill(true, QStringLiteral("proxy.example.org"), QStringLiteral("3128"),
             QStringLiteral("me"), Password);
        Click("CtrlOK");
        const QByteArray bytes = StoreFileBytes();
        EXPECT_TRUE(bytes.contains("proxy.example.org"));
        EXPECT_FALSE(bytes.contains(Password.toUtf8()));
    }
}

TEST_F(ProxyForm, WithoutKeyringThePasswordLastsForTheSessionAndTheWindowSaysSo)
{
    keyring.Available = false;
    form->Load_Proxy_settings();
    EXPECT_TRUE(form->PasswordSessionOnly());
    EXPECT_TRUE(Note()->isVisibleTo(form.get()));
    EXPECT_EQ(
        Note()->text(),
        QStringLiteral(
            "No system keyring is available: the password is kept only until the program closes."));

    Fill(true, QStringLiteral("proxy.example.org"), QStringLiteral("3128"), QStringLiteral("me"),
         Password);
    Click("CtrlOK");
    form->Load_Proxy_settings();
    EXPECT_EQ(Edit("ProxyPassword")->text(), Password);
    // Within the session the password comes back on reload and reaches the component.
    EXPECT_EQ(component.Proxy().Password, Password);

    // The next run has no password.
    NewForm();
    form->Load_Proxy_settings();
    EXPECT_TRUE(Edit("ProxyPassword")->text().isEmpty());
}

TEST_F(ProxyForm, PlainPasswordOfAnOlderInstallationMovesIntoTheKeyring)
{
    // Plant writes straight into the store, bypassing the form.
    Plant(QStringLiteral("PROXY"), QStringLiteral("PW"), Password);
    Plant(QStringLiteral("PROXY"), QStringLiteral("USE"), QStringLiteral("1"));
    form->Load_Proxy_settings();
    EXPECT_EQ(Edit("ProxyPassword")->text(), Password);
    EXPECT_EQ(component.Proxy().Password, Password);
    EXPECT_EQ(keyring.Entries.value(SecretKey::ProxyPassword), Password);
    // After the move the plain copy is gone from the file.
    EXPECT_FALSE(StoreFileBytes().contains(Password.toUtf8()));
}

TEST_F(ProxyForm, PlainPasswordStaysWhereNoKeyringTakesIt)
{
    keyring.Available = false;
    Plant(QStringLiteral("PROXY"), QStringLiteral("PW"), Password);
    // With no keyring to take it, the planted password is still loaded into the field.
    form->Load_Proxy_settings();
    EXPECT_EQ(Edit("ProxyPassword")->text(), Password);
    EXPECT_TRUE(StoreFileBytes().contains(Password.toUtf8())); // nothing is lost
}

TEST_F(ProxyForm, TurningTheProxyOffKeepsItsValuesButHandsNoneOn)
{
    Fill(false, QStringLiteral("proxy.example.org"), QStringLiteral("3128"), QStringLiteral("me"),
         Password);
    Click("CtrlOK");
    const TReg reg;
    EXPECT_FALSE(reg.ReadBool(SettingSection::Proxy, u"USE"));
    EXPECT_EQ(reg.ReadString(SettingSection::Proxy, u"ADDR"), QStringLiteral("proxy.example.org"));
    EXPECT_EQ(reg.ReadInteger(SettingSection::Proxy, u"PORT"), 3128);
    EXPECT_EQ(reg.ReadString(SettingSection::Proxy, u"UN"), QStringLiteral("me"));
    EXPECT_EQ(keyring.Entries.value(SecretKey::ProxyPassword), Password);
    // With use off, the values are kept in the store for next time, but the component receives
    // default settings.
    EXPECT_EQ(component.Proxy(), TProxySettings{});
}

TEST_F(ProxyForm, CancelKeepsTheTypedTextUntilTheNextLoad)
{
    form->Load_Proxy_settings();
    Edit("ProxyAddress")->setText(QStringLiteral("typed.example.org"));
    Click("Cancel");
    EXPECT_EQ(Edit("ProxyAddress")->text(), QStringLiteral("typed.example.org"));
    // Cancel writes nothing to the store.
    EXPECT_FALSE(TReg().ValueExists(SettingSection::Proxy, u"ADDR"));
    form->Load_Proxy_settings();
    EXPECT_TRUE(Edit("ProxyAddress")->text().isEmpty());
    // Reloading replaces the typed text with stored values; with nothing stored, the address is
    // empty and the port shows 8,080.
    EXPECT_EQ(Edit("ProxyPortNumber")->text(), QStringLiteral("8,080"));
}

TEST_F(ProxyForm, StoredPortIsBoundedToo)
{
    // An out-of-range stored port is bounded to the same 32,768 as a typed one.
    Plant(QStringLiteral("PROXY"), QStringLiteral("PORT"), QStringLiteral("70000"));
    form->Load_Proxy_settings();
    EXPECT_EQ(Edit("ProxyPortNumber")->text(), QStringLiteral("32,768"));
}

} // namespace
