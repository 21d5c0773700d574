#include "reports/ReportGif.h"

#include <QHash>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <gif_lib.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int MaxColours = 256;
// Steps between black and white for the anti-aliased edges of text; 32 are as smooth to
// the eye as 256 and leave most of the table to the page's own colours.
constexpr int GreySteps = 32;
// A colour this near (summed over red, green and blue) to one kept already is only an
// edge blend or a gradient step of it: it takes no place while distinct colours still wait.
constexpr int MinColourDistance = 16;
// The file format's sizes are 16 bits wide.
constexpr int MaxGifSide = 65535;

int ColourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The page's colours, most used first (ties by value, so the same page gives the same file).
std::vector<QRgb> ColoursByUse(const QImage &rgb)
{
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x]];
    }
    std::vector<std::pair<qint64, QRgb>> byUse;
    byUse.reserve(static_cast<std::size_t>(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byUse.emplace_back(it.value(), it.key());
    std::sort(byUse.begin(), byUse.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<QRgb> colours;
    colours.reserve(byUse.size());
    for (const auto &entry : byUse)
        colours.push_back(entry.second);
    return colours;
}

QList<QRgb> Palette(const QImage &rgb)
{
    const std::vector<QRgb> colours = ColoursByUse(rgb);
    if (colours.size() <= MaxColours)
        return QList<QRgb>(colours.cbegin(), colours.cend());

    QList<QRgb> palette;
    const auto kept = [&palette](QRgb colour, int distance) {
        return std::any_of(palette.cbegin(), palette.cend(),
                           [&](QRgb other) { return ColourDistance(colour, other) <= distance; });
    };
    // Paper, text and chart fills first, each exactly; then the grey ramp; what room is
    // left goes to the next most used colours.
    for (QRgb colour : colours) {
        if (palette.size() == MaxColours - GreySteps)
            break;
        if (!kept(colour, MinColourDistance))
            palette.append(colour);
    }
    for (int step = 0; step < GreySteps; ++step) {
        const int grey = step * 255 / (GreySteps - 1);
        if (!kept(qRgb(grey, grey, grey), 0))
            palette.append(qRgb(grey, grey, grey));
    }
    for (QRgb colour : colours) {
        if (palette.size() == MaxColours)
            break;
        if (!kept(colour, 0))
            palette.append(colour);
    }
    return palette;
}

int Nearest(QRgb colour, const QList<QRgb> &palette)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (qsizetype i = 0; i < palette.size() && bestDistance > 0; ++i) {
        const int distance = ColourDistance(colour, palette[i]);
        if (distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

// Pixels whose colour is in the table keep it exactly and take no error from their
// neighbours, so paper, text and flat fills stay clean. The others (gradients and photos in
// pictures, blends at the edges of shapes) are diffused (Floyd and Steinberg) among
// themselves, so that no bands show where a picture has more colours than the table.
QImage MapToPalette(const QImage &rgb, const QList<QRgb> &palette)
{
    QHash<QRgb, int> exact;
    for (qsizetype i = 0; i < palette.size(); ++i)
        exact.insert(palette[i], static_cast<int>(i));
    QHash<QRgb, int> nearest;

    const int width = rgb.width();
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Sixteenths of the error still owed to this line and the next, per channel, with a
    // pixel of room on either side.
    using TError = std::array<int, 3>;
    std::vector<TError> current(static_cast<std::size_t>(width) + 2, TError{});
    std::vector<TError> next(current.size(), TError{});
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const auto found = exact.constFind(in[x]);
            if (found != exact.cend()) {
                out[x] = static_cast<uchar>(found.value());
                continue;
            }
            const auto at = static_cast<std::size_t>(x) + 1;
            const TError &owed = current[at];
            const QRgb wanted = qRgb(std::clamp(qRed(in[x]) + owed[0] / 16, 0, 255),
                                     std::clamp(qGreen(in[x]) + owed[1] / 16, 0, 255),
                                     std::clamp(qBlue(in[x]) + owed[2] / 16, 0, 255));
            auto cached = nearest.constFind(wanted);
            if (cached == nearest.cend())
                cached = nearest.insert(wanted, Nearest(wanted, palette));
            out[x] = static_cast<uchar>(cached.value());
            const QRgb got = palette[cached.value()];
            const TError error = {qRed(wanted) - qRed(got), qGreen(wanted) - qGreen(got),
                                  qBlue(wanted) - qBlue(got)};
            for (std::size_t c = 0; c < 3; ++c) {
                current[at + 1][c] += error[c] * 7;
                next[at - 1][c] += error[c] * 3;
                next[at][c] += error[c] * 5;
                next[at + 1][c] += error[c];
            }
        }
        current.swap(next);
        std::fill(next.begin(), next.end(), TError{});
    }
    return indexed;
}

// giflib hands every piece of the file to this; a short write ends the GIF with an error.
struct TGifSink
{
    QIODevice *device = nullptr;
    bool failed = false;
};

int WriteToSink(GifFileType *gif, const GifByteType *data, int length)
{
    auto *sink = static_cast<TGifSink *>(gif->UserData);
    const qint64 written = sink->device->write(reinterpret_cast<const char *>(data), length);
    if (written == length)
        return length;
    sink->failed = true;
    return written < 0 ? 0 : static_cast<int>(written);
}

QString GifErrorText(int code)
{
    switch (code) {
    case E_GIF_ERR_OPEN_FAILED:
        return QStringLiteral("the GIF could not be opened");
    case E_GIF_ERR_WRITE_FAILED:
        return QStringLiteral("the GIF could not be written");
    case E_GIF_ERR_HAS_SCRN_DSCR:
        return QStringLiteral("the GIF got a second screen description");
    case E_GIF_ERR_HAS_IMAG_DSCR:
        return QStringLiteral("the GIF got a second image description");
    case E_GIF_ERR_NO_COLOR_MAP:
        return QStringLiteral("the GIF has no colour table");
    case E_GIF_ERR_DATA_TOO_BIG:
        return QStringLiteral("more pixels than the GIF's size were given");
    case E_GIF_ERR_NOT_ENOUGH_MEM:
        return QStringLiteral("not enough memory for the GIF");
    case E_GIF_ERR_DISK_IS_FULL:
        return QStringLiteral("the GIF could not be written completely");
    case E_GIF_ERR_CLOSE_FAILED:
        return QStringLiteral("the GIF could not be closed");
    case E_GIF_ERR_NOT_WRITEABLE:
        return QStringLiteral("the GIF is not open for writing");
    default:
        return QStringLiteral("GIF error %1").arg(code);
    }
}

struct TFreeColourMap
{
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

// giflib's colour tables hold a power of two of entries.
std::unique_ptr<ColorMapObject, TFreeColourMap> ColourMap(const QList<QRgb> &palette)
{
    int size = 2;
    while (size < palette.size())
        size *= 2;
    std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < palette.size(); ++i) {
        const QRgb colour = palette[i];
        colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(colour)),
                                                static_cast<GifByteType>(qGreen(colour)),
                                                static_cast<GifByteType>(qBlue(colour))};
    }
    return std::unique_ptr<ColorMapObject, TFreeColourMap>(GifMakeMapObject(size, colours.data()));
}

} // namespace

QImage ReportGifIndexed(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return MapToPalette(rgb, Palette(rgb));
}

bool WriteReportGif(const QImage &image, QIODevice &output, QString *error)
{
    if (error != nullptr)
        error->clear();
    const auto fail = [error](const QString &text) {
        if (error != nullptr)
            *error = text;
        return false;
    };
    if (image.isNull())
        return fail(QStringLiteral("the picture is empty"));
    if (image.width() > MaxGifSide || image.height() > MaxGifSide)
        return fail(QStringLiteral("a GIF holds at most %1 x %1 pixels, not %2 x %3")
                        .arg(MaxGifSide)
                        .arg(image.width())
                        .arg(image.height()));

    QImage indexed = ReportGifIndexed(image);
    const auto map = ColourMap(indexed.colorTable());
    if (!map)
        return fail(GifErrorText(E_GIF_ERR_NOT_ENOUGH_MEM));
    const int white =
        static_cast<int>(std::max<qsizetype>(0, indexed.colorTable().indexOf(qRgb(255, 255, 255))));

    TGifSink sink{&output};
    int code = E_GIF_SUCCEEDED;
    GifFileType *gif = EGifOpen(&sink, WriteToSink, &code);
    if (gif == nullptr)
        return fail(GifErrorText(code));
    const int width = indexed.width();
    const int height = indexed.height();
    bool ok = EGifPutScreenDesc(gif, width, height, 8, white, map.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, indexed.scanLine(y), width) == GIF_OK;
    if (!ok)
        code = gif->Error;
    // Closing frees the GIF in every case; it writes the trailer without checking it, so
    // the sink's own record of a short write decides as well.
    int closeCode = E_GIF_SUCCEEDED;
    if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
        ok = false;
        code = closeCode;
    }
    if (ok && sink.failed) {
        ok = false;
        code = E_GIF_ERR_WRITE_FAILED;
    }
    if (ok)
        return true;
    QString text = GifErrorText(code);
    if (sink.failed)
        text += QStringLiteral(": ") + output.errorString();
    return fail(text);
}
