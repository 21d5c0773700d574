#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>

// The four report actions of step 5, each a link text beside an icon.
enum class TReportAction
{
    Preview,
    Print,
    Export, // in the format chosen in ExportSelection
    Email,  // as a PDF attachment
};

struct TReportActionLink
{
    TReportAction Action = TReportAction::Preview;
    QLatin1StringView LinkName;
    // The icon that reacts to clicks as well; empty when the icon is only a picture.
    QLatin1StringView IconName;
    QString Text;
    QString Description;
    // The "Please wait preparing report...." label shown while the action prepares the
    // report; empty when the action has none (the export shows its progress window only).
    QLatin1StringView WaitLabelName;
};

const std::array<TReportActionLink, 4> &ReportActions();

// The entries of ExportSelection, in list order (the index is the format).
enum class TExportFormat
{
    Pdf,
    Rtf,
    Html,
    Gif,
    Bmp,
    Jpg,
    Tif,
};

QStringList ExportSelectionItems();

// Caption of the chart choice G1 to G6; empty for other numbers.
QString ReportChartCaption(int chart);

// Names of the step-5 controls; the chart choices are "G1" to "G6".
namespace FinalReportControl {
inline constexpr QLatin1StringView EstimationPage{"Page_R1"};
inline constexpr QLatin1StringView FullReport{"Page_R2"};
inline constexpr QLatin1StringView SystemData{"Page_R2b"};
inline constexpr QLatin1StringView ChartPages{"Page_R2c"};
inline constexpr QLatin1StringView EconomicsPage{"Page_R3"};
inline constexpr QLatin1StringView ExportSelection{"ExportSelection"};
inline constexpr QLatin1StringView Save{"BitBtn15"};
inline constexpr QLatin1StringView SaveAs{"SaveButton"};
inline constexpr QLatin1StringView EditReport{"EditReportButton"};
} // namespace FinalReportControl

// Fixed texts of step 5.
namespace FinalReportText {
inline const QString TabCaption = QStringLiteral("Step 5. Final Report");
inline const QString Heading = QStringLiteral("Wattmere Report");
inline const QString ExportHint = QStringLiteral("Select export format");
inline const QString PleaseWait = QStringLiteral("Please wait preparing report....");
inline const QString LayoutGroup = QStringLiteral("Report Layout");
inline const QString EstimationPage = QStringLiteral("Energy Savings Estimation Page");
inline const QString FullReport = QStringLiteral("Full Energy Savings Estimation Report");
inline const QString SystemData = QStringLiteral("System Data");
inline const QString ChartPages = QStringLiteral("Chart Page(s)");
inline const QString EconomicsPage = QStringLiteral("Life-Cycle Economics Page");
inline const QString OneSectionRequired =
    QStringLiteral("At least one report section has to be selected.");
inline const QString SaveGroup = QStringLiteral("Save Project");
inline const QString SaveDescription = QStringLiteral("This option saves your current project.");
inline const QString SaveCaption = QStringLiteral("Save");
inline const QString SaveAsCaption = QStringLiteral("Save as...");
inline const QString EditReportDescription =
    QStringLiteral("This option allows for customizing the Energy Savings Estimation Report.");
inline const QString EditReportCaption = QStringLiteral("&Edit Report");
} // namespace FinalReportText
