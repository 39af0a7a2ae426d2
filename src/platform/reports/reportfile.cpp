/*
 * Turns the JSON text of a report file into a ReportDefinition, stopping at the first fault.
 * loadReportFile finds and reads the file, and parseReportFile runs a Reader over the parsed
 * object. The Reader fills its definition in a fixed order, parameters and subreports before the
 * bands that name them, and starts a further Reader for each subreport. Templates and charts pass
 * field names to fieldSlot, which builds the definition's field list on the way. Faults travel as
 * Failure, gain the path of the enclosing subreports, and leave as ReportError.
 */
#include "reportfile.h"

#include "filelookup.h"
#include "reporterror.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace reports {

namespace {

// Where in the file a fault lies, for the message.
struct Failure
{
    // A path such as bands.detail.items[2], counted from the object being read; empty for its top
    // level.
    QString where;
    QString what;
};

// Reads one report or subreport object into one definition. It is itself the TextTemplate::Names
// that texts are compiled against, so compiling resolves parameters and assigns field slots in the
// definition being filled. It holds a reference to that definition, which must outlive it.
class Reader : public TextTemplate::Names
{
public:
    // A subreport's file (fromFile) is read as a subreport that may also
    // say its "format".
    Reader(ReportDefinition &definition, QString folder, bool isSubreport, bool fromFile = false)
        : m_def(definition), m_folder(std::move(folder)), m_isSubreport(isSubreport), m_fromFile(fromFile)
    {
    }

    // Appends to the definition's lists without clearing them, so a Reader reads one object only.
    // A Failure leaves the definition half filled; the callers then drop it.
    void read(const QJsonObject &root);

    // Returns the field's slot and adds the field when it is new. Case is ignored and the first
    // spelling stays: Weight, Unit, WEIGHT give 0, 1, 0, and the list holds Weight and Unit. Names
    // are only appended, so a slot already stored in an item keeps its meaning.
    int fieldSlot(const QString &name) override
    {
        for (qsizetype i = 0; i < m_def.fields.size(); ++i)
            if (m_def.fields[i].compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        m_def.fields.append(name);
        return int(m_def.fields.size() - 1);
    }
    int parameterIndex(const QString &name) const override { return m_def.parameterIndex(name); }

private:
    // Being noreturn, it can end a branch or a catch block in a function that must return a value,
    // as in compile.
    [[noreturn]] static void fail(const QString &where, const QString &what) { throw Failure{where, what}; }

    // Refuses a misspelt key, which would otherwise be passed over in silence and leave a default
    // in place. JSON has no comments, so a "comment" key is let through here. Case counts: "Title"
    // is not "title".
    static void checkKeys(const QJsonObject &o, const QString &where, std::initializer_list<const char *> allowed)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key() == u"comment")
                continue;
            const bool known = std::any_of(allowed.begin(), allowed.end(),
                                           [&](const char *k) { return it.key() == QLatin1StringView(k); });
            if (!known)
                fail(where, QStringLiteral("unknown key \"%1\"").arg(it.key()));
        }
    }
    // A missing object comes back empty, so callers read optional parts such as "font" without
    // asking first and the values inside take their defaults. A JSON null is present, not missing,
    // and fails.
    static QJsonObject object(const QJsonObject &o, const char *key, const QString &where)
    {
        const QJsonValue v = o.value(QLatin1StringView(key));
        if (v.isUndefined())
            return {};
        if (!v.isObject())
            fail(where, QStringLiteral("\"%1\" must be an object").arg(QLatin1StringView(key)));
        return v.toObject();
    }
    // Without a fallback the key is required. The fallback stands in for an absent key only, not
    // for a value of the wrong type, and nothing is converted: "12" in quotes fails where a number
    // is wanted.
    template <typename T>
    static T scalar(const QJsonObject &o, const char *key, const QString &where, std::optional<T> fallback)
    {
        const QJsonValue v = o.value(QLatin1StringView(key));
        if (v.isUndefined()) {
            if (!fallback)
                fail(where, QStringLiteral("\"%1\" is missing").arg(QLatin1StringView(key)));
            return *fallback;
        }
        constexpr bool isNumber = std::is_same_v<T, double>;
        if (isNumber ? !v.isDouble() : !v.isString())
            fail(where, QStringLiteral("\"%1\" must be %2").arg(QLatin1StringView(key), isNumber ? "a number" : "a text"));
        if constexpr (isNumber)
            return v.toDouble();
        else
            return v.toString();
    }
    static double number(const QJsonObject &o, const char *key, const QString &where, std::optional<double> fallback)
    {
        return scalar<double>(o, key, where, fallback);
    }
    static QString text(const QJsonObject &o, const char *key, const QString &where, std::optional<QString> fallback)
    {
        return scalar<QString>(o, key, where, std::move(fallback));
    }
    // Absent means false; the numbers 0 and 1 are refused.
    static bool flag(const QJsonObject &o, const char *key, const QString &where)
    {
        const QJsonValue v = o.value(QLatin1StringView(key));
        if (v.isUndefined())
            return false;
        if (!v.isBool())
            fail(where, QStringLiteral("\"%1\" must be true or false").arg(QLatin1StringView(key)));
        return v.toBool();
    }
    // A missing or empty colour gives the fallback, so the caller decides what that means: black
    // for texts and lines, an invalid colour for a box without fill.
    static QColor color(const QJsonObject &o, const char *key, const QString &where, QColor fallback)
    {
        const QString name = text(o, key, where, QString());
        if (name.isEmpty())
            return fallback;
        const QColor c = QColor::fromString(name);
        if (!c.isValid())
            fail(where, QStringLiteral("\"%1\" is not a colour").arg(name));
        return c;
    }

    void readPage(const QJsonObject &page);
    QFont readFont(const QJsonObject &o, const QString &where, QFont base) const;
    void readParameters(const QJsonValue &list);
    void readData(const QJsonObject &data);
    void readSubreports(const QJsonObject &subs, const QString &where);
    QJsonObject readSubreportFile(const QJsonObject &entry, const QString &where) const;
    std::vector<TextTemplate> readLinkedValues(const QJsonValue &list, const QString &where);
    ReportBand readBand(const QJsonObject &band, const QString &where);
    ReportItem readItem(const QJsonObject &item, const QString &where, double *subreportHeight);
    TextTemplate compile(const QString &text, const QString &where)
    {
        // The template's exception becomes a Failure here, so the message can quote the text and
        // say where it stands.
        try {
            return TextTemplate::compile(text, *this);
        } catch (const std::invalid_argument &e) {
            fail(where, QStringLiteral("in \"%1\": %2").arg(text, QString::fromUtf8(e.what())));
        }
    }
    // Gives the slot of the field that the key names, adding it to the fields if new, or -1 when
    // an optional key is absent.
    int requireField(const QJsonObject &o, const char *key, const QString &where, bool required)
    {
        const QString name = text(o, key, where, required ? std::nullopt : std::optional<QString>(QString()));
        if (name.isEmpty())
            return -1;
        return fieldSlot(name);
    }

    ReportDefinition &m_def;
    // Where pictures and subreport files are looked up. The Readers of subreports get the same
    // folder.
    QString m_folder;
    // A subreport may not give a page set-up, a page header or a page footer.
    bool m_isSubreport;
    bool m_fromFile;
    // Starting font for texts and charts. read sets it before the first band, since readItem
    // copies it into each style.
    QFont m_defaultFont;
};

// Compiles a subreport's values against the report holding it: they may
// name its parameters and its title, nothing that changes from row to row
// or page to page.
class LinkNames : public TextTemplate::Names
{
public:
    explicit LinkNames(const ReportDefinition &parent) : m_parent(parent) {}
    int fieldSlot(const QString &name) override
    {
        // The type matters: readLinkedValues catches invalid_argument and turns it into a Failure
        // that says which value is at fault.
        throw std::invalid_argument(
            QStringLiteral("the field \"%1\": a subreport's values take only the report's parameters and title")
                .arg(name)
                .toStdString());
    }
    // Looks in the report that holds the subreport, so an index in a linked value counts that
    // report's parameters, not the subreport's.
    int parameterIndex(const QString &name) const override { return m_parent.parameterIndex(name); }

private:
    const ReportDefinition &m_parent;
};

// base is a copy that only the keys present change: an item's font of just "bold" keeps the family
// and size of the report's font.
QFont Reader::readFont(const QJsonObject &o, const QString &where, QFont base) const
{
    checkKeys(o, where, {"family", "size", "bold", "italic", "underline"});
    if (o.contains(u"family"))
        base.setFamily(text(o, "family", where, std::nullopt));
    if (o.contains(u"size")) {
        const double size = number(o, "size", where, std::nullopt);
        if (size <= 0 || size > 200)
            fail(where, QStringLiteral("a font size of %1 points").arg(size));
        // Pixel sizes are twips, 20 to a point: 9 points give 180, 10.5 give 210. A size of 0.02
        // would round to 0, which QFont does not accept, hence the floor of 1.
        base.setPixelSize(qMax(1, qRound(size * 20)));
    }
    if (o.contains(u"bold"))
        base.setBold(flag(o, "bold", where));
    if (o.contains(u"italic"))
        base.setItalic(flag(o, "italic", where));
    if (o.contains(u"underline"))
        base.setUnderline(flag(o, "underline", where));
    return base;
}

// The order of steps matters. Items need the default font, the data's arguments and the templates
// need the parameter names, and the bands need the subreport names. The test for fields without
// data comes last, once the bands have added their fields.
void Reader::read(const QJsonObject &root)
{
    if (m_fromFile)
        checkKeys(root, QString(), {"format", "title", "font", "parameters", "data", "groups", "bands", "subreports"});
    else if (m_isSubreport)
        checkKeys(root, QString(), {"title", "font", "parameters", "data", "groups", "bands", "subreports"});
    else
        checkKeys(root, QString(), {"format", "title", "page", "font", "parameters", "data", "groups", "bands",
                                    "subreports"});
    // A full report must give its format. A subreport from a file may leave it out, but a format
    // that is there must be 1; an inline subreport has already been refused the key by checkKeys.
    if ((!m_isSubreport || root.contains(u"format")) && number(root, "format", QString(), std::nullopt) != 1)
        fail(QString(), QStringLiteral("\"format\" must be 1"));

    m_def.title = text(root, "title", QString(), QString());
    if (!m_isSubreport)
        readPage(object(root, "page", QString()));

    QFont base(QStringLiteral("Liberation Sans"));
    base.setPixelSize(9 * 20);
    // Sizes here are twips, not the pixels of a screen or printer, so widths must not be fitted to
    // a device's pixel grid.
    base.setHintingPreference(QFont::PreferNoHinting);
    base.setStyleStrategy(QFont::PreferNoShaping);
    m_defaultFont = readFont(object(root, "font", QString()), QStringLiteral("font"), base);

    readParameters(root.value(u"parameters"));
    readData(object(root, "data", QString()));
    readSubreports(object(root, "subreports", QString()), QStringLiteral("subreports"));

    const QJsonValue groups = root.value(u"groups");
    if (!groups.isUndefined() && !groups.isArray())
        fail(QStringLiteral("groups"), QStringLiteral("must be a list"));
    // An absent key gives an empty list, so a report without groups needs no case of its own.
    const QJsonArray groupList = groups.toArray();
    for (qsizetype i = 0; i < groupList.size(); ++i) {
        const QString where = QStringLiteral("groups[%1]").arg(i);
        if (!groupList[i].isObject())
            fail(where, QStringLiteral("must be an object"));
        const QJsonObject g = groupList[i].toObject();
        checkKeys(g, where, {"field", "header", "footer"});
        ReportGroup group;
        group.field = text(g, "field", where, std::nullopt);
        // The group's field gets a slot even when no item prints it.
        group.fieldSlot = fieldSlot(group.field);
        group.header = readBand(object(g, "header", where), where + QStringLiteral(".header"));
        group.footer = readBand(object(g, "footer", where), where + QStringLiteral(".footer"));
        m_def.groups.push_back(std::move(group));
    }

    const QJsonObject bands = object(root, "bands", QString());
    if (m_isSubreport)
        checkKeys(bands, QStringLiteral("bands"), {"title", "detail", "summary"});
    else
        checkKeys(bands, QStringLiteral("bands"), {"title", "pageHeader", "detail", "pageFooter", "summary"});
    m_def.titleBand = readBand(object(bands, "title", {}), QStringLiteral("bands.title"));
    // For a subreport the two page keys were refused above, so both page bands come out empty.
    m_def.pageHeader = readBand(object(bands, "pageHeader", {}), QStringLiteral("bands.pageHeader"));
    m_def.detail = readBand(object(bands, "detail", {}), QStringLiteral("bands.detail"));
    m_def.pageFooter = readBand(object(bands, "pageFooter", {}), QStringLiteral("bands.pageFooter"));
    m_def.summary = readBand(object(bands, "summary", {}), QStringLiteral("bands.summary"));
    // readBand serves all bands and does not know which one it reads, so this rule is checked
    // afterwards on the sections it made.
    for (const ReportBand *b : {&m_def.pageHeader, &m_def.pageFooter})
        for (const ReportBandSection &s : b->sections)
            if (s.subreport >= 0)
                fail(QStringLiteral("bands"), QStringLiteral("a page header or footer cannot hold a subreport"));

    // A subreport collects its fields in its own definition, so a report without data may still
    // hold a subreport that has fields. Rows given by the program count as data here.
    if (m_def.data.kind == ReportDataSource::Kind::None && !m_def.fields.isEmpty())
        fail(QString(), QStringLiteral("the field \"%1\" is used but the report has no \"data\"").arg(m_def.fields[0]));
}

void Reader::readPage(const QJsonObject &page)
{
    const QString where = QStringLiteral("page");
    checkKeys(page, where, {"size", "orientation", "margins"});
    const QJsonValue size = page.value(u"size");
    if (size.isArray()) {
        const QJsonArray wh = size.toArray();
        if (wh.size() != 2 || !wh[0].isDouble() || !wh[1].isDouble() || wh[0].toDouble() < 1440
            || wh[1].toDouble() < 1440)
            fail(where, QStringLiteral("\"size\" must be [width, height] in twips, at least an inch each"));
        // Twips become points: [12240, 15840] gives 612 x 792, which the fuzzy match takes as
        // Letter. A size very close to a standard one becomes that standard size.
        m_def.pageSize = QPageSize(QSizeF(wh[0].toDouble() / 20, wh[1].toDouble() / 20), QPageSize::Point,
                                   QString(), QPageSize::FuzzyMatch);
    } else if (!size.isUndefined()) {
        static const struct
        {
            const char16_t *name;
            QPageSize::PageSizeId id;
        } kSizes[] = {{u"Letter", QPageSize::Letter}, {u"Legal", QPageSize::Legal}, {u"A4", QPageSize::A4},
                      {u"A5", QPageSize::A5}};
        // A size that is not a text gives an empty name, which matches none of the entries and
        // fails below with the value as written.
        const QString name = size.toString();
        const auto *found = std::find_if(std::begin(kSizes), std::end(kSizes), [&](const auto &s) {
            return name.compare(QStringView(s.name), Qt::CaseInsensitive) == 0;
        });
        if (found == std::end(kSizes))
            fail(where, QStringLiteral("unknown page size \"%1\"").arg(size.toVariant().toString()));
        m_def.pageSize = QPageSize(found->id);
    }
    const QString orientation = text(page, "orientation", where, QStringLiteral("portrait"));
    if (orientation == u"landscape")
        m_def.landscape = true;
    else if (orientation != u"portrait")
        fail(where, QStringLiteral("orientation must be \"portrait\" or \"landscape\""));
    const QJsonObject margins = object(page, "margins", where);
    checkKeys(margins, QStringLiteral("page.margins"), {"left", "top", "right", "bottom"});
    const QString mw = QStringLiteral("page.margins");
    const double left = number(margins, "left", mw, 720);
    const double top = number(margins, "top", mw, 720);
    const double right = number(margins, "right", mw, 720);
    const double bottom = number(margins, "bottom", mw, 720);
    m_def.margins = QMarginsF(left, top, right, bottom);
    // This size is already turned, so orientation must be read by now: Letter in landscape is
    // 15840 wide and 12240 high. Margins that just use up the page fail too, so a page 1440 wide
    // cannot keep the default 720 on both sides.
    const QSizeF sz = m_def.pageSizeTwips();
    if (m_def.margins.left() < 0 || m_def.margins.top() < 0 || m_def.margins.right() < 0 || m_def.margins.bottom() < 0
        || m_def.margins.left() + m_def.margins.right() >= sz.width()
        || m_def.margins.top() + m_def.margins.bottom() >= sz.height())
        fail(mw, QStringLiteral("the margins leave no room on the page"));
}

// A parameter's place in this list is its index: the data's arguments, the templates and the
// report's values refer to it by that position.
void Reader::readParameters(const QJsonValue &list)
{
    if (list.isUndefined())
        return;
    if (!list.isArray())
        fail(QStringLiteral("parameters"), QStringLiteral("must be a list"));
    const QJsonArray array = list.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString where = QStringLiteral("parameters[%1]").arg(i);
        if (!array[i].isObject())
            fail(where, QStringLiteral("must be an object"));
        const QJsonObject p = array[i].toObject();
        checkKeys(p, where, {"name", "type"});
        ReportParameter parameter;
        parameter.name = text(p, "name", where, std::nullopt);
        // Letters and digits of any script pass. The empty name needs its own test, since all_of
        // is true for an empty range.
        if (parameter.name.isEmpty()
            || !std::all_of(parameter.name.begin(), parameter.name.end(),
                            [](QChar c) { return c.isLetterOrNumber() || c == u'_'; }))
            fail(where, QStringLiteral("a name of letters, digits and \"_\" is needed"));
        // Looked up before the parameter is added, or it would find itself. Case is ignored, so
        // PatientId after patientid is refused.
        if (m_def.parameterIndex(parameter.name) >= 0)
            fail(where, QStringLiteral("the name \"%1\" is used twice").arg(parameter.name));
        const QString type = text(p, "type", where, QStringLiteral("text"));
        if (type == u"text")
            parameter.type = ReportParameter::Type::Text;
        else if (type == u"number")
            parameter.type = ReportParameter::Type::Number;
        else if (type == u"date")
            parameter.type = ReportParameter::Type::Date;
        else if (type == u"datetime")
            parameter.type = ReportParameter::Type::DateTime;
        else
            fail(where, QStringLiteral("unknown type \"%1\"").arg(type));
        m_def.parameters.push_back(parameter);
    }
}

void Reader::readData(const QJsonObject &data)
{
    // The kind stays None, and read then refuses a report that names any field.
    if (data.isEmpty())
        return;
    const QString where = QStringLiteral("data");
    checkKeys(data, where, {"procedure", "statement", "arguments", "given"});
    if (data.contains(u"given")) {
        // Nothing may stand beside "given", not even a "comment", and false is refused as well.
        if (data.size() != 1 || data.value(u"given") != QJsonValue(true))
            fail(where, QStringLiteral("\"given\" is true and stands alone"));
        m_def.data.kind = ReportDataSource::Kind::Given;
        return;
    }
    const bool isProcedure = data.contains(u"procedure");
    // The two are equal when both keys are there or when neither is, and both cases fail.
    if (isProcedure == data.contains(u"statement"))
        fail(where, QStringLiteral("give either \"procedure\" or \"statement\""));
    m_def.data.kind = isProcedure ? ReportDataSource::Kind::Procedure : ReportDataSource::Kind::Statement;
    m_def.data.text = text(data, isProcedure ? "procedure" : "statement", where, std::nullopt);
    if (m_def.data.text.trimmed().isEmpty())
        fail(where, QStringLiteral("the %1 is empty").arg(isProcedure ? "procedure" : "statement"));
    const QJsonValue args = data.value(u"arguments");
    if (!args.isUndefined() && !args.isArray())
        fail(where, QStringLiteral("\"arguments\" must be a list of parameter names"));
    for (const QJsonValue &a : args.toArray()) {
        // Arguments are kept as indexes in the order of this list, which is the order fetchRows
        // passes the values in. A parameter may be named more than once or not at all. A value
        // that is not a text looks up an empty name, so its type is tested as well.
        const int index = m_def.parameterIndex(a.toString());
        if (!a.isString() || index < 0)
            fail(where, QStringLiteral("\"%1\" in \"arguments\" is not a parameter").arg(a.toVariant().toString()));
        m_def.data.arguments.append(index);
    }
}

// QJsonObject goes through its keys in sorted order, so a subreport's index follows its name, not
// its place in the file. Name and definition are pushed together at the end, which keeps
// subreportNames[i] the name of subreports[i].
void Reader::readSubreports(const QJsonObject &subs, const QString &where)
{
    for (auto it = subs.begin(); it != subs.end(); ++it) {
        const QString subWhere = where + u'.' + it.key();
        if (it.key() == u"comment")
            continue;
        if (!it.value().isObject())
            fail(subWhere, QStringLiteral("must be an object"));
        // A copy, because "values" is taken out of it and a "file" entry is replaced by the
        // content of that file.
        QJsonObject body = it.value().toObject();
        // What links the subreport to this report is not part of its body.
        const QJsonValue values = body.take(QStringLiteral("values"));
        const bool fromFile = body.contains(u"file");
        QString bodyWhere = subWhere;
        if (fromFile) {
            checkKeys(body, subWhere, {"file"});
            bodyWhere += QStringLiteral(" (%1)").arg(text(body, "file", subWhere, std::nullopt));
            body = readSubreportFile(body, subWhere);
        }
        auto sub = std::make_unique<ReportDefinition>();
        sub->fileName = m_def.fileName + QStringLiteral(" (subreport ") + it.key() + u')';
        Reader reader(*sub, m_folder, true, fromFile);
        try {
            reader.read(body);
        } catch (const Failure &f) {
            // Puts this subreport's path before the one its Reader reported: bands.detail.items[2]
            // inside labs becomes subreports.labs.bands.detail.items[2], with the file's name
            // after labs when the body came from a file. Nested subreports add their part at each
            // level.
            fail(f.where.isEmpty() ? bodyWhere : bodyWhere + u'.' + f.where, f.what);
        }
        // Compiled by this Reader and not the subreport's own, since the values name parameters of
        // the report that holds the subreport.
        sub->linkedValues = readLinkedValues(values, subWhere + QStringLiteral(".values"));
        sub->pageSize = m_def.pageSize;
        sub->landscape = m_def.landscape;
        sub->margins = m_def.margins;
        m_def.subreportNames.push_back(it.key());
        m_def.subreports.push_back(std::move(sub));
    }
}

// Returns the file's top object unchecked; its keys are checked by the Reader that readSubreports
// starts on it.
QJsonObject Reader::readSubreportFile(const QJsonObject &entry, const QString &where) const
{
    // One level only: a shared file cannot pull in another, so no file
    // ever reads itself.
    if (m_fromFile)
        fail(where, QStringLiteral("a subreport read from a file cannot read another file"));
    const QString name = text(entry, "file", where, std::nullopt);
    const QString found = findInFolder(m_folder, name);
    QFile file(found);
    // A file that is not found and one that cannot be opened give the same message.
    if (found.isEmpty() || !file.open(QIODevice::ReadOnly))
        fail(where, QStringLiteral("the subreport file \"%1\" cannot be read").arg(name));
    const QByteArray content = file.readAll();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        fail(where, QStringLiteral("the subreport file \"%1\", line %2: %3")
                        .arg(name)
                        .arg(content.left(error.offset).count('\n') + 1)
                        .arg(error.errorString()));
    if (!doc.isObject())
        fail(where, QStringLiteral("the subreport file \"%1\" is not a report file").arg(name));
    return doc.object();
}

// An empty result means that the subreport is not linked and the program gives its values. That is
// why an empty list is refused: it would look the same as no list.
std::vector<TextTemplate> Reader::readLinkedValues(const QJsonValue &list, const QString &where)
{
    std::vector<TextTemplate> linked;
    if (list.isUndefined())
        return linked;
    if (!list.isArray() || list.toArray().isEmpty())
        fail(where, QStringLiteral("must be a list of texts"));
    LinkNames names(m_def);
    const QJsonArray array = list.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString itemWhere = where + QStringLiteral("[%1]").arg(i);
        if (!array[i].isString())
            fail(itemWhere, QStringLiteral("must be a text"));
        const QString source = array[i].toString();
        try {
            linked.push_back(TextTemplate::compile(source, names));
        } catch (const std::invalid_argument &e) {
            fail(itemWhere, QStringLiteral("in \"%1\": %2").arg(source, QString::fromUtf8(e.what())));
        }
        // LinkNames has already refused fields during compiling. This catches the other parts that
        // change by row or page and compile without asking for a field.
        for (const TemplatePart &part : linked.back().parts())
            if (part.kind != TemplatePart::Kind::Literal && part.kind != TemplatePart::Kind::Parameter
                && part.kind != TemplatePart::Kind::Title)
                fail(itemWhere, QStringLiteral("in \"%1\": a subreport's values take only the report's parameters "
                                               "and title").arg(source));
    }
    return linked;
}

// Splits a band into sections in printing order. Take a height of 2000, texts at y 100 and 1500,
// and a subreport at y 600 of height 300. The result is a section 600 high with the first text at
// 100, the subreport, then a section 1100 high with the second text at 600. A band missing from
// the file comes back without sections.
ReportBand Reader::readBand(const QJsonObject &band, const QString &where)
{
    ReportBand result;
    if (band.isEmpty())
        return result;
    checkKeys(band, where, {"height", "newPageBefore", "newPageAfter", "items"});
    result.height = number(band, "height", where, std::nullopt);
    if (result.height < 0)
        fail(where, QStringLiteral("a negative height"));
    result.newPageBefore = flag(band, "newPageBefore", where);
    result.newPageAfter = flag(band, "newPageAfter", where);
    const QJsonValue items = band.value(u"items");
    if (!items.isUndefined() && !items.isArray())
        fail(where, QStringLiteral("\"items\" must be a list"));

    // Subreports are set apart from the plain items because their positions decide where the plain
    // ones are cut.
    std::vector<ReportItem> plain;
    struct Sub
    {
        ReportItem item;
        double height;
    };
    std::vector<Sub> subs;
    const QJsonArray list = items.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString itemWhere = where + QStringLiteral(".items[%1]").arg(i);
        if (!list[i].isObject())
            fail(itemWhere, QStringLiteral("must be an object"));
        double subHeight = 0;
        ReportItem item = readItem(list[i].toObject(), itemWhere, &subHeight);
        if (item.kind == ReportItem::Kind::Subreport)
            subs.push_back({std::move(item), subHeight});
        else
            plain.push_back(std::move(item));
    }

    // Cut the band at its subreports: what lies above one prints before it,
    // what lies below after it.
    std::stable_sort(subs.begin(), subs.end(), [](const Sub &a, const Sub &b) { return a.item.rect.y() < b.item.rect.y(); });
    // Bottom of the last subreport placed, from the band's top; 0 before the first.
    double cursor = 0;
    // Moves the plain items that start above until into a section of their own, measured from
    // cursor. When two subreports share a y or overlap, until lies above cursor and the height is
    // held at 0; without items no section is made, so the two follow each other directly.
    auto takeSection = [&](double until, bool last) {
        ReportBandSection section;
        section.height = std::max(0.0, until - cursor);
        for (auto it = plain.begin(); it != plain.end();) {
            if (last || it->rect.y() < until) {
                // moveTop keeps the item's size. An item beside a subreport, at y 700 while cursor
                // is 900, lands at 0, the top of the section below that subreport.
                it->rect.moveTop(std::max(0.0, it->rect.y() - cursor));
                section.items.push_back(std::move(*it));
                // erase returns the element after the removed one, so only the other branch steps
                // forward.
                it = plain.erase(it);
            } else {
                ++it;
            }
        }
        section.grows = std::any_of(section.items.begin(), section.items.end(),
                                    [](const ReportItem &i) { return i.grow; });
        if (section.height > 0 || !section.items.empty())
            result.sections.push_back(std::move(section));
    };
    for (Sub &s : subs) {
        takeSection(s.item.rect.y(), false);
        ReportBandSection section;
        section.subreport = s.item.subreport;
        section.subreportX = s.item.rect.x();
        result.sections.push_back(std::move(section));
        cursor = s.item.rect.y() + s.height;
    }
    // Takes all items that are left, even those placed below the band's height. In a band without
    // subreports this is the only section.
    takeSection(result.height, true);
    return result;
}

// Position and size are read first as they are common to all types; each branch then checks the
// keys its type allows. subreportHeight is written for a subreport only, so the caller sets it
// beforehand.
ReportItem Reader::readItem(const QJsonObject &o, const QString &where, double *subreportHeight)
{
    ReportItem item;
    const QString type = text(o, "type", where, std::nullopt);
    const bool sized = type != u"line" && type != u"subreport";
    // Without a default, width and height are required. Lines and subreports may leave them out
    // and get 0, as a level line has no height to give.
    const std::optional<double> sizeDefault = sized ? std::nullopt : std::optional<double>(0);
    const double x = number(o, "x", where, 0);
    const double y = number(o, "y", where, 0);
    const double width = number(o, "width", where, sizeDefault);
    const double height = number(o, "height", where, sizeDefault);
    item.rect = QRectF(x, y, width, height);
    if (sized && (item.rect.width() <= 0 || item.rect.height() <= 0))
        fail(where, QStringLiteral("a %1 needs a width and a height above 0").arg(type));
    if (item.rect.x() < 0 || item.rect.y() < 0)
        fail(where, QStringLiteral("x and y cannot be negative"));

    if (type == u"text") {
        checkKeys(o, where, {"type", "x", "y", "width", "height", "text", "align", "font", "color", "grow"});
        item.kind = ReportItem::Kind::Text;
        item.text = compile(text(o, "text", where, std::nullopt), where);
        // The style is allocated on its own and owned by the definition, so item.style stays valid
        // while readBand moves items between sections and the list of styles grows.
        auto style = std::make_unique<ReportTextStyle>();
        style->font = readFont(object(o, "font", where), where + QStringLiteral(".font"), m_defaultFont);
        style->color = color(o, "color", where, Qt::black);
        const QString align = text(o, "align", where, QStringLiteral("left"));
        if (align == u"left")
            style->alignment = Qt::AlignLeft;
        else if (align == u"center")
            style->alignment = Qt::AlignHCenter;
        else if (align == u"right")
            style->alignment = Qt::AlignRight;
        else
            fail(where, QStringLiteral("\"align\" must be left, center or right"));
        item.grow = flag(o, "grow", where);
        item.style = style.get();
        m_def.styles.push_back(std::move(style));
    } else if (type == u"line" || type == u"box") {
        checkKeys(o, where, {"type", "x", "y", "width", "height", "pen", "color", "fill"});
        item.kind = type == u"line" ? ReportItem::Kind::Line : ReportItem::Kind::Box;
        item.pen = number(o, "pen", where, 15);
        if (item.pen < 0)
            fail(where, QStringLiteral("a negative pen"));
        item.color = color(o, "color", where, Qt::black);
        // checkKeys lets "fill" through for both types, so a line that has one must be refused
        // here. The invalid QColor() means no fill.
        if (item.kind == ReportItem::Kind::Box)
            item.fill = color(o, "fill", where, QColor());
        else if (o.contains(u"fill"))
            fail(where, QStringLiteral("a line has no fill"));
    } else if (type == u"picture") {
        checkKeys(o, where, {"type", "x", "y", "width", "height", "file"});
        item.kind = ReportItem::Kind::Picture;
        const QString file = text(o, "file", where, std::nullopt);
        const QString found = findInFolder(m_folder, file);
        // Loaded while reading, so a missing picture stops the whole report from opening, and the
        // definition holds the image from then on.
        if (found.isEmpty() || !item.picture.load(found))
            fail(where, QStringLiteral("the picture \"%1\" cannot be read").arg(file));
    } else if (type == u"chart") {
        checkKeys(o, where, {"type", "x", "y", "width", "height", "category", "categoryFormat", "value", "series",
                             "title", "rangeLow", "rangeHigh", "rangeName"});
        item.kind = ReportItem::Kind::Chart;
        item.chart.categorySlot = requireField(o, "category", where, true);
        item.chart.valueSlot = requireField(o, "value", where, true);
        item.chart.seriesSlot = requireField(o, "series", where, false);
        // The name as written in this item, which can differ in case from the spelling kept in the
        // definition's fields.
        item.chart.valueName = text(o, "value", where, std::nullopt);
        item.chart.title = text(o, "title", where, QString());
        item.chart.rangeLowSlot = requireField(o, "rangeLow", where, false);
        item.chart.rangeHighSlot = requireField(o, "rangeHigh", where, false);
        // The two sides differ when exactly one of the slots is -1; a chart with no range at all
        // passes.
        if ((item.chart.rangeLowSlot < 0) != (item.chart.rangeHighSlot < 0))
            fail(where, QStringLiteral("a range needs both \"rangeLow\" and \"rangeHigh\""));
        item.chart.rangeName = text(o, "rangeName", where, QStringLiteral("Normal range"));
        // The file gives a chart no font of its own, so its style is the report's default font
        // with black and left alignment.
        auto style = std::make_unique<ReportTextStyle>();
        style->font = m_defaultFont;
        item.style = style.get();
        m_def.styles.push_back(std::move(style));
        const QString format = text(o, "categoryFormat", where, QString());
        if (!format.isEmpty()) {
            // Reuse the text rules: "{x:format}" names the same formats.
            const TextTemplate probe = compile(QStringLiteral("{#record:%1}").arg(format), where);
            // #record names no field, so compiling the probe adds no slot to the definition. The
            // probe is a single placeholder, so its first part carries the format.
            item.chart.categoryFormat = probe.parts().front().format;
        }
    } else if (type == u"subreport") {
        checkKeys(o, where, {"type", "x", "y", "width", "height", "name"});
        item.kind = ReportItem::Kind::Subreport;
        const QString name = text(o, "name", where, std::nullopt);
        // Finds only the subreports of the definition being filled, which is why read goes through
        // "subreports" before any band.
        item.subreport = m_def.subreportIndex(name);
        if (item.subreport < 0)
            fail(where, QStringLiteral("there is no subreport \"%1\" in \"subreports\"").arg(name));
        *subreportHeight = item.rect.height();
    } else {
        fail(where, QStringLiteral("unknown item type \"%1\"").arg(type));
    }
    return item;
}

} // namespace

// Takes the text already in memory; fileName serves the messages, and folder is where pictures and
// subreport files are looked up. A Failure raised while reading ends here and becomes a
// ReportError.
std::shared_ptr<const ReportDefinition> parseReportFile(const QByteArray &text, const QString &fileName,
                                                        const QString &folder)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        const int line = int(text.left(error.offset).count('\n')) + 1;
        throw ReportError(QStringLiteral("The report %1 cannot be read: line %2: %3.")
                              .arg(fileName)
                              .arg(line)
                              .arg(error.errorString()));
    }
    if (!doc.isObject())
        throw ReportError(QStringLiteral("The report %1 cannot be read: it is not a report file.").arg(fileName));
    // Writable while the Reader fills it and handed out as const on return. When reading fails it
    // is destroyed with whatever it holds by then.
    auto def = std::make_shared<ReportDefinition>();
    def->fileName = fileName;
    Reader reader(*def, folder, false);
    try {
        reader.read(doc.object());
    } catch (const Failure &f) {
        // A fault at the top level has an empty path, so the colon is left out with it.
        throw ReportError(QStringLiteral("The report %1 cannot be read: %2%3.")
                              .arg(fileName, f.where.isEmpty() ? QString() : f.where + QStringLiteral(": "), f.what));
    }
    return def;
}

std::shared_ptr<const ReportDefinition> loadReportFile(const QString &path)
{
    QString name = path;
    // Cuts the name for the messages only; the lookup gets the path as given. Both separators
    // count, so reports\labs.json and reports/labs.json give labs.json.
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1);
    const QString found = findFileIgnoringCase(path);
    if (found.isEmpty())
        throw ReportError(QStringLiteral("The report %1 cannot be found.").arg(name));
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("The report %1 cannot be opened: %2.").arg(name, file.errorString()));
    const QFileInfo info(found);
    // The definition takes the name as found on disk, not as the caller spelt it, and the folder
    // of the file becomes the place to look for its pictures and subreport files.
    return parseReportFile(file.readAll(), info.fileName(), info.absolutePath());
}

} // namespace reports
