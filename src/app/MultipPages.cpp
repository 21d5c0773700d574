// Builds the controls of the program setup window and hides what the feature switches
// leave out.
#include "app/Multip.h"
#include "engine/FeatureSwitches.h"
#include "widgets/KeyFilter.h"
#include "widgets/ScrollPage.h"
#include "widgets/WidgetBuilders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Feature switches the window obeys.

QString PercentText(int percent)
{
    // For example, 70 gives "70%" with no space.
    return QString::number(percent) + u'%';
}

QLabel *NewLabel(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

QHBoxLayout *RightAligned(QWidget *widget)
{
    // The leading stretch pushes the widget to the right edge; the caller adds the returned layout
    // to its own.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(widget);
    return row;
}
} // namespace

void TMultip::BuildWindow()
{
    setObjectName(QStringLiteral("Multip"));
    setWindowTitle(QStringLiteral("Program Setup"));
    // A temporary line edit measures one standard row height. The flow labels, number edits and
    // title edits all use it so the rows of neighbouring columns line up. It must be set before
    // any page is built, since NewNumberEdit and NewFlowColumn read it.
    rowHeight_ = QLineEdit(this).sizeHint().height();
    // The key filter must exist before the pages are built, because NewNumberEdit installs it on
    // every number edit.
    numberKeys_ = TKeyFilter::ForNumbers(this);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // This order must match TMultipPage, whose values are used as tab indexes; captions[i] names
    // pages_[i].
    pages_ = {BuildPreferencesPage(),     BuildEfficiencySetupPage(), BuildCustomEfficiencyPage(),
              BuildCarbonFootprintPage(), BuildReportLayoutPage(),    BuildEconomicsPage()};
    const std::array<QString, 6> captions{
        QStringLiteral("Preferences"),       QStringLiteral("Efficiency Setup"),
        QStringLiteral("Custom Efficiency"), QStringLiteral("Carbon Footprint"),
        QStringLiteral("Report Layout"),     QStringLiteral("Economics")};
    // A page scrolls rather than push the window past a small screen.
    for (std::size_t i = 0; i < pages_.size(); ++i)
        PageControl1->addTab(new TScrollPage(pages_[i]), captions[i]);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(BuildButtonBar());

    // Feature switches run after every page and the button bar exist, because they hide panels,
    // tabs and the logo panel built above.
    ApplyFeatureSwitches();
    // Index 0 is the Preferences tab.
    PageControl1->setCurrentIndex(0);
}

QGroupBox *TMultip::NewHeading(const QString &name, const QString &title, bool projectSetting)
{
    auto *box = new QGroupBox(title);
    box->setObjectName(name);
    // Headings collected here are the ones ShowProjectSettingsMarks colours when project settings
    // are active.
    if (projectSetting)
        projectHeadings_.push_back(box);
    return box;
}

QLineEdit *TMultip::NewNumberEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width fits "0000.00000" in the edit's font, so every number edit is equally wide
    // whatever it holds.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000")));
    edit->setFixedHeight(rowHeight_);
    numberKeys_->InstallOn(edit);
    // editingFinished fires on Return or when focus leaves. The lambda captures the edit so
    // NumberEditExit knows which field to check.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit]() { NumberEditExit(edit); });
    return edit;
}

QGroupBox *TMultip::NewFlowColumn(const QString &name, bool withTitleRow)
{
    QGroupBox *column = NewHeading(name, QStringLiteral("Flow"), false);
    auto *layout = new QVBoxLayout(column);
    // The blank space of one row plus one spacing matches a custom panel's title row, so the
    // percentage labels line up with the edits beside them.
    if (withTitleRow)
        layout->addSpacing(rowHeight_ + layout->spacing());
    // Ten rows, from 100% down to 10% in steps of 10, matching the ten edits of each efficiency
    // and custom panel.
    for (int percent = 100; percent >= 10; percent -= 10) {
        QLabel *label = NewLabel(PercentText(percent), column);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFixedHeight(rowHeight_);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    return column;
}

QGroupBox *TMultip::NewEfficiencyPanel(const QString &name, const QString &title,
                                       const QString &prefix, const QString &selectName,
                                       QCheckBox *&select)
{
    QGroupBox *panel = NewHeading(name, title, true);
    auto *layout = new QVBoxLayout(panel);
    for (int percent = 100; percent >= 10; percent -= 10)
        layout->addWidget(NewNumberEdit(panel, prefix + QString::number(percent)));
    // The selections are kept for the project file and the flow-control choices; the
    // window does not offer them.
    select = NewCheck(selectName, QStringLiteral("Selected"), panel);
    select->hide();
    layout->addWidget(select);
    layout->addStretch(1);
    return panel;
}

QPushButton *TMultip::NewResetButton(const QString &name, const QString &hint)
{
    QPushButton *button = NewButton(name, QStringLiteral("&Reset"), this);
    button->setToolTip(hint);
    return button;
}

QWidget *TMultip::BuildPreferencesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ctsPreferences"));

    L1 = NewCheck(QStringLiteral("L1"), QStringLiteral("Welcome message"), page);
    L2 = NewCheck(QStringLiteral("L2"), QStringLiteral("Project introduction screen"), page);
    L3 = NewCheck(QStringLiteral("L3"),
                  QStringLiteral("Display payback values per year cumulative"), page);
    L4 = NewCheck(QStringLiteral("L4"), QStringLiteral("Automatic power unit selection kW / MW "),
                  page);
    L50 = NewCheck(QStringLiteral("L50"), QStringLiteral("Check for updates"), page);
    // L1 is created and copied to and from Controls like the others, but it is never shown.
    L1->hide();
    // This initial check is replaced by the stored value when SetupToControls runs on show.
    L3->setChecked(true);
    auto *checks = new QVBoxLayout;
    for (QCheckBox *check : {L1, L2, L3, L4, L50})
        checks->addWidget(check);
    AdvancedInputs =
        NewCheck(QStringLiteral("AdvancedInputs"), QStringLiteral("Advanced inputs"), page);
    checks->addWidget(AdvancedInputs);
    auto *advancedNote =
        NewLabel(QStringLiteral("Demand charges, off-peak rates, rebates, units, flow points and "
                                "cooling towers; takes effect for the next project you open or "
                                "create."),
                 page);
    advancedNote->setObjectName(QStringLiteral("lblAdvancedInputs"));
    advancedNote->setWordWrap(true);
    // Under the caption, not under the box, so that it reads as the box's explanation.
    const QStyle *style = AdvancedInputs->style();
    // The left margin is the style's indicator width plus its label spacing, which is where the
    // check box caption begins.
    advancedNote->setContentsMargins(style->pixelMetric(QStyle::PM_IndicatorWidth) +
                                         style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
                                     0, 0, 0);
    checks->addWidget(advancedNote);

    QGroupBox *power =
        NewHeading(QStringLiteral("grpPowerUnits"), QStringLiteral("Power Units"), true);
    // Both radios have the power box as parent, so they exclude each other but not the units
    // radios.
    Kw = NewRadio(QStringLiteral("Kw"), QStringLiteral("kW"), power);
    Hp = NewRadio(QStringLiteral("Hp"), QStringLiteral("HP"), power);
    auto *powerLayout = new QHBoxLayout(power);
    powerLayout->addWidget(Kw);
    powerLayout->addWidget(Hp);
    powerLayout->addStretch(1);

    QGroupBox *units = NewHeading(QStringLiteral("grpUnits"),
                                  QStringLiteral("Measurement / Weight / Pressure Units"), true);
    Metric = NewRadio(QStringLiteral("Metric"), QStringLiteral("Metric Units (cm, m, kg, ton, Pa)"),
                      units);
    English =
        NewRadio(QStringLiteral("English"),
                 QStringLiteral("Imperial / English Units (inch, ft, lb, ton, in.wg)"), units);
    auto *unitsLayout = new QVBoxLayout(units);
    unitsLayout->addWidget(Metric);
    unitsLayout->addWidget(English);

    QGroupBox *currency =
        NewHeading(QStringLiteral("grpCurrency"), QStringLiteral("Currency"), true);
    // The group gives the radios ids 0 to 3 in list order. Controls.Currency stores the id, and id
    // 3 is the user-defined choice whose text is in CurrCustom.
    currencyGroup_ = new QButtonGroup(this);
    const std::array<QString, 4> currencies{QStringLiteral("€, Euro"), QStringLiteral("$, Dollar"),
                                            QStringLiteral("£, Pound Sterling"),
                                            QStringLiteral("User defined currency:")};
    auto *currencyLayout = new QGridLayout(currency);
    for (int i = 0; i < 4; ++i) {
        QRadioButton *radio = NewRadio(QStringLiteral("Cur00%1").arg(i + 1),
                                       currencies[static_cast<std::size_t>(i)], currency);
        currencyGroup_->addButton(radio, i);
        currencyLayout->addWidget(radio, i, 0);
    }
    CurrCustom = new QLineEdit(currency);
    CurrCustom->setObjectName(QStringLiteral("CurrCustom"));
    // This is the typed limit; SetupToControls raises it when a stored text is longer.
    CurrCustom->setMaxLength(CurrencyLength);
    // The edit is as wide as five "M" characters in its font.
    CurrCustom->setFixedWidth(CurrCustom->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM")));
    currencyLayout->addWidget(CurrCustom, 3, 1);
    currencyLayout->addWidget(NewLabel(QStringLiteral("(Max 3)"), currency), 3, 2);
    currencyLayout->setColumnStretch(3, 1);

    Url = new QLabel(QStringLiteral("<a href=\"proxy\">Use Proxy Server</a>"), page);
    Url->setObjectName(QStringLiteral("Url"));
    Url->setTextFormat(Qt::RichText);
    Url->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link string is dropped because the signal takes no arguments; any activation of the link
    // only emits ProxyServerRequested.
    connect(Url, &QLabel::linkActivated, this, &TMultip::ProxyServerRequested);

    auto *layout = new QGridLayout(page);
    layout->addLayout(checks, 0, 0, 1, 2);
    layout->addWidget(power, 1, 0);
    layout->addWidget(units, 2, 0);
    // The currency box spans rows 1 and 2, beside both the power box and the units box.
    layout->addWidget(currency, 1, 1, 2, 1);
    layout->addLayout(RightAligned(Url), 3, 0, 1, 2);
    // Row 4 is empty and takes the extra height, which keeps the content at the top.
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

QWidget *TMultip::BuildEfficiencySetupPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ctsEfficiencySetup"));

    // No title row here, because the efficiency panels start directly with their edits.
    flowColumn_ = NewFlowColumn(QStringLiteral("pnlEffcSetp_Flow"), false);
    drivePanel_ =
        NewHeading(QStringLiteral("pnlEffcSetp_Drive"), QStringLiteral("AFD / Inverter"), true);
    auto *driveRow = new QHBoxLayout;
    driveRow->addWidget(NewNumberEdit(drivePanel_, QStringLiteral("VfdE100")));
    driveRow->addWidget(NewLabel(QStringLiteral("%"), drivePanel_));
    auto *driveLayout = new QVBoxLayout(drivePanel_);
    driveLayout->addLayout(driveRow);
    driveLayout->addStretch(1);

    damperPanel_ =
        NewEfficiencyPanel(QStringLiteral("pnlEffcSetp_Damper"), QStringLiteral("Outlet Damper"),
                           QStringLiteral("DE"), QStringLiteral("DamperSelect"), DamperSelect);
    inletVanePanel_ = NewEfficiencyPanel(QStringLiteral("pnlEffcSetp_InletVane"),
                                         QStringLiteral("Inlet Vane"), QStringLiteral("IvE"),
                                         QStringLiteral("InletVaneSelect"), InletVaneSelect);
    valvePanel_ =
        NewEfficiencyPanel(QStringLiteral("pnlEffcSetp_Valve"), QStringLiteral("Throttling Valve"),
                           QStringLiteral("VaE"), QStringLiteral("ValveSelect"), ValveSelect);

    auto *columns = new QHBoxLayout;
    // Left to right: flow labels, drive, outlet damper, inlet vane, throttling valve; the final
    // stretch keeps them packed to the left.
    for (QGroupBox *panel : {flowColumn_, drivePanel_, damperPanel_, inletVanePanel_, valvePanel_})
        columns->addWidget(panel);
    columns->addStretch(1);

    QPushButton *reset = NewResetButton(QStringLiteral("bibEffcSetp_Rset"),
                                        QStringLiteral("Reset efficiency values to default."));
    connect(reset, &QPushButton::clicked, this, &TMultip::EfficiencySetupResetClick);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(columns, 1);
    layout->addLayout(RightAligned(reset));
    return page;
}

QGroupBox *TMultip::NewCustomPanel(int number, QLineEdit *&title, QCheckBox *&select)
{
    const QString digit = QString::number(number);
    // The digit goes into both the name and the title: panel 1 is pnlCustEffc_Ctrl1, titled
    // "Custom Control 1".
    QGroupBox *panel = NewHeading(QStringLiteral("pnlCustEffc_Ctrl") + digit,
                                  QStringLiteral("Custom Control ") + digit, true);
    auto *layout = new QVBoxLayout(panel);

    title = new QLineEdit(panel);
    title->setObjectName(QStringLiteral("CustomTitle") + digit);
    // The typed limit of 25; a longer stored title is kept whole by SetLimitedText.
    title->setMaxLength(CustomTitleLength);
    title->setToolTip(QStringLiteral("Enter custom control title here"));
    title->setFixedHeight(rowHeight_);
    // The title edit is at least twelve "M" widths wide.
    title->setMinimumWidth(title->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 12);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(NewLabel(QStringLiteral("Title:"), panel));
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);

    // Edit names run C1E100 down to C1E10 for panel 1, and from C2E100 down for panel 2.
    const QString prefix = QStringLiteral("C%1E").arg(number);
    for (int percent = 100; percent >= 10; percent -= 10)
        layout->addWidget(NewNumberEdit(panel, prefix + QString::number(percent)));
    select =
        NewCheck(QStringLiteral("Cust%1Select").arg(number), QStringLiteral("Selected"), panel);
    select->hide();
    layout->addWidget(select);
    layout->addStretch(1);
    return panel;
}

QWidget *TMultip::BuildCustomEfficiencyPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ctsCustomEfficiency"));

    auto *columns = new QHBoxLayout;
    // With a title row, because the custom panels begin with a "Title:" row above their edits.
    columns->addWidget(NewFlowColumn(QStringLiteral("pnlCustEffc_Flow"), true));
    columns->addWidget(NewCustomPanel(1, CustomTitle1, Cust1Select));
    columns->addWidget(NewCustomPanel(2, CustomTitle2, Cust2Select));
    columns->addStretch(1);

    QPushButton *reset =
        NewResetButton(QStringLiteral("bibCustEffc_Rset"),
                       QStringLiteral("Reset custom efficiency values to default."));
    connect(reset, &QPushButton::clicked, this, &TMultip::CustomEfficiencyResetClick);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(columns, 1);
    layout->addLayout(RightAligned(reset));
    return page;
}

QWidget *TMultip::BuildCarbonFootprintPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ctsCarbonFootprint"));

    QGroupBox *emissions =
        NewHeading(QStringLiteral("grpCarbonEmissions"), QStringLiteral("Carbon Emissions"), true);
    auto *grid = new QGridLayout(emissions);
    WeightLabel = NewLabel(QStringLiteral("Lbs"), emissions);
    WeightLabel->setObjectName(QStringLiteral("WeightLabel"));
    auto *unitRow = new QHBoxLayout;
    // The unit and the words after it read as one caption.
    unitRow->setSpacing(WeightLabel->fontMetrics().horizontalAdvance(u' '));
    unitRow->addWidget(WeightLabel);
    unitRow->addWidget(NewLabel(QStringLiteral("of CO2 produced per kWh"), emissions));
    unitRow->addStretch(1);
    // The unit caption heads column 2, above the factor edits. Radios sit in column 0 and the
    // user-defined description in column 1.
    grid->addLayout(unitRow, 0, 2);

    carbonGroup_ = new QButtonGroup(this);
    struct TFuel
    {
        const char16_t *radio;
        const char16_t *caption;
        const char16_t *factor;
    };
    // Each entry pairs a radio's name, its caption and the name of its factor edit. Radio ids 0 to
    // 3 follow this order and are what Controls.Carbon stores.
    const std::array<TFuel, 4> fuels{{
        {u"Cfp01", u"Coal", u"CfpLbs1"},
        {u"Cfp02", u"Natural Gas", u"CfpLbs2"},
        {u"Cfp03", u"Oil", u"CfpLbs3"},
        {u"Cfp04", u"User Defined", u"CfpLbs"},
    }};
    for (int i = 0; i < 4; ++i) {
        const TFuel &fuel = fuels[static_cast<std::size_t>(i)];
        QRadioButton *radio =
            NewRadio(QString::fromUtf16(fuel.radio), QString::fromUtf16(fuel.caption), emissions);
        carbonGroup_->addButton(radio, i);
        // Fuels take rows 1 to 4, below the unit caption in row 0.
        grid->addWidget(radio, i + 1, 0);
        grid->addWidget(NewNumberEdit(emissions, QString::fromUtf16(fuel.factor)), i + 1, 2);
    }
    CfpDes = new QLineEdit(emissions);
    CfpDes->setObjectName(QStringLiteral("CfpDes"));
    CfpDes->setMaxLength(FuelDescriptionLength);
    CfpDes->setFixedWidth(CfpDes->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 12);
    // Row 4 is the User Defined row, so the description sits between its radio and its factor
    // edit.
    grid->addWidget(CfpDes, 4, 1);
    grid->setColumnStretch(3, 1);

    auto *notes = new QVBoxLayout;
    for (const QString &note : {QStringLiteral("Carbon emissions default conversion data is based "
                                               "on fuel type in Lbs of CO2 for USA."),
                                QStringLiteral("Weight unit based on selection in preferences.")}) {
        QLabel *label = NewLabel(note, page);
        label->setWordWrap(true);
        notes->addWidget(label);
    }

    QPushButton *reset =
        NewResetButton(QStringLiteral("bibCrbnFtpr_Rset"),
                       QStringLiteral("Reset carbon footprint values to default."));
    connect(reset, &QPushButton::clicked, this, &TMultip::CarbonFootprintResetClick);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(emissions);
    layout->addLayout(notes);
    layout->addStretch(1);
    layout->addLayout(RightAligned(reset));
    return page;
}

QWidget *TMultip::BuildReportLayoutPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ctsReportLayout"));

    CompanyInfo = new QPlainTextEdit(page);
    CompanyInfo->setObjectName(QStringLiteral("CompanyInfo"));
    PrBy = new QPlainTextEdit(page);
    PrBy->setObjectName(QStringLiteral("PrBy"));
    for (QPlainTextEdit *memo : {CompanyInfo, PrBy}) {
        // Tab moves focus out of the memo instead of inserting a tab character.
        memo->setTabChangesFocus(true);
        // Without wrapping, each typed line stays one line of the address block.
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    // The logo controls share one panel so that ApplyFeatureSwitches can hide them together.
    pnlCustLogo = new QWidget(page);
    pnlCustLogo->setObjectName(QStringLiteral("pnlCustLogo"));
    LogoFileN = new QLineEdit(pnlCustLogo);
    LogoFileN->setObjectName(QStringLiteral("LogoFileN"));
    QPushButton *view = NewButton(QStringLiteral("bibRprtLayt_SlctLogo"),
                                  QStringLiteral("&View / Select Company Logo"), pnlCustLogo);
    QPushButton *clear =
        NewButton(QStringLiteral("bibRprtLayt_ClerLogo"), QStringLiteral("&Clear"), pnlCustLogo);
    connect(view, &QPushButton::clicked, this, &TMultip::ViewLogoClick);
    connect(clear, &QPushButton::clicked, this, &TMultip::ClearLogoClick);
    auto *logoLayout = new QGridLayout(pnlCustLogo);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    logoLayout->addWidget(NewLabel(QStringLiteral("Custom Logo Filename:"), pnlCustLogo), 0, 0, 1,
                          3);
    logoLayout->addWidget(LogoFileN, 1, 0, 1, 3);
    logoLayout->addWidget(view, 2, 0);
    logoLayout->addWidget(clear, 2, 1);
    logoLayout->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(NewLabel(QStringLiteral("Company Address Information:"), page));
    layout->addWidget(CompanyInfo, 1);
    layout->addWidget(NewLabel(QStringLiteral("Prepared By:"), page));
    layout->addWidget(PrBy, 1);
    layout->addWidget(pnlCustLogo);
    return page;
}

QWidget *TMultip::BuildButtonBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnlButtons"));
    lblActvProjSett = NewLabel(QStringLiteral("Active Project Settings"), bar);
    lblActvProjSett->setObjectName(QStringLiteral("lblActvProjSett"));
    QPalette red = lblActvProjSett->palette();
    // The label uses the same red that ShowProjectSettingsMarks uses for the heading titles, and
    // bold text.
    red.setColor(QPalette::WindowText, ProjectSettingsColor());
    lblActvProjSett->setPalette(red);
    QFont bold = lblActvProjSett->font();
    bold.setBold(true);
    lblActvProjSett->setFont(bold);
    // Hidden until ShowProjectSettingsMarks finds project settings active.
    lblActvProjSett->hide();

    QPushButton *goBack = NewButton(QStringLiteral("bibGoBack"), QStringLiteral("&Go Back"), bar);
    QPushButton *nextPage =
        NewButton(QStringLiteral("bibNextPage"), QStringLiteral("&Next Page"), bar);
    QPushButton *ok = NewButton(QStringLiteral("SelectBtn"), QStringLiteral("&Ok"), bar);
    QPushButton *cancel = NewButton(QStringLiteral("bibCancel"), QStringLiteral("&Cancel"), bar);
    // As the default button, Ok is triggered by Return inside the dialog, which runs
    // SelectBtnClick.
    ok->setDefault(true);
    connect(goBack, &QPushButton::clicked, this, &TMultip::GoBackClick);
    connect(nextPage, &QPushButton::clicked, this, &TMultip::NextPageClick);
    connect(ok, &QPushButton::clicked, this, &TMultip::SelectBtnClick);
    // Cancel goes through reject, which still ends in done and so in ControlsToSetup; the
    // unapplied edits are kept.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblActvProjSett);
    layout->addStretch(1);
    for (QPushButton *button : {goBack, nextPage, ok, cancel})
        layout->addWidget(button);
    return bar;
}

void TMultip::ApplyFeatureSwitches()
{
    // L3 is only ever hidden here, never shown, so a switch that is off leaves the check box as
    // built.
    if (IsDisabled(TFeature::CumulativePaybackChoice))
        L3->hide();
    // The hidden state follows the switch directly, so an enabled feature shows its panel.
    drivePanel_->setHidden(IsDisabled(TFeature::DriveEfficiency));
    inletVanePanel_->setHidden(IsDisabled(TFeature::InletVane));
    damperPanel_->setHidden(IsDisabled(TFeature::OutletDamper));
    valvePanel_->setHidden(IsDisabled(TFeature::ThrottlingValve));
    // The flow column labels only the rows of the three curve panels; when all three are hidden,
    // it is hidden as well.
    const bool noCurves =
        inletVanePanel_->isHidden() && damperPanel_->isHidden() && valvePanel_->isHidden();
    flowColumn_->setHidden(noCurves);
    // The tab disappears only when neither curves nor the drive panel remain. With the drive
    // feature on and every curve off, the tab shows just the drive panel.
    PageControl1->setTabVisible(static_cast<int>(TMultipPage::EfficiencySetup),
                                !(noCurves && drivePanel_->isHidden()));
    PageControl1->setTabVisible(static_cast<int>(TMultipPage::CustomEfficiency),
                                !IsDisabled(TFeature::CustomControls));
    // Hides the file name edit and both logo buttons together; their click handlers also check the
    // same switch.
    pnlCustLogo->setHidden(IsDisabled(TFeature::CustomLogo));
}
