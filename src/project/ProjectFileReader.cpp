#include "project/ProjectFileReader.h"

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/FileErrorReport.h"
#include "project/MultEfficiencySettings.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectFileText.h"
#include "project/Reg.h"
#include "project/UserMessages.h"

#include <QFile>

namespace {

constexpr int CurrencyDollar = 1;
constexpr int DimensionEnglish = 0;

} // namespace

TProjectFileReader::TProjectFileReader(TProgramSetup &setup, TNrxEnergySystem &record, bool load)
    : setup_(setup), record_(record), load_(load)
{
}

QString ProjectFileTooLargeText()
{
    return QStringLiteral("This file is too large to be a project file (more than %1 MB).")
        .arg(MaxProjectFileBytes / (1024 * 1024));
}

bool TProjectFileReader::Read(const QString &path)
{
    Reset();
    QFile file(path);
    if (ReportFileError(!file.open(QIODevice::ReadOnly)))
        return false;
    // Refused before it is read whole. One byte more than the size is asked for, so that a
    // device without a size (or one that grew) is read only one byte beyond the limit.
    QByteArray bytes;
    const qint64 size = file.size();
    if (size <= MaxProjectFileBytes)
        bytes = file.read((size > 0 ? size : MaxProjectFileBytes) + 1);
    const bool tooLarge = size > MaxProjectFileBytes || bytes.size() > MaxProjectFileBytes;
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (ReportFileError(failed))
        return false;
    if (tooLarge) {
        UserMessages().Show(TMessageKind::Error, ProjectFileTooLargeText());
        return false;
    }
    return ReadContent(bytes, false);
}

bool TProjectFileReader::ReadContent(const QByteArray &bytes)
{
    return ReadContent(bytes, true);
}

bool TProjectFileReader::ReadContent(const QByteArray &bytes, bool reset)
{
    if (reset)
        Reset();
    const bool read = ForEachFileLine(bytes, [this](const QString &line) {
        ++lineNumber_;
        return HandleLine(line);
    });
    return read && Finish();
}

void TProjectFileReader::Reset()
{
    TProject &project = setup_.Project();
    section_ = TFileSection::None;
    insideItem_ = false;
    itemCount_ = 0;
    fieldsInItem_ = 0;
    lineNumber_ = 0;
    infoLine_ = 0;
    seenPower_ = false;
    seenCurrency_ = false;
    seenDimension_ = false;
    staged_ = TStagedFileSettings{};
    staged_.Custom1Title = project.Globals.Custom1Title;
    staged_.Custom2Title = project.Globals.Custom2Title;
    for (QStringList &points : legacyPoints_)
        points = QStringList(TNrxEnergySystem::PointCount, QStringLiteral("0"));
    loaded_ = TLoadedProjectInfo{};
    record_.SetDefaults();
}

bool TProjectFileReader::HandleLine(const QString &raw)
{
    const QString line = UpperCaseFileText(TrimSpaces(raw));
    const TFileSection section = FileSectionOfHeader(line);
    if (section != TFileSection::None)
        return OpenSection(section);
    return HandleValue(raw, line);
}

bool TProjectFileReader::OpenSection(TFileSection section)
{
    section_ = section;
    switch (section) {
    case TFileSection::SystemItemStart:
        insideItem_ = true;
        record_.SetDefaults();
        fieldsInItem_ = 0;
        break;
    case TFileSection::SystemItemEnd:
        insideItem_ = false;
        return CloseItem();
    case TFileSection::Power:
        seenPower_ = true;
        break;
    case TFileSection::CurrencyMode:
        seenCurrency_ = true;
        break;
    case TFileSection::DimensionMode:
        seenDimension_ = true;
        break;
    case TFileSection::Info:
        infoLine_ = 0;
        break;
    // The writer gives an empty title its header alone, so the header empties the title;
    // a file without the section keeps the titles in force.
    case TFileSection::Custom1Title:
        staged_.Custom1Title.clear();
        break;
    case TFileSection::Custom2Title:
        staged_.Custom2Title.clear();
        break;
    default:
        break;
    }
    return true;
}

bool TProjectFileReader::CloseItem()
{
    ++itemCount_;
    if (itemCount_ > MaxSystems)
        return false;
    if (fieldsInItem_ > MaxFieldsPerItem)
        return Fail(QLatin1StringView("Item Information"));
    // A cooling tower has no static head: a share in its item is read and dropped, in
    // whichever order the item gives type and share.
    record_.SetStaticHeadShare(record_.EffectiveStaticHeadShare());
    if (load_) {
        if (TNrxEnergySystemAnalysis *slot = setup_.Analysis().System(itemCount_))
            slot->Assign(&record_);
    }
    return true;
}

bool TProjectFileReader::Finish()
{
    if (insideItem_) {
        UserMessages().Show(TMessageKind::Confirmation, QStringLiteral("ITEM NOT CLOSED ERROR !"));
        return false;
    }

    TProject &project = setup_.Project();
    TNrxEnergyProjectAnalysis &analysis = setup_.Analysis();
    if (seenPower_ && seenCurrency_ && seenDimension_) {
        // The current layout.
    } else if (seenPower_ && seenCurrency_ && !seenDimension_) {
        // Single-system files: the one system was read outside an item.
        itemCount_ = 1;
        if (load_) {
            staging_->ProjectType = SingleSystemProject;
            project.Globals.DimensionMode = DimensionEnglish;
            staged_.DimensionMode = DimensionEnglish;
            record_.SetStaticHeadShare(record_.EffectiveStaticHeadShare());
            if (TNrxEnergySystemAnalysis *slot = analysis.System(1))
                slot->Assign(&record_);
        }
    } else if (!seenPower_ && !seenCurrency_ && !seenDimension_) {
        // The oldest files knew only dollars, English units and HP.
        if (load_) {
            project.Globals.CurrencyMode = CurrencyDollar;
            project.Globals.DimensionMode = DimensionEnglish;
            analysis.SetPowerUnitKw(false);
            staged_.CurrencyMode = CurrencyDollar;
            staged_.DimensionMode = DimensionEnglish;
            staged_.PowerUnitKw = false;
        }
    } else {
        return false;
    }

    if (!load_)
        return true;

    ApplyStagedSettings();
    analysis.SetSystemCount(itemCount_);
    for (int slot = 1; slot <= itemCount_; ++slot) {
        if (!analysis.ApplySystemParameters(slot)) {
            analysis.SetSystemCount(0);
            return false;
        }
    }
    return true;
}

void TProjectFileReader::ApplyStagedSettings()
{
    const auto showTable = [this](TEfficiencyTable table, int kind, TFeature featureSwitch) {
        const auto &values = staged_.Efficiency[static_cast<std::size_t>(table)];
        if (values && !IsDisabled(featureSwitch))
            setup_.ShowEfficiencyTable(kind, *values);
    };
    showTable(TEfficiencyTable::Custom1, MethodKind::Custom1, TFeature::CustomControls);
    showTable(TEfficiencyTable::Custom2, MethodKind::Custom2, TFeature::CustomControls);
    showTable(TEfficiencyTable::InletVane, MethodKind::InletVane, TFeature::InletVane);
    showTable(TEfficiencyTable::OutletDamper, MethodKind::OutletDamper, TFeature::OutletDamper);
    showTable(TEfficiencyTable::ThrottlingValve, MethodKind::ThrottlingValve,
              TFeature::ThrottlingValve);
    if (staged_.DriveEfficiency && !IsDisabled(TFeature::DriveEfficiency))
        setup_.ShowEntryValue(ParameterId::DriveEfficiency, *staged_.DriveEfficiency);

    TProgramSetupControls &controls = setup_.Controls;
    controls.CustomTitle1 = staged_.Custom1Title;
    controls.CustomTitle2 = staged_.Custom2Title;
    if (staged_.Custom1Selected)
        controls.Cust1Select = *staged_.Custom1Selected;
    if (staged_.Custom2Selected)
        controls.Cust2Select = *staged_.Custom2Selected;
    if (staged_.PowerUnitKw)
        controls.Kw = *staged_.PowerUnitKw;
    if (staged_.DimensionMode)
        controls.Metric = *staged_.DimensionMode == 1;
    if (staged_.CurrencyMode)
        controls.Currency = *staged_.CurrencyMode;
    if (staged_.CustomCurrency)
        controls.CurrCustom = *staged_.CustomCurrency;
    if (staged_.CarbonMode)
        controls.Carbon = *staged_.CarbonMode;
    if (staged_.CarbonFootprintTitle)
        controls.CfpDes = *staged_.CarbonFootprintTitle;
    for (std::size_t i = 0; i < staged_.Co2Factors.size(); ++i) {
        if (staged_.Co2Factors[i])
            setup_.ShowEntryValue(Co2FactorIds[i], *staged_.Co2Factors[i]);
    }

    // The file's settings belong to the project: the store must keep the user's defaults,
    // and the preferences that the apply writes besides are the store's own already.
    setup_.Project().ProjectSettingsActive = true;
    const TReadOnlyStoreScope readOnly(setup_.Store());
    setup_.ApplySettings();
}

bool TProjectFileReader::Fail(QLatin1StringView label)
{
    UserMessages().Show(TMessageKind::Error,
                        QStringLiteral("%1 Error: LINE %2.").arg(label).arg(lineNumber_));
    return false;
}
