/*
 * Reads a JSON report layout into a TReportLayout, checking every property and stopping at the
 * first problem with a message that says where it was found. ReadReportLayoutFile limits the
 * file's size and passes the file's folder on as the base for relative picture paths.
 * ReadReportLayout parses the JSON and hands the root object to TLayoutParser. The parser walks
 * the root, its defaults, each page and each object in document order. Along the way it keeps the
 * current location in where_, the default font and the named styles from the root, and one set of
 * names shared by pages and objects. Only the first failure message is kept.
 */
#include "reports/ReportLayoutReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <initializer_list>

namespace {

// The root's "format" must equal this and its "version" must equal Version; Parse checks both
// right after the root's keys.
const QString Format = QStringLiteral("wattmere-report-layout");
constexpr int Version = 1;
// Upper bound in millimetres for each side of the paper; ParsePage rejects anything larger.
constexpr double MaxPaperMm = 2000;
// Layout files are small; a larger one is not a layout.
constexpr qint64 MaxLayoutBytes = 4 * 1024 * 1024;
// Rounding in a hand-written layout must not make an object leave its page.
constexpr double ToleranceMm = 0.05;

// Family of the default font when the root's "font" gives none; ParseText starts every text object
// from defaultFont_.
const QString DefaultFamily = QStringLiteral("Liberation Sans");

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// names_ and error_ carry over from call to call, so a second Parse on the same instance would
// find the names already taken and keep the first error.
class TLayoutParser
{
public:
    explicit TLayoutParser(QString baseFolder) : baseFolder_(std::move(baseFolder)) {}

    bool Parse(const QJsonObject &root, TReportLayout &layout);
    const QString &Error() const { return error_; }

private:
    bool Fail(const QString &message);
    bool CheckKeys(const QJsonObject &object, std::initializer_list<const char *> allowed);
    bool Numbers(const QJsonValue &value, const char *key, int count, std::vector<double> &out);
    bool Bool(const QJsonObject &object, const char *key, bool &out);
    bool Number(const QJsonObject &object, const char *key, double minimum, double maximum,
                double &out);
    bool String(const QJsonObject &object, const char *key, QString &out);
    bool Colour(const QJsonObject &object, const char *key, QColor &out);

    bool ParseDefaults(const QJsonObject &root);
    bool ParsePage(const QJsonObject &json, TReportPage &page);
    bool ParseObject(QJsonObject json, const TReportPage &page, TReportObject &object);
    bool ParseText(const QJsonObject &json, TReportObject &object);
    bool ParseFrame(const QJsonObject &json, TReportObject &object);
    bool ParsePicture(const QJsonObject &json, TReportObject &object);
    bool ParseShape(const QJsonObject &json, TReportObject &object);
    bool TakeName(const QString &name);

    // Folder against which relative picture paths are resolved.
    QString baseFolder_;
    // Location put before each error message, for example page 2 "Cover", object 3 "Title"; it
    // grows as parsing goes deeper and is reset for each page and object.
    QString where_;
    // The message of the first failure; it stays empty as long as nothing has failed.
    QString error_;
    // Filled from the root's "font" by ParseDefaults and copied into each text object before that
    // object's own properties are read.
    TReportFont defaultFont_{DefaultFamily, 9};
    // Named styles from the root, each checked to be a JSON object; ParseObject merges their
    // properties into the objects that name them.
    QJsonObject styles_;
    // Lower-cased names of every page and object seen so far; pages and objects share this one
    // set, so an object cannot reuse a page's name.
    QSet<QString> names_;
};

// Always returns false, so callers can write return Fail(...). Only the first message is kept, so
// an outer caller's Fail after an inner failure does not replace the more precise inner message.
bool TLayoutParser::Fail(const QString &message)
{
    if (error_.isEmpty())
        error_ = where_.isEmpty() ? message : where_ + QStringLiteral(": ") + message;
    return false;
}

// Fails on the first key of object that is not in allowed; keys are compared exactly, with case.
bool TLayoutParser::CheckKeys(const QJsonObject &object,
                              std::initializer_list<const char *> allowed)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char *key : allowed)
            known = known || it.key() == QLatin1String(key);
        if (!known)
            return Fail(QStringLiteral("unknown property ") + Quoted(it.key()));
    }
    return true;
}

// Collects the array's leading finite numbers and stops at the first entry that is not one. The
// count check then fails if value is not an array, has the wrong length, or held such an entry. A
// missing key gives an undefined value whose toArray is empty, so these arrays are required,
// unlike the single values the other helpers read.
bool TLayoutParser::Numbers(const QJsonValue &value, const char *key, int count,
                            std::vector<double> &out)
{
    const QJsonArray array = value.toArray();
    out.clear();
    for (const QJsonValue &item : array) {
        if (!item.isDouble() || !std::isfinite(item.toDouble()))
            break;
        out.push_back(item.toDouble());
    }
    if (!value.isArray() || array.size() != count || static_cast<int>(out.size()) != count)
        return Fail(Quoted(QLatin1String(key)) + QStringLiteral(" must hold ") +
                    QString::number(count) + QStringLiteral(" numbers"));
    return true;
}

bool TLayoutParser::Bool(const QJsonObject &object, const char *key, bool &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // An absent key leaves out as it was, so the caller's default stands; Number, String and
    // Colour behave the same way, while null or a value of the wrong type fails.
    if (value.isUndefined())
        return true;
    if (!value.isBool())
        return Fail(Quoted(QLatin1String(key)) + QStringLiteral(" must be true or false"));
    out = value.toBool();
    return true;
}

bool TLayoutParser::Number(const QJsonObject &object, const char *key, double minimum,
                           double maximum, double &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return true;
    // A value that is not a number becomes NaN, and the negated range test rejects NaN too. The
    // bounds are inclusive.
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || !(number >= minimum && number <= maximum))
        return Fail(Quoted(QLatin1String(key)) + QStringLiteral(" must be a number from ") +
                    QString::number(minimum) + QStringLiteral(" to ") + QString::number(maximum));
    out = number;
    return true;
}

bool TLayoutParser::String(const QJsonObject &object, const char *key, QString &out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return true;
    if (!value.isString())
        return Fail(Quoted(QLatin1String(key)) + QStringLiteral(" must be a text"));
    out = value.toString();
    return true;
}

bool TLayoutParser::Colour(const QJsonObject &object, const char *key, QColor &out)
{
    QString name;
    // Checked first so that an absent key leaves out unchanged. A present value that is not text
    // fails inside String with that helper's message. QColor accepts forms such as "#ff0000" and
    // SVG colour names.
    if (!object.contains(QLatin1String(key)))
        return true;
    if (!String(object, key, name))
        return false;
    const QColor colour(name);
    if (!colour.isValid())
        return Fail(Quoted(QLatin1String(key)) + QStringLiteral(" is not a colour: ") +
                    Quoted(name));
    out = colour;
    return true;
}

// Empty or whitespace-only names fail. Others are stored lower-cased, so "Title" and "TITLE"
// clash, but they are not trimmed, so " A" and "A" count as different names.
bool TLayoutParser::TakeName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return Fail(QStringLiteral("the name is missing"));
    const QString key = name.toLower();
    if (names_.contains(key))
        return Fail(QStringLiteral("the name ") + Quoted(name) +
                    QStringLiteral(" is used twice (names are compared without regard to case)"));
    names_.insert(key);
    return true;
}

bool TLayoutParser::Parse(const QJsonObject &root, TReportLayout &layout)
{
    if (!CheckKeys(root, {"format", "version", "name", "font", "styles", "pages"}))
        return false;
    if (root.value(QStringLiteral("format")).toString() != Format)
        return Fail(QStringLiteral("this is not a report layout (\"format\" must be ") +
                    Quoted(Format) + u')');
    // toInt(-1) gives -1 for a missing or non-integer version, which never equals Version; the
    // message then shows the raw number, which is 0 when the key is absent.
    if (root.value(QStringLiteral("version")).toInt(-1) != Version)
        return Fail(QStringLiteral("layout version ") +
                    QString::number(root.value(QStringLiteral("version")).toDouble()) +
                    QStringLiteral(" is not supported"));
    // A missing name leaves layout.name empty. The defaults are read before any page, so every
    // text object sees the root font.
    if (!String(root, "name", layout.name) || !ParseDefaults(root))
        return false;
    // A missing or non-array "pages" becomes an empty array and fails here with the same message
    // as an empty list.
    const QJsonArray pages = root.value(QStringLiteral("pages")).toArray();
    if (pages.isEmpty())
        return Fail(QStringLiteral("the layout has no pages"));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        where_ = QStringLiteral("page ") + QString::number(i + 1);
        if (!pages[i].isObject())
            return Fail(QStringLiteral("a page must be an object"));
        TReportPage page;
        if (!ParsePage(pages[i].toObject(), page))
            return false;
        layout.pages.push_back(std::move(page));
    }
    return true;
}

bool TLayoutParser::ParseDefaults(const QJsonObject &root)
{
    const QJsonValue font = root.value(QStringLiteral("font"));
    if (!font.isUndefined()) {
        where_ = QStringLiteral("font");
        const QJsonObject object = font.toObject();
        // The generic message appears only when "font" is not an object. A failure in CheckKeys,
        // String or Number has already set its own, more precise message, and Fail keeps that one.
        if (!font.isObject() || !CheckKeys(object, {"family", "size"}) ||
            !String(object, "family", defaultFont_.family) ||
            !Number(object, "size", 1, 200, defaultFont_.pointSize))
            return Fail(QStringLiteral("must be an object with \"family\" and \"size\""));
    }
    const QJsonValue styles = root.value(QStringLiteral("styles"));
    if (!styles.isUndefined() && !styles.isObject()) {
        where_ = QStringLiteral("styles");
        return Fail(QStringLiteral("must be an object of named styles"));
    }
    // A missing "styles" gives an empty object, so no style is defined.
    styles_ = styles.toObject();
    // Styles are only checked to be objects here; their properties are checked later, through the
    // CheckKeys of each object that uses them.
    for (auto it = styles_.begin(); it != styles_.end(); ++it) {
        if (!it.value().isObject()) {
            where_ = QStringLiteral("style ") + Quoted(it.key());
            return Fail(QStringLiteral("must be an object of properties"));
        }
    }
    where_.clear();
    return true;
}

bool TLayoutParser::ParsePage(const QJsonObject &json, TReportPage &page)
{
    // The page's name is read and claimed before anything else, so every later message carries it.
    if (!CheckKeys(json, {"name", "paper", "margins", "visible", "objects"}) ||
        !String(json, "name", page.name))
        return false;
    where_ += u' ' + Quoted(page.name);
    if (!TakeName(page.name))
        return false;
    std::vector<double> paper;
    std::vector<double> margins;
    // "paper" and "margins" are required arrays of 2 and 4 numbers; "visible" keeps its default of
    // true when absent.
    if (!Numbers(json.value(QStringLiteral("paper")), "paper", 2, paper) ||
        !Numbers(json.value(QStringLiteral("margins")), "margins", 4, margins) ||
        !Bool(json, "visible", page.visible))
        return false;
    // Zero and negative sizes fail, and so does any side over MaxPaperMm, so each side lies in (0,
    // 2000] mm.
    if (paper[0] <= 0 || paper[1] <= 0 || paper[0] > MaxPaperMm || paper[1] > MaxPaperMm)
        return Fail(QStringLiteral("the paper must be between 0 and ") +
                    QString::number(MaxPaperMm) + QStringLiteral(" mm wide and high"));
    page.paperSize = QSizeF(paper[0], paper[1]);
    // The margins come in the order left, top, right, bottom, the order QMarginsF takes.
    page.margins = QMarginsF(margins[0], margins[1], margins[2], margins[3]);
    for (double margin : margins) {
        if (margin < 0)
            return Fail(QStringLiteral("margins cannot be negative"));
    }
    // The margins must leave a positive printable area: on a page 210 mm wide, left and right
    // margins of 105 each add up to 210 and fail.
    if (margins[0] + margins[2] >= paper[0] || margins[1] + margins[3] >= paper[1])
        return Fail(QStringLiteral("the margins leave no room on the paper"));

    // "objects" is required, but an empty list is allowed.
    const QJsonValue objects = json.value(QStringLiteral("objects"));
    if (!objects.isArray())
        return Fail(QStringLiteral("\"objects\" must be a list"));
    // Kept so that each object's location starts again from the page's, instead of growing with
    // the previous object's.
    const QString pageWhere = where_;
    const QJsonArray list = objects.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        where_ = pageWhere + QStringLiteral(", object ") + QString::number(i + 1);
        if (!list[i].isObject())
            return Fail(QStringLiteral("an object must be a JSON object"));
        TReportObject object;
        if (!ParseObject(list[i].toObject(), page, object))
            return false;
        page.objects.push_back(std::move(object));
    }
    where_.clear();
    return true;
}

// json is taken by value so that a style's properties can be merged into a local copy.
bool TLayoutParser::ParseObject(QJsonObject json, const TReportPage &page, TReportObject &object)
{
    // Type and name are read before the style is merged, so a style cannot supply them; if a style
    // holds either key, it passes CheckKeys but has no effect.
    const QString type = json.value(QStringLiteral("type")).toString();
    if (!String(json, "name", object.name))
        return false;
    where_ += u' ' + Quoted(object.name);
    if (!TakeName(object.name))
        return false;

    // A style gives defaults; the object's own properties win.
    QString styleName;
    if (!String(json, "style", styleName))
        return false;
    // An empty style name means the object uses no style.
    if (!styleName.isEmpty()) {
        if (!styles_.contains(styleName))
            return Fail(QStringLiteral("unknown style ") + Quoted(styleName));
        const QJsonObject style = styles_.value(styleName).toObject();
        // Only keys the object lacks are copied, so the object's own values win. The "style" key
        // is then removed, because no kind's CheckKeys allows it.
        for (auto it = style.begin(); it != style.end(); ++it) {
            if (!json.contains(it.key()))
                json.insert(it.key(), it.value());
        }
        json.remove(QStringLiteral("style"));
    }

    std::vector<double> rect;
    // "rect" is required, as x, y, width and height in millimetres.
    if (!Numbers(json.value(QStringLiteral("rect")), "rect", 4, rect) ||
        !Bool(json, "visible", object.visible))
        return false;
    object.rect = QRectF(rect[0], rect[1], rect[2], rect[3]);
    const bool isLine = type == QLatin1String("line");
    // No object may have a negative size, and only lines may have a zero one: a line of [10, 50,
    // 100, 0] passes, while a text box of height 0 fails.
    if (rect[2] < 0 || rect[3] < 0 || (!isLine && (rect[2] == 0 || rect[3] == 0)))
        return Fail(QStringLiteral("the rectangle must have a positive width and height"));
    // The printable area is the paper minus its margins: paper of 210 x 297 with 10 mm on every
    // side gives x from 10 to 200 and y from 10 to 287.
    const QRectF printable = QRectF(QPointF(0, 0), page.paperSize) - page.margins;
    // Each edge may overshoot by ToleranceMm, so in that example a right edge at 200.04 passes and
    // one at 200.06 fails.
    if (object.rect.left() < printable.left() - ToleranceMm ||
        object.rect.top() < printable.top() - ToleranceMm ||
        object.rect.right() > printable.right() + ToleranceMm ||
        object.rect.bottom() > printable.bottom() + ToleranceMm)
        return Fail(QStringLiteral("the rectangle leaves the page inside its margins"));

    // The rectangle is checked before the type, so an unknown type is reported only once the
    // rectangle is valid.
    if (type == QLatin1String("text")) {
        object.kind = TReportObjectKind::Text;
        return CheckKeys(json, {"type", "name", "rect", "visible", "text", "expressions", "font",
                                "size", "bold", "italic", "underline", "align", "valign", "wrap",
                                "color", "fill", "frame", "frameWidth", "frameColor"}) &&
               ParseText(json, object) && ParseFrame(json, object);
    }
    if (type == QLatin1String("picture")) {
        object.kind = TReportObjectKind::Picture;
        return CheckKeys(json, {"type", "name", "rect", "visible", "picture", "stretch", "frame",
                                "frameWidth", "frameColor"}) &&
               ParsePicture(json, object) && ParseFrame(json, object);
    }
    if (type == QLatin1String("shape") || isLine) {
        object.kind = isLine ? TReportObjectKind::Line : TReportObjectKind::Shape;
        // A line allows neither "shape" nor "fill", so when ParseShape reads them it finds nothing
        // and keeps the defaults.
        return (isLine ? CheckKeys(json, {"type", "name", "rect", "visible", "pen", "penColor"})
                       : CheckKeys(json, {"type", "name", "rect", "visible", "shape", "pen",
                                          "penColor", "fill"})) &&
               ParseShape(json, object);
    }
    // A missing type reads as an empty string and fails here.
    return Fail(QStringLiteral("unknown type ") + Quoted(type) +
                QStringLiteral(" (text, picture, shape or line)"));
}

bool TLayoutParser::ParseText(const QJsonObject &json, TReportObject &object)
{
    // Starts from the root's default font; the object's font, size and style flags then replace
    // single fields of it.
    object.font = defaultFont_;
    QString align = QStringLiteral("left");
    QString valign = QStringLiteral("top");
    if (!String(json, "text", object.text) || !Bool(json, "expressions", object.expressions) ||
        !String(json, "font", object.font.family) ||
        !Number(json, "size", 1, 200, object.font.pointSize) ||
        !Bool(json, "bold", object.font.bold) || !Bool(json, "italic", object.font.italic) ||
        !Bool(json, "underline", object.font.underline) || !String(json, "align", align) ||
        !String(json, "valign", valign) || !Bool(json, "wrap", object.wordWrap) ||
        !Colour(json, "color", object.textColour) || !Colour(json, "fill", object.fill))
        return false;
    // Names are matched exactly and with case, so "Center" fails.
    const std::pair<const char *, int> horizontal[] = {{"left", Qt::AlignLeft},
                                                       {"center", Qt::AlignHCenter},
                                                       {"right", Qt::AlignRight},
                                                       {"justify", Qt::AlignJustify}};
    const std::pair<const char *, int> vertical[] = {
        {"top", Qt::AlignTop}, {"center", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}};
    int h = -1;
    int v = -1;
    for (const auto &[name, flag] : horizontal)
        h = align == QLatin1String(name) ? flag : h;
    for (const auto &[name, flag] : vertical)
        v = valign == QLatin1String(name) ? flag : v;
    if (h < 0)
        return Fail(QStringLiteral("\"align\" must be left, center, right or justify"));
    if (v < 0)
        return Fail(QStringLiteral("\"valign\" must be top, center or bottom"));
    // The horizontal and vertical flags are combined into one Qt::Alignment value: center with
    // bottom gives Qt::AlignHCenter | Qt::AlignBottom.
    object.alignment = h | v;
    return true;
}

bool TLayoutParser::ParseFrame(const QJsonObject &json, TReportObject &object)
{
    QString sides;
    if (!String(json, "frame", sides) || !Number(json, "frameWidth", 0.05, 5, object.frame.width) ||
        !Colour(json, "frameColor", object.frame.colour))
        return false;
    // "all" turns on every side. Otherwise each letter turns on one side, in any order, and a
    // repeated letter does no harm. An empty or absent frame turns on no side.
    if (sides == QLatin1String("all"))
        sides = QStringLiteral("ltrb");
    for (QChar side : sides) {
        if (side == u'l')
            object.frame.left = true;
        else if (side == u't')
            object.frame.top = true;
        else if (side == u'r')
            object.frame.right = true;
        else if (side == u'b')
            object.frame.bottom = true;
        else
            return Fail(QStringLiteral("\"frame\" must be \"all\" or letters of \"ltrb\""));
    }
    return true;
}

bool TLayoutParser::ParsePicture(const QJsonObject &json, TReportObject &object)
{
    QString path;
    if (!String(json, "picture", path) || !Bool(json, "stretch", object.stretch))
        return false;
    // Without a picture path the object's picture stays null, which the layout allows.
    if (path.isEmpty())
        return true;
    // Paths that start with ':' are Qt resource paths and, like absolute paths, are used as given;
    // all others are taken relative to baseFolder_.
    const QString file = path.startsWith(u':') || QDir::isAbsolutePath(path)
                             ? path
                             : QDir(baseFolder_).filePath(path);
    object.picture = TReportGraphic::FromFile(file);
    // A picture that cannot be read fails the whole layout.
    if (object.picture.IsNull())
        return Fail(QStringLiteral("the picture ") + Quoted(path) +
                    QStringLiteral(" cannot be read"));
    return true;
}

bool TLayoutParser::ParseShape(const QJsonObject &json, TReportObject &object)
{
    // Rectangle is the default shape; line objects never read one, because their CheckKeys rejects
    // "shape".
    QString shape = QStringLiteral("rectangle");
    if (!String(json, "shape", shape) || !Number(json, "pen", 0, 5, object.penWidth) ||
        !Colour(json, "penColor", object.penColour) || !Colour(json, "fill", object.fill))
        return false;
    // The shape name is matched exactly, with case.
    if (shape == QLatin1String("rectangle"))
        object.shape = TReportShapeKind::Rectangle;
    else if (shape == QLatin1String("roundRectangle"))
        object.shape = TReportShapeKind::RoundRectangle;
    else if (shape == QLatin1String("ellipse"))
        object.shape = TReportShapeKind::Ellipse;
    else
        return Fail(QStringLiteral("\"shape\" must be rectangle, roundRectangle or ellipse"));
    return true;
}

} // namespace

std::optional<TReportLayout> ReadReportLayout(const QByteArray &json, const QString &baseFolder,
                                              QString *error)
{
    QString message;
    std::optional<TReportLayout> layout;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // The message includes the character offset where Qt's JSON parser stopped.
    if (parseError.error != QJsonParseError::NoError) {
        message = QStringLiteral("the layout is not valid JSON: ") + parseError.errorString() +
                  QStringLiteral(" at character ") + QString::number(parseError.offset);
    } else if (!document.isObject()) {
        message = QStringLiteral("the layout must be a JSON object");
    } else {
        TLayoutParser parser(baseFolder);
        TReportLayout parsed;
        // The layout is set only after a complete, successful parse, so a failure never returns a
        // partly filled layout.
        if (parser.Parse(document.object(), parsed))
            layout = std::move(parsed);
        message = parser.Error();
    }
    // On success error is set to an empty string; on failure it holds the first message.
    if (error != nullptr)
        *error = layout ? QString() : message;
    return layout;
}

std::optional<TReportLayout> ReadReportLayoutFile(const QString &path, QString *error)
{
    QFile file(path);
    // A file larger than MaxLayoutBytes is refused before it is read, with the same message as a
    // file that cannot be opened.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxLayoutBytes) {
        if (error != nullptr)
            *error = QStringLiteral("the layout file ") + Quoted(path) +
                     QStringLiteral(" cannot be read");
        return std::nullopt;
    }
    // The file's folder becomes the base for relative picture paths.
    return ReadReportLayout(file.readAll(), QFileInfo(path).absolutePath(), error);
}

std::optional<TReportLayout> LoadStandardReportLayout(QString *error)
{
    // Q_INIT_RESOURCE makes the compiled-in "reports" resources available before the resource path
    // below is opened.
    Q_INIT_RESOURCE(reports);
    return ReadReportLayoutFile(QStringLiteral(":/reports/standard.json"), error);
}
