/*
 * Exercises the export of a prepared report as one picture file per page, the naming of those
 * files and the GIF encoder they use. Most tests take the ten-page demo report from the fixture
 * and call WriteReportImages into the fixture's temporary folder. They then inspect that folder
 * with Entries and read the files back with QImageReader and the file command. The error text and
 * the list of written paths come back through pointers. The pixel helpers turn every picture into
 * opaque RGB so colours can be counted and compared one by one.
 */
#include "reports/ReportImages.h"

#include "ReportDemo.h"
#include "common/TestEnvironment.h"
#include "reports/ReportGif.h"
#include "reports/ReportLayoutReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double MmPerInch = 25.4;

// Converts the page's paper size in millimetres to whole pixels at the given resolution; for
// example 210 mm at 150 dpi is 210 / 25.4 × 150 ≈ 1240.2, rounded to 1240, the size each exported
// page must have.
QSize PixelSize(const TPreparedPage &page, double dpi)
{
    return {qRound(page.paperSize.width() / MmPerInch * dpi),
            qRound(page.paperSize.height() / MmPerInch * dpi)};
}

// What Debian's "file" calls the file.
QString FileType(const QString &path)
{
    // With -b only the description is printed, not the path; a timeout after 30 seconds or a
    // nonzero exit gives an empty string, which then fails the caller's startsWith check.
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("file")),
                  {QStringLiteral("-b"), path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Calls `visit` with every pixel of `image` as opaque RGB.
template <typename Visit> void ForEachPixel(const QImage &image, Visit visit)
{
    // Converting to RGB32 first makes every scan line an array of QRgb with full alpha, whatever
    // format the reader returned, so an indexed GIF palette is seen as its real colours.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            visit(line[x]);
    }
}

int CountPixels(const QImage &image, const std::function<bool(QRgb)> &test)
{
    int count = 0;
    ForEachPixel(image, [&](QRgb p) { count += test(p) ? 1 : 0; });
    return count;
}

// Collects the distinct colours; its size is what the 256-entry limit of a GIF palette is checked
// against.
QSet<QRgb> Colours(const QImage &image)
{
    QSet<QRgb> colours;
    ForEachPixel(image, [&](QRgb p) { colours.insert(p); });
    return colours;
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker text rather than an empty array, so a
    // comparison with expected contents fails visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void WriteFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // ASSERT_TRUE returns only from this helper, so a failed open does not stop the calling test;
    // the file is closed when it goes out of scope.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Takes `room` bytes, then fails as a full disk does.
class TShortDevice final : public QIODevice
{
public:
    // Opening in the constructor is needed because QIODevice refuses writes on a device that is
    // not open.
    explicit TShortDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        // Once the room is used up, every write fails and sets the error string a full disk gives,
        // so the encoder has a reason to report.
        if (room_ <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        // A write longer than the room left is taken in part: with 800 bytes of room and a
        // 1000-byte write, 800 are accepted and the next write fails, which simulates a file cut
        // short.
        const qint64 taken = std::min(length, room_);
        room_ -= taken;
        return taken;
    }

private:
    qint64 room_;
};

class ReportImagesTest : public DemoReportTest
{
protected:
    // The tests rely on the demo report having exactly ten pages, which fixes two-digit page
    // numbers from _01 to _10.
    void SetUp() override
    {
        ASSERT_NE(demo, nullptr);
        ASSERT_EQ(demo->pages.size(), 10u);
        ASSERT_TRUE(folder.isValid());
    }

    QStringList Entries() const
    {
        // Hidden entries are listed too, so a temporary file left behind by an export would show
        // up; sorting by name makes the lists comparable with sorted expectations.
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(ReportImagesTest, EveryFormatWritesEveryPageAtItsPaperSize)
{
    // The file command checks the written bytes independently of Qt's own image readers.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("file")).isEmpty())
        << "the file command is needed";
    struct Case
    {
        TExportFormat format;
        const char *chosen;
        const char *firstFile;
        QByteArray readerFormat;
        const char *fileType;
        // Whether the format stores dots per metre; GIF does not, so for it the palette limit is
        // checked instead.
        bool holdsResolution;
    };
    // The chosen names show the extension rules: a matching extension is kept in its own case
    // (.BMP, .jpeg) and a bare name gets the format's own; with ten pages each name is numbered
    // with two digits before the extension.
    const Case cases[] = {
        {TExportFormat::Gif, "Plant A", "Plant A_01.gif", "gif", "GIF image data", false},
        {TExportFormat::Bmp, "Plant A.BMP", "Plant A_01.BMP", "bmp", "PC bitmap", true},
        {TExportFormat::Jpg, "Plant A.jpeg", "Plant A_01.jpeg", "jpeg", "JPEG image data", true},
        {TExportFormat::Tif, "Plant A", "Plant A_01.tif", "tiff", "TIFF image data", true},
    };
    // The resolution as stored in the files: at 150 dpi, for example, 150 / 25.4 × 1000 ≈ 5905.5
    // rounds to 5906 dots per metre, and the 1% tolerance (59) allows for rounding in the formats.
    const int dotsPerMetre = qRound(ReportImageDpi / MmPerInch * 1000);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fileType);
        QStringList written;
        QString error;
        std::vector<int> progress;
        ASSERT_TRUE(WriteReportImages(
            *demo, Path(QString::fromUtf8(c.chosen)), c.format, ReportImageDpi,
            [&](int pages) {
                progress.push_back(pages);
                return true;
            },
            &error, &written))
            << error.toStdString();
        ASSERT_EQ(written.size(), 10);
        EXPECT_EQ(written.front(), Path(QString::fromUtf8(c.firstFile)));
        // The callback receives the running count of pages written, once per page and in order.
        EXPECT_EQ(progress, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

        for (int i = 0; i < written.size(); ++i) {
            SCOPED_TRACE(written[i].toStdString());
            const TPreparedPage &page = demo->pages[static_cast<std::size_t>(i)];
            QImageReader reader(written[i]);
            EXPECT_EQ(reader.format(), c.readerFormat);
            EXPECT_EQ(reader.size(), PixelSize(page, ReportImageDpi));
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
            // Paper with text on it: mostly white, and dark where the letters are.
            const int pixels = image.width() * image.height();
            EXPECT_GT(CountPixels(image, [](QRgb p) { return qGray(p) < 64; }), 2000);
            EXPECT_GT(CountPixels(image, [](QRgb p) { return qGray(p) > 240; }), pixels / 2);
            if (c.holdsResolution) {
                EXPECT_NEAR(image.dotsPerMeterX(), dotsPerMetre, dotsPerMetre / 100);
                EXPECT_NEAR(image.dotsPerMeterY(), dotsPerMetre, dotsPerMetre / 100);
            } else {
                // A GIF holds at most 256 colours, so its decoded pixels must not have more.
                EXPECT_LE(Colours(image).size(), 256);
            }
            const QString type = FileType(written[i]);
            EXPECT_TRUE(type.startsWith(QString::fromUtf8(c.fileType))) << type.toStdString();
        }
    }
}

// ReportImagePaths only computes names: a single page keeps the chosen name and adds the format's
// extension when it has none of its own; several pages get _N before the extension, padded to the
// digits of the page count.
TEST(ReportImagePathsTest, OnePageKeepsTheNameAndMorePagesAreNumberedBeforeTheExtension)
{
    struct Case
    {
        const char *path;
        int pages;
        TExportFormat format;
        QStringList expected;
    };
    const auto gif = TExportFormat::Gif;
    const auto jpeg = TExportFormat::Jpg;
    const auto tiff = TExportFormat::Tif;
    const auto bmp = TExportFormat::Bmp;
    // An extension of another format, such as .jpg for TIFF or .pdf for BMP, stays part of the
    // name and the format's extension is appended; a dot in a folder name or inside the name is
    // not an extension. Zero pages, or a path ending in a slash with no file name, give no paths.
    const Case cases[] = {
        {"out/Plant A", 1, gif, {QStringLiteral("out/Plant A.gif")}},
        {"out/Plant A.gif", 1, gif, {QStringLiteral("out/Plant A.gif")}},
        {"out/Plant A",
         3,
         gif,
         {QStringLiteral("out/Plant A_1.gif"), QStringLiteral("out/Plant A_2.gif"),
          QStringLiteral("out/Plant A_3.gif")}},
        {"Plant A.GIF", 2, gif, {QStringLiteral("Plant A_1.GIF"), QStringLiteral("Plant A_2.GIF")}},
        {"Plant A", 1, jpeg, {QStringLiteral("Plant A.jpg")}},
        {"Plant A.jpeg",
         2,
         jpeg,
         {QStringLiteral("Plant A_1.jpeg"), QStringLiteral("Plant A_2.jpeg")}},
        {"Plant A.tiff", 1, tiff, {QStringLiteral("Plant A.tiff")}},
        {"Plant A.jpg", 1, tiff, {QStringLiteral("Plant A.jpg.tif")}},
        {"Plant A.pdf", 1, bmp, {QStringLiteral("Plant A.pdf.bmp")}},
        {"v1.2/Plant.A", 1, bmp, {QStringLiteral("v1.2/Plant.A.bmp")}},
        {"Plant A", 0, gif, {}},
        {"out/", 2, gif, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ReportImagePaths(QString::fromUtf8(c.path), c.pages, c.format), c.expected)
            << c.path << " " << c.pages;
    }

    // Padding follows the page count: 12 pages give two digits, _01 to _12, and 100 pages give
    // three, so page 5 is _005.
    const QStringList twelve = ReportImagePaths(QStringLiteral("Plant A.bmp"), 12, bmp);
    ASSERT_EQ(twelve.size(), 12);
    EXPECT_EQ(twelve[0], QStringLiteral("Plant A_01.bmp"));
    EXPECT_EQ(twelve[9], QStringLiteral("Plant A_10.bmp"));
    EXPECT_EQ(twelve[11], QStringLiteral("Plant A_12.bmp"));
    EXPECT_EQ(ReportImagePaths(QStringLiteral("Plant A"), 100, tiff)[4],
              QStringLiteral("Plant A_005.tif"));
}

TEST_F(ReportImagesTest, AStopOrAFailedPageChangesNoExistingFile)
{
    constexpr double Dpi = 20;
    const QString first = Path(QStringLiteral("report_01.gif"));
    WriteFile(first, "the previous first page");

    // Both outputs start non-empty so the test can show that the call clears them: after a stop
    // the error and the written list are empty.
    QString error = QStringLiteral("unchanged");
    QStringList written = {QStringLiteral("unchanged")};
    // The callback returns false when told that 3 pages are done, stopping the export part way
    // through.
    EXPECT_FALSE(WriteReportImages(
        *demo, Path(QStringLiteral("report.gif")), TExportFormat::Gif, Dpi,
        [](int pages) { return pages < 3; }, &error, &written));
    EXPECT_TRUE(error.isEmpty()) << "a stop is no failure";
    EXPECT_TRUE(written.isEmpty());
    // Page 1 had already been produced when the stop came, yet report_01.gif keeps its old
    // contents and no partial or temporary file remains.
    EXPECT_EQ(Contents(first), QByteArray("the previous first page"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("report_01.gif")}) << "nothing left behind";

    // A folder where page 7 belongs fails that page after six were written.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("report_07.gif")));
    // Neither a progress callback nor a written list is passed, so both are optional; the error
    // names only the file, not its folder.
    EXPECT_FALSE(WriteReportImages(*demo, Path(QStringLiteral("report.gif")), TExportFormat::Gif,
                                   Dpi, {}, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write report_07.gif: ")))
        << error.toStdString();
    // Six pages were produced before page 7 failed, yet none of them replaced an existing file or
    // left a new one.
    EXPECT_EQ(Contents(first), QByteArray("the previous first page"));
    EXPECT_EQ(Entries(),
              QStringList({QStringLiteral("report_01.gif"), QStringLiteral("report_07.gif")}));

    // A folder that does not exist fails at the first page; the name without an extension gets
    // .jpg.
    EXPECT_FALSE(WriteReportImages(*demo, Path(QStringLiteral("missing/report")),
                                   TExportFormat::Jpg, Dpi, {}, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write report_01.jpg: ")))
        << error.toStdString();

    // Each resolution here is refused with an error: zero, negative, 601, and NaN, which compares
    // false with every number.
    for (const double dpi : {0.0, -150.0, 601.0, std::nan("")}) {
        EXPECT_FALSE(WriteReportImages(*demo, Path(QStringLiteral("dpi")), TExportFormat::Bmp, dpi,
                                       {}, &error));
        EXPECT_FALSE(error.isEmpty()) << dpi;
    }
    EXPECT_FALSE(WriteReportImages(TPreparedReport{}, Path(QStringLiteral("empty")),
                                   TExportFormat::Bmp, Dpi, {}, &error));
    EXPECT_FALSE(error.isEmpty());
    // The two entries are report_01.gif and the folder report_07.gif from above; the refused calls
    // added nothing.
    EXPECT_EQ(Entries().size(), 2) << "no file for a report that cannot be written";
}

// A report of more pages than the process may hold files open (a full report of 250
// systems has about a thousand): the pages are not all kept open until the end.
TEST_F(ReportImagesTest, ManyPagesNeedNoFileOpenEach)
{
    // 150 copies of one page under a limit of at most 100 open files: if every page file stayed
    // open until the end, opening would fail before the last page.
    TPreparedReport many;
    many.pages.assign(150, demo->pages.front());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // Only the soft limit is lowered, and never above its current value, so no privilege is needed
    // and the saved limit can be restored.
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 100);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    QString error;
    QStringList written;
    // A resolution of 5 dpi keeps 150 pictures cheap to render.
    const bool ok = WriteReportImages(many, Path(QStringLiteral("many")), TExportFormat::Bmp, 5, {},
                                      &error, &written);
    // The limit is restored before any expectation, so the rest of the run has its usual number of
    // files.
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_TRUE(ok) << error.toStdString();
    EXPECT_EQ(written.size(), 150);
    EXPECT_EQ(Entries().size(), 150u) << "nothing left behind";
}

TEST_F(ReportImagesTest, AReadOnlyFolderKeepsItsFiles)
{
    // Permission bits do not stop root, so this test would see no refusal.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QString page = Path(QStringLiteral("report.tif"));
    WriteFile(page, "the previous picture");
    TPreparedReport onePage;
    onePage.pages.push_back(demo->pages.front());
    // Read and search only for the owner: files in the folder can be read, but nothing can be
    // created, renamed or removed there.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    const bool ok = WriteReportImages(onePage, page, TExportFormat::Tif, 20, {}, &error);
    // Write permission is given back before the checks, so even a failed expectation leaves a
    // folder the temporary directory can delete.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write report.tif: ")))
        << error.toStdString();
    // The one-page export keeps the chosen name report.tif, and its old contents survive the
    // refused write.
    EXPECT_EQ(Contents(page), QByteArray("the previous picture"));
}

// A folder never mixes the pages of two reports under one name; files of other names or
// formats are not touched.
TEST_F(ReportImagesTest, PagesOfAnEarlierReportUnderTheSameNameGo)
{
    // Four exports to the same name in turn: ten pages, one, three, ten. After each, the folder
    // must hold exactly that export's pages plus the unrelated files, so the earlier pages are
    // removed: the ten _NN files when the single report.gif is written, then that file when three
    // _N pages follow, and so on.
    constexpr double Dpi = 5;
    TPreparedReport three;
    three.pages.assign(demo->pages.begin(), demo->pages.begin() + 3);
    TPreparedReport one;
    one.pages.push_back(demo->pages.front());
    // Each name differs from a page name in one way: a suffix that is not a number, another
    // extension, another format's extension with a page number, or another stem; none may be
    // removed or rewritten.
    const QStringList others = {QStringLiteral("report_notes.gif"), QStringLiteral("report_1.png"),
                                QStringLiteral("report_01.jpg"), QStringLiteral("other_1.gif")};
    for (const QString &name : others)
        WriteFile(Path(name), "not a page of this report");
    const QString target = Path(QStringLiteral("report.gif"));
    const struct
    {
        const TPreparedReport *report;
        QStringList pages;
    } exports[] = {
        {demo,
         {QStringLiteral("report_01.gif"), QStringLiteral("report_02.gif"),
          QStringLiteral("report_03.gif"), QStringLiteral("report_04.gif"),
          QStringLiteral("report_05.gif"), QStringLiteral("report_06.gif"),
          QStringLiteral("report_07.gif"), QStringLiteral("report_08.gif"),
          QStringLiteral("report_09.gif"), QStringLiteral("report_10.gif")}},
        {&one, {QStringLiteral("report.gif")}},
        {&three,
         {QStringLiteral("report_1.gif"), QStringLiteral("report_2.gif"),
          QStringLiteral("report_3.gif")}},
        {demo,
         {QStringLiteral("report_01.gif"), QStringLiteral("report_02.gif"),
          QStringLiteral("report_03.gif"), QStringLiteral("report_04.gif"),
          QStringLiteral("report_05.gif"), QStringLiteral("report_06.gif"),
          QStringLiteral("report_07.gif"), QStringLiteral("report_08.gif"),
          QStringLiteral("report_09.gif"), QStringLiteral("report_10.gif")}},
    };
    for (const auto &e : exports) {
        SCOPED_TRACE(e.pages.size());
        QString error;
        ASSERT_TRUE(WriteReportImages(*e.report, target, TExportFormat::Gif, Dpi, {}, &error))
            << error.toStdString();
        // Entries sorts by name, so the expected list is sorted the same way.
        QStringList expected = e.pages + others;
        expected.sort();
        EXPECT_EQ(Entries(), expected);
    }
    for (const QString &name : others)
        EXPECT_EQ(Contents(Path(name)), QByteArray("not a page of this report"));
}

TEST_F(ReportImagesTest, AGifPageKeepsPaperAndTextExactAndTheGreyEdgesOfItsLetters)
{
    // The summary page with its logo and a chart page: both have more colours than a GIF.
    for (const std::size_t index : {std::size_t{0}, std::size_t{2}}) {
        SCOPED_TRACE(demo->pages[index].pageName.toStdString());
        // Rendering at the export resolution and converting to RGB32 gives the pixels the encoder
        // receives, so decoded pixels can be compared position by position.
        const QImage page = RenderReportPage(demo->pages[index], ReportImageDpi)
                                .convertToFormat(QImage::Format_RGB32);
        // More than 256 colours means the encoder has to reduce the palette.
        ASSERT_GT(Colours(page).size(), 256);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        ASSERT_TRUE(WriteReportGif(page, buffer, &error)) << error.toStdString();
        const QImage gif =
            QImage::fromData(buffer.data(), "gif").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(gif.size(), page.size());
        EXPECT_LE(Colours(gif).size(), 256);

        // No dot of dithering on the paper or in the letters, and only a slight change
        // elsewhere, with the soft grey edges of the letters kept.
        const QRgb white = qRgb(255, 255, 255);
        const QRgb black = qRgb(0, 0, 0);
        int spoilt = 0;
        qint64 difference = 0;
        for (int y = 0; y < page.height(); ++y) {
            const auto *before = reinterpret_cast<const QRgb *>(page.constScanLine(y));
            const auto *after = reinterpret_cast<const QRgb *>(gif.constScanLine(y));
            for (int x = 0; x < page.width(); ++x) {
                // Pure white and pure black pixels must come back unchanged; any other colour may
                // move.
                if ((before[x] == white || before[x] == black) && after[x] != before[x])
                    ++spoilt;
                difference += std::abs(qRed(before[x]) - qRed(after[x])) +
                              std::abs(qGreen(before[x]) - qGreen(after[x])) +
                              std::abs(qBlue(before[x]) - qBlue(after[x]));
            }
        }
        EXPECT_EQ(spoilt, 0);
        // The mean difference per pixel, summed over the three channels, can reach 765; staying
        // below 0.5 means almost every pixel is exact.
        EXPECT_LT(double(difference) / (double(page.width()) * page.height()), 0.5);
        // Over 2000 mid-grey pixels (grey 41 to 214) must remain, so the anti-aliased edges of
        // letters are not flattened to black or white.
        EXPECT_GT(CountPixels(gif, [](QRgb p) { return qGray(p) > 40 && qGray(p) < 215; }), 2000);
    }
}

TEST(ReportGifTest, APictureThatCannotBeAGifSaysWhy)
{
    // White and 255 other colours: a GIF holds them all.
    QImage page(300, 200, QImage::Format_RGB32);
    // The diagonal paints 300 pixels with red x % 255, green 255 minus that and blue 128. Red
    // takes 255 distinct values, repeating from x = 255, and none is white because blue is 128, so
    // with the white paper there are exactly 256 colours.
    page.fill(Qt::white);
    for (int x = 0; x < 300; ++x)
        page.setPixel(x, x % 200, qRgb(x % 255, 255 - x % 255, 128));
    struct Case
    {
        QImage image;
        qint64 room;
        const char *expected;
    };
    // Room 0 fails the first write, while room 800 takes part of the data before failing, which
    // the error reports as incomplete; the last two cases fail because of the picture itself, a
    // side over 65535 or a null image, with ample room.
    const Case cases[] = {
        {page, 0, "the GIF could not be written: No space left on device"},
        {page, 800, "the GIF could not be written completely: No space left on device"},
        {QImage(70000, 1, QImage::Format_RGB32), 1 << 20,
         "a GIF holds at most 65535 x 65535 pixels, not 70000 x 1"},
        {QImage(), 1 << 20, "the picture is empty"},
    };
    for (const Case &c : cases) {
        TShortDevice device(c.room);
        QString error;
        EXPECT_FALSE(WriteReportGif(c.image, device, &error));
        EXPECT_EQ(error, QString::fromUtf8(c.expected));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error = QStringLiteral("unchanged");
    ASSERT_TRUE(WriteReportGif(page, buffer, &error));
    EXPECT_TRUE(error.isEmpty());
    // A picture within 256 colours round-trips exactly, and success clears the error.
    EXPECT_EQ(QImage::fromData(buffer.data(), "gif").convertToFormat(QImage::Format_RGB32), page);
}

} // namespace
