// Bag rules and the JSON file form of a bag.
#include "moravel/propertybag.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QSaveFile>

#include <algorithm>

namespace Moravel {

// Defined here and not in the header, so the class's virtual table has one home inside the
// library.
PropertyBag::~PropertyBag() = default;

// Decides whether a value is worth storing. Pixmaps are handled apart because QPixmap has no
// comparison operator; they are compared pixel by pixel as images. Two empty pictures are the
// same, and a value that isn't a pixmap counts as an empty one when compared with one.
bool PropertyBag::sameValue(const QVariant &a, const QVariant &b)
{
    if (a.metaType().id() == QMetaType::QPixmap || b.metaType().id() == QMetaType::QPixmap) {
        const QPixmap pa = a.value<QPixmap>();
        const QPixmap pb = b.value<QPixmap>();
        if (pa.isNull() || pb.isNull())
            return pa.isNull() == pb.isNull();
        return pa.toImage() == pb.toImage();
    }
    return a == b;
}

// The type isn't checked against the default. Whoever reads has to convert the result, as
// GridEntry::readProperties() does.
QVariant PropertyBag::readProperty(const QString &key, const QVariant &defaultValue) const
{
    const std::optional<QVariant> value = stored(key);
    return value ? *value : defaultValue;
}

void PropertyBag::writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    // The key is removed, not just skipped. Otherwise a value from an earlier save would survive
    // after the property went back to its default.
    if (sameValue(value, defaultValue))
        forget(key);
    else
        store(key, value);
}

namespace {

QJsonValue toJsonValue(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QFont:
        return QJsonObject{{QStringLiteral("font"), value.value<QFont>().toString()}};
    case QMetaType::QPixmap: {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // An empty picture writes no bytes and is stored as an empty text, which fromJsonValue()
        // reads back as an empty picture.
        value.value<QPixmap>().save(&buffer, "PNG");
        return QJsonObject{{QStringLiteral("picture"), QString::fromLatin1(png.toBase64())}};
    }
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    default:
        // Integers of any width are stored as 64-bit numbers, so a colour keeps its signed form,
        // such as -2147483634.
        if (value.canConvert<qint64>())
            return value.toLongLong();
        return value.toString();
    }
}

QVariant fromJsonValue(const QJsonValue &value)
{
    // The key inside the object tells a font from a picture. If its text can't be decoded, control
    // falls to the end of the block and the object is returned as a map, which convert() refuses.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.contains(QStringLiteral("font"))) {
            QFont font;
            if (font.fromString(object.value(QStringLiteral("font")).toString()))
                return font;
        } else if (object.contains(QStringLiteral("picture"))) {
            QPixmap picture;
            const QByteArray png = QByteArray::fromBase64(object.value(QStringLiteral("picture")).toString().toLatin1());
            if (png.isEmpty() || picture.loadFromData(png, "PNG"))
                return picture;
        }
        // Anything else stays an object, which no property accepts.
        return object.toVariantMap();
    }
    return value.toVariant();
}

} // namespace

std::optional<QVariant> JsonPropertyBag::stored(const QString &key) const
{
    // The value is decoded from JSON on each call, pictures included.
    for (const auto &[k, v] : m_values) {
        if (k == key)
            return fromJsonValue(v);
    }
    return std::nullopt;
}

void JsonPropertyBag::store(const QString &key, const QVariant &value)
{
    setStored(key, toJsonValue(value));
}

void JsonPropertyBag::setStored(const QString &key, const QJsonValue &value)
{
    // An existing key is overwritten where it stands and a new one goes to the end. This keeps the
    // order stable and each key unique.
    for (auto &[k, v] : m_values) {
        if (k == key) {
            v = value;
            return;
        }
    }
    m_values.emplace_back(key, value);
}

void JsonPropertyBag::forget(const QString &key)
{
    m_values.erase(std::remove_if(m_values.begin(), m_values.end(), [&](const auto &p) { return p.first == key; }),
                   m_values.end());
}

QStringList JsonPropertyBag::keys() const
{
    QStringList out;
    for (const auto &p : m_values)
        out << p.first;
    return out;
}

bool JsonPropertyBag::contains(const QString &key) const
{
    // A value that can't be decoded still counts, as stored() returns its object form and not
    // nothing.
    return stored(key).has_value();
}

bool JsonPropertyBag::fromJson(const QByteArray &json, QString *errorMessage)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (errorMessage)
            *errorMessage = parseError.error != QJsonParseError::NoError
                                ? QStringLiteral("Not a property file: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset)
                                : QStringLiteral("Not a property file: the top level is not an object");
        return false;
    }
    // Cleared only after the text has parsed as an object, so a failed load leaves the former
    // values in the bag.
    m_values.clear();
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        m_values.emplace_back(it.key(), it.value());
    return true;
}

QByteArray JsonPropertyBag::toJson() const
{
    // Written by hand so the keys keep the order the control wrote them in.
    QByteArray out = "{";
    bool first = true;
    for (const auto &[key, value] : m_values) {
        // QJsonDocument takes only an array or an object at its top level. A single value is
        // therefore wrapped in an array and the two brackets are cut off again: 5 becomes [5] and
        // then 5. Names go the same way, which gives them their quotes and escapes.
        QByteArray item = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        item = item.mid(1, item.size() - 2);
        QByteArray name = QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact);
        name = name.mid(1, name.size() - 2);
        out += first ? "\n    " : ",\n    ";
        out += name + ": " + item;
        first = false;
    }
    // An empty bag comes out as {} on one line.
    out += first ? "}\n" : "\n}\n";
    return out;
}

bool JsonPropertyBag::load(const QString &path, QString *errorMessage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return fromJson(file.readAll(), errorMessage);
}

bool JsonPropertyBag::save(const QString &path, QString *errorMessage) const
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target in commit(). If opening or
    // writing fails, commit() is never reached and the old file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson()) < 0 || !file.commit()) {
        if (errorMessage)
            *errorMessage = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace Moravel
