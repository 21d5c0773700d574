#include "reports/ReportPainterTextFit.h"

#include "reports/ReportPainter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double MmPerInch = 25.4;
// Texts are measured this finely, so that no width is rounded; fonts are unhinted, so
// widths scale with the device.
constexpr double MeasureDpi = 1200;
constexpr double StepPt = 0.5;
// Room kept free at the right of every line: devices place glyphs on their own grids, and
// a line measured to fit exactly must still fit on a coarse picture.
constexpr double WidthSlack = 0.015;
// A rounding error of the layout's millimetres is no reason to shrink.
constexpr double HeightSlackMm = 0.05;
// The fitted texts a fitter remembers at most.
constexpr qsizetype MaxRemembered = 20000;
const QString Ellipsis = QStringLiteral("\u2026");

QString FontKey(const TReportFont &font, double pointSize)
{
    return QStringLiteral("%1|%2|%3%4%5")
        .arg(font.family)
        .arg(pointSize)
        .arg(font.bold ? u'b' : u'-')
        .arg(font.italic ? u'i' : u'-')
        .arg(font.underline ? u'u' : u'-');
}

// The sizes a text tries, largest first: its own, then down in steps to `floor`.
std::vector<double> Sizes(double design, double floor)
{
    std::vector<double> sizes{design};
    // From the step below the design size, on the grid of whole steps.
    double size = std::ceil(design / StepPt) * StepPt - StepPt;
    for (; size > floor + 1e-9; size -= StepPt)
        sizes.push_back(size);
    if (design > floor)
        sizes.push_back(floor);
    return sizes;
}

bool IsFigure(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

struct TReportTextFitter::TCache
{
    QImage device{1, 1, QImage::Format_RGB32};
    std::map<QString, std::unique_ptr<QFontMetricsF>> metrics;
    QHash<QString, TFittedText> fitted;

    TCache()
    {
        const int dotsPerMetre = qRound(MeasureDpi / MmPerInch * 1000);
        device.setDotsPerMeterX(dotsPerMetre);
        device.setDotsPerMeterY(dotsPerMetre);
    }

    const QFontMetricsF &Metrics(const TReportFont &font, double pointSize)
    {
        std::unique_ptr<QFontMetricsF> &found = metrics[FontKey(font, pointSize)];
        if (!found) {
            TReportFont sized = font;
            sized.pointSize = pointSize;
            found = std::make_unique<QFontMetricsF>(ReportPaintFont(sized), &device);
        }
        return *found;
    }
};

namespace {

constexpr double PixelsToMm = MmPerInch / MeasureDpi;

class TLineBreaker
{
public:
    TLineBreaker(const QFontMetricsF &metrics, double widthMm)
        : metrics_(metrics), width_(widthMm * (1 - WidthSlack))
    {
    }

    double Width(const QString &line) const
    {
        return metrics_.horizontalAdvance(line) * PixelsToMm;
    }
    bool Fits(const QString &line) const { return Width(line) <= width_; }

    // A paragraph broken at its blanks into lines no wider than the room; a word wider
    // than the room stands on a line of its own, or is broken between characters when
    // `anywhere`.
    QStringList Wrap(const QString &paragraph, bool anywhere) const
    {
        QStringList lines;
        const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
        QString line;
        for (const QString &word : words) {
            const QString joined = line.isEmpty() ? word : line + u' ' + word;
            if (Fits(joined)) {
                line = joined;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = word;
            if (anywhere && !Fits(line)) {
                // Whole pieces of the word, as many characters as fit each.
                while (line.size() > 1 && !Fits(line)) {
                    qsizetype take = 1;
                    while (take < line.size() && Fits(line.left(take + 1)))
                        ++take;
                    lines << line.left(take);
                    line = line.mid(take);
                }
            }
        }
        lines << line;
        return lines;
    }

    QString Elided(const QString &line) const
    {
        if (Fits(line))
            return line;
        return metrics_.elidedText(line, Qt::ElideRight, width_ / PixelsToMm);
    }

private:
    const QFontMetricsF &metrics_;
    double width_;
};

QStringList Paragraphs(const TPreparedText &text)
{
    QString body = text.text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(u'\r', u'\n');
    return body.split(u'\n');
}

} // namespace

QSizeF ReportTextRoom(const TPreparedText &text)
{
    const QRectF rect = text.rect.normalized();
    return {std::max(0.0, rect.width() - 2 * ReportTextInsetMm), rect.height()};
}

TReportTextFitter::TReportTextFitter() : cache_(std::make_unique<TCache>()) {}

TReportTextFitter::~TReportTextFitter() = default;

double TReportTextFitter::LineHeightMm(const TReportFont &font, double pointSize)
{
    return cache_->Metrics(font, pointSize).lineSpacing() * PixelsToMm;
}

TFittedText TReportTextFitter::Fit(const TPreparedText &text)
{
    const QRectF rect = text.rect.normalized();
    const QString key =
        FontKey(text.font, text.font.pointSize) +
        QStringLiteral("|%1|%2|%3|").arg(rect.width()).arg(rect.height()).arg(text.wordWrap) +
        text.text;
    const auto found = cache_->fitted.constFind(key);
    if (found != cache_->fitted.cend())
        return *found;
    TFittedText fitted = Measure(text);
    // Bounded: a report's distinct texts are few per page, but a long run must not grow
    // without end.
    if (cache_->fitted.size() > MaxRemembered)
        cache_->fitted.clear();
    cache_->fitted.insert(key, fitted);
    return fitted;
}

TFittedText TReportTextFitter::Measure(const TPreparedText &text)
{
    const double design = text.font.pointSize;
    TFittedText fitted{design, {text.text}, false, false};
    if (text.text.trimmed().isEmpty() || !(design > 0))
        return fitted;
    const QSizeF room = ReportTextRoom(text);
    const QStringList paragraphs = Paragraphs(text);

    // The lines at `size` and whether they fit the room.
    const auto lay = [&](double size, bool anywhere, QStringList &lines) {
        const TLineBreaker breaker(cache_->Metrics(text.font, size), room.width());
        lines.clear();
        bool wide = false;
        for (const QString &paragraph : paragraphs) {
            const QStringList broken =
                text.wordWrap ? breaker.Wrap(paragraph, anywhere) : QStringList{paragraph};
            for (const QString &line : broken)
                wide = wide || !breaker.Fits(line);
            lines << broken;
        }
        // Blank lines at the end show nothing and take no room. A single line keeps its
        // size whatever the box's height: it is aligned in it.
        qsizetype shown = lines.size();
        while (shown > 1 && lines[shown - 1].trimmed().isEmpty())
            --shown;
        const bool tall =
            shown > 1 && shown * LineHeightMm(text.font, size) > room.height() + HeightSlackMm;
        return !wide && !tall;
    };

    const bool figure = !text.wordWrap && paragraphs.size() == 1 && IsFigure(text.text);
    const double floor = std::min(design, figure ? ReportFigureFloorPt : ReportTextFloorPt);
    QStringList lines;
    for (double size : Sizes(design, floor)) {
        if (lay(size, false, lines)) {
            fitted = {size, lines, size < design, false};
            return fitted;
        }
    }
    // A long word is broken rather than cut.
    if (text.wordWrap && lay(floor, true, lines))
        return {floor, lines, floor < design, false};
    if (figure) {
        // Drawn whole, however far it reaches.
        lay(floor, false, lines);
        return {floor, lines, floor < design, false};
    }

    // Cut: as many lines as the height holds, each no wider than the room, the last one
    // marked when lines were left out.
    lay(floor, true, lines);
    const TLineBreaker breaker(cache_->Metrics(text.font, floor), room.width());
    const double lineHeight = LineHeightMm(text.font, floor);
    const qsizetype kept = std::max<qsizetype>(
        1, static_cast<qsizetype>(std::floor((room.height() + HeightSlackMm) / lineHeight)));
    while (lines.size() > 1 && lines.back().trimmed().isEmpty())
        lines.removeLast();
    const bool dropped = lines.size() > kept;
    if (dropped)
        lines = lines.mid(0, kept);
    for (QString &line : lines)
        line = breaker.Elided(line);
    if (dropped) {
        QString &last = lines.back();
        if (!last.endsWith(Ellipsis))
            last = breaker.Elided(last + Ellipsis);
        if (!last.endsWith(Ellipsis)) {
            // The elision cut the appended mark itself off: cut the line to make room.
            while (!last.isEmpty() && !breaker.Fits(last + Ellipsis))
                last.chop(1);
            last += Ellipsis;
        }
    }
    return {floor, lines, floor < design, true};
}
