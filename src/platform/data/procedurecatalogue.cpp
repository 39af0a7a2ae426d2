/*
 * Registers procedures, either as SQL text or as a native body, under a key that lets them be
 * found by name. Both ways in parse a parameter list and end in add(), which refuses a second
 * procedure with the same key. Bad input throws std::invalid_argument before the procedure is
 * registered; those that addFolder() added earlier stay.
 */
#include "procedurecatalogue.h"

#include "sqldialect.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

// Stored names keep their leading @, so the name passed in needs it too. The result is -1 when
// nothing matches.
int Procedure::parameterIndex(QStringView name) const
{
    for (int i = 0; i < parameters.size(); ++i)
        if (name.compare(parameters[i].name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Procedure::requiredArguments() const
{
    // Only optional parameters at the end lower the count: for @a, @b = NULL, @c, @d = NULL the
    // result is 3, because @c is still required after @b.
    int required = int(parameters.size());
    while (required > 0 && parameters[required - 1].optional)
        --required;
    return required;
}

QList<ProcedureParameter> ProcedureCatalogue::parseParameterList(const QString &list)
{
    QList<ProcedureParameter> out;
    const QString trimmed = list.trimmed();
    if (trimmed.isEmpty() || trimmed == u"(none)")
        return out;
    for (const QString &part : trimmed.split(u',')) {
        QStringList words = part.simplified().split(u' ', Qt::SkipEmptyParts);
        ProcedureParameter p;
        // The default is recognised only as separate words: @from datetime = NULL loses its last
        // two and leaves name and type, while int=NULL is taken for a type and throws.
        if (words.size() >= 3 && words[words.size() - 2] == u"="
            && words.last().compare(u"NULL", Qt::CaseInsensitive) == 0) {
            p.optional = true;
            words.resize(words.size() - 2);
        }
        // A trailing comma leaves an empty part, which is refused here.
        if (words.isEmpty() || !words[0].startsWith(u'@') || words.size() > 2)
            throw std::invalid_argument(("bad parameter '" + part + "'").toStdString());
        p.name = words[0];
        if (words.size() == 2) {
            const QString t = words[1].toLower();
            if (t == u"datetime" || t == u"date")
                p.type = ProcedureParameter::Type::DateTime;
            else if (t == u"int" || t == u"integer")
                p.type = ProcedureParameter::Type::Integer;
            else if (t == u"number" || t == u"money" || t == u"float" || t == u"numeric")
                p.type = ProcedureParameter::Type::Number;
            else if (t == u"bit")
                p.type = ProcedureParameter::Type::Bit;
            else if (t == u"text" || t == u"varchar")
                p.type = ProcedureParameter::Type::Text;
            else
                throw std::invalid_argument(("unknown parameter type '" + words[1] + "'").toStdString());
        }
        out.append(p);
    }
    return out;
}

void ProcedureCatalogue::addSql(const QString &fullName, const QString &fileText)
{
    // The first matching line counts, wherever it stands in the text and in any casing.
    static const QRegularExpression header(QStringLiteral(R"(^\s*--\s*params\s*:(.*)$)"),
                                           QRegularExpression::MultilineOption
                                               | QRegularExpression::CaseInsensitiveOption);
    const auto m = header.match(fileText);
    if (!m.hasMatch())
        throw std::invalid_argument(("procedure " + fullName + " has no '-- params:' line").toStdString());
    auto p = std::make_unique<Procedure>();
    p->name = fullName;
    p->parameters = parseParameterList(m.captured(1));
    p->sql = fileText;
    add(std::move(p));
}

void ProcedureCatalogue::addNative(const QString &fullName, const QString &parameterList, NativeProcedureBody body)
{
    auto p = std::make_unique<Procedure>();
    p->name = fullName;
    p->parameters = parseParameterList(parameterList);
    p->native = std::move(body);
    add(std::move(p));
}

void ProcedureCatalogue::addFolder(const QString &root)
{
    QDirIterator it(root, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // Ids follow the order of adding, so sorting keeps them independent of the order in which the
    // file system lists the files.
    files.sort();
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::invalid_argument(("cannot read " + path).toStdString());
        const QFileInfo info(path);
        // Only the folder directly above the file counts: data/STATION/sp_Name.sql becomes
        // STATION..sp_Name.
        addSql(info.dir().dirName() + QStringLiteral("..") + info.completeBaseName(), QString::fromUtf8(f.readAll()));
    }
}

void ProcedureCatalogue::add(std::unique_ptr<Procedure> p)
{
    const QString key = sqldialect::procedureKey(p->name);
    if (m_byKey.contains(key))
        throw std::invalid_argument(("procedure " + p->name + " is declared twice").toStdString());
    p->id = int(m_procedures.size());
    // The map only borrows the pointer, which is taken before the move hands ownership to
    // m_procedures.
    m_byKey.insert(key, p.get());
    m_procedures.push_back(std::move(p));
}

const Procedure *ProcedureCatalogue::find(const QString &name) const
{
    return m_byKey.value(sqldialect::procedureKey(name), nullptr);
}

QStringList ProcedureCatalogue::names() const
{
    QStringList out;
    for (const auto &p : m_procedures)
        out << p->name;
    return out;
}
