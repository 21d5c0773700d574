/*
 * Links a report run to the data provider. Chart picture files take their sizes from rectangles in
 * the layout. The session passes the dataset calls on to the provider, answers each before-print
 * call with the provider's visibility, text and picture, and then applies the provider's page
 * visibility to the run. PrepareEnergyReport loads the standard layout and starts the provider's
 * run. It then builds the session and the run in one scope and hands both to a preparer. The
 * session registers its chart files with the provider when it is built and removes them when it is
 * destroyed, so the provider can reach them only while the session lives.
 */
#include "reports/EnergyReport.h"

#include "reports/ReportChartSvg.h"
#include "reports/ReportGraphic.h"
#include "reports/ReportLayoutReader.h"
#include "reports/model/ReportDataProvider.h"
#include "reports/model/ReportEconomicsPage.h"

namespace {

// The objects whose rectangles give the pictures' sizes.
const QString SystemChartObject = QStringLiteral("ENERGY_PICTURE1");
const QString ProjectChartObject = QStringLiteral("fpvSummary_PaybackPerYear");
const QSizeF FallbackChartSizeMm(195.9, 109.0);

// An object that is missing, or whose rectangle is empty, gives FallbackChartSizeMm, so every
// picture still gets a usable size.
QSizeF ObjectSize(const TReportLayout &layout, const QString &name)
{
    const TReportObject *object = layout.Object(name);
    if (object == nullptr || object->rect.isEmpty())
        return FallbackChartSizeMm;
    return object->rect.size();
}

} // namespace

TReportChartFiles::TReportChartFiles(const TReportLayout &layout)
{
    // Every picture first takes the system chart's size, and then only the project payback picture
    // is given its own size. Picture numbers start at 1, so picture n sits at index n - 1.
    sizes_.fill(ObjectSize(layout, SystemChartObject));
    sizes_[ProjectPaybackPicture - 1] = ObjectSize(layout, ProjectChartObject);
}

bool TReportChartFiles::Write(int number, const TChartDescription &chart)
{
    // An empty file name refuses the write with false. `number` must lie between 1 and
    // ChartPictureCount, because sizes_ is indexed without a check.
    const QString path = ChartPictureFileName(number);
    if (path.isEmpty())
        return false;
    return WriteReportChartSvg(chart, path, sizes_[static_cast<std::size_t>(number - 1)]);
}

TEnergyReportSession::TEnergyReportSession(TReportDataProvider &provider,
                                           const TReportLayout &layout)
    : provider_(provider), layout_(layout), files_(layout)
{
    // The provider writes chart pictures through files_ while the session lives. The destructor
    // clears the pointer again, so the provider is not left holding the address of a destroyed
    // member.
    provider_.SetChartPictures(&files_);
}

TEnergyReportSession::~TEnergyReportSession()
{
    provider_.SetChartPictures(nullptr);
}

void TEnergyReportSession::Attach(TReportRun &run)
{
    // The lambda captures `this`, so the session must outlive every use of the run. In
    // PrepareEnergyReport the session is declared before the run, so the run is destroyed first.
    run.BeforePrint = [this](TReportPrintObject &object, TReportRun &current) {
        BeforePrint(object, current);
    };
}

void TEnergyReportSession::First()
{
    provider_.First();
}

bool TEnergyReportSession::Eof()
{
    return provider_.Eof();
}

void TEnergyReportSession::Next()
{
    provider_.Next();
}

QString TEnergyReportSession::Value(const QString &name)
{
    return provider_.Value(name);
}

void TEnergyReportSession::BeforePrint(TReportPrintObject &object, TReportRun &run)
{
    // Each field of the fill is optional. A field that is not set leaves that object's setting
    // from the layout unchanged.
    const TReportObjectFill fill = provider_.BeforePrint(object.Name());
    if (fill.visible)
        object.SetVisible(*fill.visible);
    if (fill.text)
        object.SetText(*fill.text);
    if (fill.picture) {
        TReportGraphic graphic;
        // A positive number selects one of the provider's charts. Any other value takes the
        // picture from the file path instead.
        if (fill.picture->chart > 0) {
            // Painted from the chart itself, not from its picture file: a picture file that
            // could not be written (a full temporary folder) must not leave a report
            // without its charts while it reports success.
            const TChartDescription *chart = provider_.ChartPicture(fill.picture->chart);
            if (chart != nullptr)
                graphic = TReportGraphic::FromChart(*chart);
        } else {
            graphic = TReportGraphic::FromFile(fill.picture->file);
        }
        // A picture that cannot be had leaves its object hidden.
        if (!graphic.IsNull()) {
            object.SetPicture(graphic);
            object.SetVisible(true);
        }
    }
    // This runs on every before-print call, so page visibility follows the provider as the run
    // moves from record to record.
    ApplyPages(run);
}

void TEnergyReportSession::ApplyPages(TReportRun &run) const
{
    for (const TReportPage &page : layout_.pages) {
        const bool visible = provider_.PageVisible(page.name);
        // A page the provider hides is switched off. Only the economics page is ever switched on
        // here, and any other page the provider shows keeps whatever state the run gives it. Both
        // checks query the run first, so a page already in the wanted state is not set again.
        if (!visible && run.PageVisible(page.name))
            run.SetPageVisible(page.name, false);
        // The economics page is hidden in the layout, so that a report prints it only when
        // its choice asks for it.
        if (visible && IsEconomicsPage(page.name) && !run.PageVisible(page.name))
            run.SetPageVisible(page.name, true);
    }
}

TReportRunResult PrepareEnergyReport(TReportDataProvider &provider,
                                     const TReportLayoutChoices &choices,
                                     const TReportPreparer &prepare)
{
    QString error;
    // The loader's error text becomes the run's error. In that case the provider's run is never
    // started and no session is built.
    const std::optional<TReportLayout> layout = LoadStandardReportLayout(&error);
    if (!layout) {
        TReportRunResult failed;
        failed.status = TReportRunStatus::Failed;
        failed.error = error;
        return failed;
    }
    // The provider's run is started with the choices before the session registers its chart files
    // and before the run asks for the first record.
    provider.StartRun(choices);
    TEnergyReportSession session(provider, *layout);
    TReportRun run(*layout);
    session.Attach(run);
    // The session itself is the run's dataset. Both objects stay alive until the preparer returns,
    // and the session's destructor then unregisters the chart files.
    return prepare(run, session);
}

TReportRunResult PrepareEnergyReport(TReportDataProvider &provider,
                                     const TReportLayoutChoices &choices,
                                     const TReportRun::TProgress &progress)
{
    // The default preparer captures `progress` by reference. This works because preparation
    // finishes inside this call.
    return PrepareEnergyReport(provider, choices,
                               [&progress](TReportRun &run, IReportDataset &dataset) {
                                   run.Progress = progress;
                                   return run.Prepare(dataset);
                               });
}
