// The results workbook through libxlsxwriter: real numbers with number formats, a frozen
// header row, an autofilter and column widths.
#include "project/OutputFile.h"
#include "project/TempFolder.h"
#include "workspace/exchange/ResultsFile.h"
#include "workspace/exchange/ZipPartsCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <xlsxwriter.h>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

struct TFormats
{
    lxw_format *header = nullptr;
    lxw_format *total = nullptr;
    lxw_format *whole = nullptr;
    lxw_format *energy = nullptr;
    lxw_format *money = nullptr;
    lxw_format *years = nullptr;
    std::vector<lxw_format *> decimals;
};

lxw_format *NumberFormat(lxw_workbook *book, const char *pattern)
{
    lxw_format *format = workbook_add_format(book);
    format_set_num_format(format, pattern);
    return format;
}

TFormats MakeFormats(lxw_workbook *book)
{
    TFormats formats;
    formats.header = workbook_add_format(book);
    format_set_bold(formats.header);
    format_set_text_wrap(formats.header);
    format_set_bottom(formats.header, LXW_BORDER_THIN);
    formats.total = workbook_add_format(book);
    format_set_bold(formats.total);
    formats.whole = NumberFormat(book, "0");
    formats.energy = NumberFormat(book, "#,##0");
    formats.money = NumberFormat(book, "#,##0.00");
    formats.years = NumberFormat(book, "0.0");
    for (const char *pattern : {"0", "0.0", "0.00", "0.000", "0.0000"})
        formats.decimals.push_back(NumberFormat(book, pattern));
    return formats;
}

// The format with `decimals` decimals; none for a negative count.
lxw_format *DecimalsFormat(const TFormats &formats, int decimals)
{
    if (decimals < 0)
        return nullptr;
    return formats.decimals[static_cast<std::size_t>(
        std::min(decimals, static_cast<int>(formats.decimals.size()) - 1))];
}

// The format of `value` in `column`: a rate with more decimals than the column's shows them.
lxw_format *FormatOf(const TFormats &formats, const TExportColumn &column, double value)
{
    switch (column.format) {
    case TColumnFormat::Whole:
        return formats.whole;
    case TColumnFormat::Decimals:
        return DecimalsFormat(formats, std::max(column.DecimalsFor(value), 0));
    case TColumnFormat::Energy:
        return formats.energy;
    case TColumnFormat::Money:
        return formats.money;
    case TColumnFormat::Years:
        return formats.years;
    default:
        return nullptr;
    }
}

void WriteCell(lxw_worksheet *sheet, int row, int column, const TExportValue &value,
               lxw_format *format)
{
    const auto r = static_cast<lxw_row_t>(row);
    const auto c = static_cast<lxw_col_t>(column);
    if (value.kind == TExportValue::TKind::Number)
        worksheet_write_number(sheet, r, c, value.number, format);
    else if (value.kind == TExportValue::TKind::Text)
        worksheet_write_string(sheet, r, c, value.text.toUtf8().constData(), nullptr);
}

// A table with a header row: frozen, filtered and sized to its texts.
void WriteTable(lxw_worksheet *sheet, const TFormats &formats,
                const std::vector<TExportColumn> &columns, const std::vector<TExportRow> &rows,
                const std::vector<std::size_t> &totalsRows = {})
{
    for (std::size_t c = 0; c < columns.size(); ++c) {
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c),
                               columns[c].header.toUtf8().constData(), formats.header);
        const bool result =
            columns[c].format == TColumnFormat::Energy || columns[c].format == TColumnFormat::Money;
        const double width =
            columns[c].format == TColumnFormat::Text
                ? 18
                : (result ? 16 : std::max<double>(8, columns[c].header.size() + 2));
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width,
                             nullptr);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool total = std::find(totalsRows.begin(), totalsRows.end(), r) != totalsRows.end();
        if (total)
            worksheet_set_row(sheet, static_cast<lxw_row_t>(r + 1), LXW_DEF_ROW_HEIGHT,
                              formats.total);
        for (std::size_t c = 0; c < rows[r].size() && c < columns.size(); ++c)
            WriteCell(sheet, static_cast<int>(r + 1), static_cast<int>(c), rows[r][c],
                      FormatOf(formats, columns[c], rows[r][c].number));
    }
    worksheet_freeze_panes(sheet, 1, 0);
    if (!columns.empty())
        worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(rows.size()),
                             static_cast<lxw_col_t>(columns.size() - 1));
}

// Removes the workbook's scratch file unless it took the target's place.
struct TScratchFile
{
    ~TScratchFile()
    {
        if (QFile::exists(path))
            QFile::remove(path);
    }
    QString path;
};

// libxlsxwriter prints its own "[ERROR][packager.c:...]" lines on standard error; the
// caller tells the user the cause once, in our words. Standard error goes nowhere while
// the library works.
class TQuietLibrary
{
public:
    TQuietLibrary()
    {
#ifndef Q_OS_WIN
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            ::close(nowhere);
#endif
    }
    ~TQuietLibrary()
    {
#ifndef Q_OS_WIN
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
#endif
    }
    TQuietLibrary(const TQuietLibrary &) = delete;
    TQuietLibrary &operator=(const TQuietLibrary &) = delete;

private:
    int saved_ = -1;
};

// When the system named no cause of its own.
QString WorkbookFailure(lxw_error code)
{
    if (code == LXW_ERROR_MEMORY_MALLOC_FAILED)
        return SystemErrorCause(ENOMEM);
    return QStringLiteral("the workbook could not be written completely");
}

// Why the library's temporary files were cut short: the same writing into the same folder
// meets the same full disk or limit. Nothing of the trial stays. Said as the scratch
// space's failure: the workbook itself may be far smaller than its largest part.
QString TemporaryFilesCause()
{
    constexpr int Blocks = 128;
    const QString folder = TempFolder().isEmpty() ? QDir::tempPath() : TempFolder();
    TOutputFile trial(QDir(folder).filePath(QStringLiteral("workbook-trial")));
    if (trial.Open()) {
        const QByteArray block(64 * 1024, '\0');
        for (int i = 0; i < Blocks && trial.Device().write(block) == block.size(); ++i) {
        }
        trial.Cancel();
    }
    const QString cause = trial.Cause();
    return cause.isEmpty() ? QStringLiteral("the scratch files it is built from could not be "
                                            "written completely")
                           : cause + QStringLiteral(" in the scratch files it is built from");
}

} // namespace

bool WriteResultsXlsx(const QString &path, const TResultsWorkbook &workbook, QString &error)
{
    error.clear();
    const auto fail = [&](const QString &cause) {
        error = ResultsFileError(CannotWriteText(path, cause));
        return false;
    };
    const TOutputTarget output = OutputTargetOf(path);
    if (output.kind == TOutputTarget::TKind::File) {
        const QFileInfo target(output.path);
        if (target.isDir())
            return fail(QStringLiteral("a folder has that name"));
        // As for every other file: one the user made read-only is not replaced.
        if (target.exists() && !target.isWritable())
            return fail(SystemErrorCause(EACCES));
    }

    // Beside the target, moved over it when complete; for a device or standard output in
    // the run's private folder, and copied into it.
    const QString temporary = OutputScratchPath(path, QStringLiteral(".xlsx"));
    RemoveStaleExportScratch(QFileInfo(temporary).absolutePath());
    {
        QFile placeholder(temporary);
        errno = 0;
        if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return fail(FileFailureCause(errno, placeholder));
    }
    const TScratchFile scratch{temporary};
    int systemError = 0;
    lxw_error closed = LXW_NO_ERROR;
    {
        const TQuietLibrary quiet;
        // The library's own temporary files go into the run's private folder.
        const QByteArray scratchFolder = QFile::encodeName(TempFolder());
        lxw_workbook_options options{};
        options.tmpdir =
            scratchFolder.isEmpty() ? nullptr : const_cast<char *>(scratchFolder.constData());
        lxw_workbook *book = workbook_new_opt(QFile::encodeName(temporary).constData(), &options);
        if (book == nullptr)
            return fail(SystemErrorCause(ENOMEM));
        const TFormats formats = MakeFormats(book);

        lxw_worksheet *systems = workbook_add_worksheet(book, "Systems");
        WriteTable(systems, formats, workbook.systems.columns, workbook.systems.rows,
                   workbook.systems.totalsRows);
        lxw_worksheet *cashFlow = workbook_add_worksheet(book, "Cash Flow");
        WriteTable(cashFlow, formats, workbook.cashFlow.columns, workbook.cashFlow.rows);
        lxw_worksheet *project = workbook_add_worksheet(book, "Project");
        worksheet_set_column(project, 0, 0, 22, formats.header);
        worksheet_set_column(project, 1, 1, 30, nullptr);
        for (std::size_t r = 0; r < workbook.project.rows.size(); ++r) {
            const TExportRow &row = workbook.project.rows[r];
            for (std::size_t c = 0; c < row.size(); ++c)
                WriteCell(project, static_cast<int>(r), static_cast<int>(c), row[c],
                          DecimalsFormat(formats, row[c].decimals));
        }

        errno = 0;
        closed = workbook_close(book);
        // Straight after the call that failed, before anything else can change it.
        systemError = errno;
    }
    if (closed == LXW_ERROR_CREATING_TMPFILE)
        return fail(TemporaryFilesCause());
    if (closed != LXW_NO_ERROR) {
        const QString cause = SystemErrorCause(systemError);
        return fail(!cause.isEmpty() ? cause : WorkbookFailure(closed));
    }
    // The library does not check its writes into its temporary files: a part cut short
    // there shows only in the finished workbook.
    QFile written(temporary);
    if (!written.open(QIODevice::ReadOnly) || !ZipPartsAreWhole(written.readAll(), nullptr))
        return fail(TemporaryFilesCause());
    written.close();
    // The placeholder was private to its owner; the workbook is an ordinary file.
    QFile::setPermissions(temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QString cause;
    if (!PlaceFinishedFile(temporary, path, &cause))
        return fail(cause);
    return true;
}
