#include "project/ProjectFileReader.h"

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/FileErrorReport.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectFileText.h"

#include <QFile>
#include <algorithm>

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

TProjectFileReadResult TProjectFileReader::Read(const QString &path)
{
    Reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(TMessageKind::Warning, FileErrorText());
    // Refused before it is read whole. One byte more than the size is asked for, so that a
    // device without a size (or one that grew) is read only one byte beyond the limit.
    QByteArray bytes;
    const qint64 size = file.size();
    if (size <= MaxProjectFileBytes)
        bytes = file.read((size > 0 ? size : MaxProjectFileBytes) + 1);
    const bool tooLarge = size > MaxProjectFileBytes || bytes.size() > MaxProjectFileBytes;
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (failed)
        return Refused(TMessageKind::Warning, FileErrorText());
    if (tooLarge)
        return Refused(TMessageKind::Error, ProjectFileTooLargeText());
    return Parse(bytes);
}

TProjectFileReadResult TProjectFileReader::ReadContent(const QByteArray &bytes)
{
    Reset();
    return Parse(bytes);
}

TProjectFileReadResult TProjectFileReader::Parse(const QByteArray &bytes)
{
    const bool read = ForEachFileLine(bytes, [this](const QString &line) {
        ++lineNumber_;
        return HandleLine(line);
    });
    // A handler that stops without saying why stops silently.
    if (!(read && Finish()) && !error_)
        error_ = TProjectFileError{TMessageKind::Error, QString(), lineNumber_};
    return TProjectFileReadResult{error_, itemCount_, staged_, loaded_, skipped_};
}

TProjectFileReadResult TProjectFileReader::Refused(TMessageKind kind, const QString &text)
{
    return TProjectFileReadResult{TProjectFileError{kind, text, 0}, 0, staged_, loaded_, skipped_};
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
    error_.reset();
    staged_ = TStagedFileSettings{};
    staged_.Custom1Title = project.Globals.Custom1Title;
    staged_.Custom2Title = project.Globals.Custom2Title;
    for (QStringList &points : legacyPoints_)
        points = QStringList(TNrxEnergySystem::PointCount, QStringLiteral("0"));
    loaded_ = TLoadedProjectInfo{};
    skippedInItem_.clear();
    skipped_.clear();
    neutralSkipped_.assign(ItemKeys().size(), std::nullopt);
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
        driveMotorEfficiencyGiven_ = false;
        skippedInItem_.clear();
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
    NoteSkippedValues();
    // Files that predate the drive motor efficiency take the motor's; a file that gives
    // it keeps it, 0 ("as the motor") included.
    if (!driveMotorEfficiencyGiven_ && !IsDisabled(TFeature::DriveMotorEfficiency) &&
        record_.DriveMotorEfficiency() == 0)
        record_.SetDriveMotorEfficiency(record_.MotorEfficiency());
    // A cooling tower has no static head: a share in its item is read and dropped, in
    // whichever order the item gives type and share.
    record_.SetStaticHeadShare(record_.EffectiveStaticHeadShare());
    if (load_) {
        if (TNrxEnergySystemAnalysis *slot = setup_.Analysis().System(itemCount_))
            slot->Assign(&record_);
    }
    return true;
}

void TProjectFileReader::NoteSkippedValues()
{
    for (const auto &[info, value] : skippedInItem_) {
        if (std::binary_search(skipped_.begin(), skipped_.end(), info->Key))
            continue;
        // The drive motor efficiency is judged against the item's motor efficiency, so only
        // the other keys' verdicts hold for every item.
        const bool sameForEveryItem = info->Key != TItemKey::DME;
        std::optional<QString> &neutral = neutralSkipped_[static_cast<std::size_t>(info->Key)];
        if (sameForEveryItem && neutral == value)
            continue;
        if (SkippedValueMatters(*info, value, record_, setup_.Parameters()))
            AddItemKey(skipped_, info->Key);
        else if (sameForEveryItem)
            neutral = value;
    }
    skippedInItem_.clear();
}

bool TProjectFileReader::Finish()
{
    if (insideItem_)
        return Stop(TMessageKind::Confirmation, QStringLiteral("ITEM NOT CLOSED ERROR !"));

    TNrxEnergyProjectAnalysis &analysis = setup_.Analysis();
    if (seenPower_ && seenCurrency_ && seenDimension_) {
        // The current layout.
    } else if (seenPower_ && seenCurrency_ && !seenDimension_) {
        // Single-system files: the one system was read outside an item.
        itemCount_ = 1;
        NoteSkippedValues();
        if (load_) {
            staging_->ProjectType = SingleSystemProject;
            staged_.DimensionMode = DimensionEnglish;
            record_.SetStaticHeadShare(record_.EffectiveStaticHeadShare());
            if (TNrxEnergySystemAnalysis *slot = analysis.System(1))
                slot->Assign(&record_);
        }
    } else if (!seenPower_ && !seenCurrency_ && !seenDimension_) {
        // The oldest files knew only dollars, English units and HP.
        if (load_) {
            staged_.CurrencyMode = CurrencyDollar;
            staged_.DimensionMode = DimensionEnglish;
            staged_.PowerUnitKw = false;
        }
    } else {
        return false;
    }

    return true;
}

bool TProjectFileReader::Fail(QLatin1StringView label)
{
    return Stop(TMessageKind::Error,
                QStringLiteral("%1 Error: LINE %2.").arg(label).arg(lineNumber_));
}

bool TProjectFileReader::Stop(TMessageKind kind, const QString &text)
{
    error_ = TProjectFileError{kind, text, lineNumber_};
    return false;
}
