// The property bag a host keeps with its form: named values the control
// writes when the host saves and reads back when the host loads. A value
// equal to its default is never stored, so the bag holds only what differs.
#pragma once

#include "moravel_global.h"

#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace Moravel {

class MORAVEL_EXPORT PropertyBag
{
public:
    virtual ~PropertyBag();

    // The stored value, or the default when the bag holds none under the key.
    QVariant readProperty(const QString &key, const QVariant &defaultValue) const;
    // Stores the value; a value equal to the default leaves the key out.
    void writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue);

    static bool sameValue(const QVariant &a, const QVariant &b);

protected:
    virtual std::optional<QVariant> stored(const QString &key) const = 0;
    virtual void store(const QString &key, const QVariant &value) = 0;
    virtual void forget(const QString &key) = 0;
};

// A bag kept as a JSON file, its keys in the order they were written. Fonts
// are stored as {"font": "<QFont description>"}, pictures as
// {"picture": "<PNG in base64>"}; numbers, booleans and texts as themselves.
class MORAVEL_EXPORT JsonPropertyBag : public PropertyBag
{
public:
    bool load(const QString &path, QString *errorMessage = nullptr);
    // Written whole or not at all.
    bool save(const QString &path, QString *errorMessage = nullptr) const;

    bool fromJson(const QByteArray &json, QString *errorMessage = nullptr);
    QByteArray toJson() const;

    QStringList keys() const;
    bool contains(const QString &key) const;
    // Sets a raw stored value, as a file edited by hand would hold it.
    void setStored(const QString &key, const QJsonValue &value);

protected:
    std::optional<QVariant> stored(const QString &key) const override;
    void store(const QString &key, const QVariant &value) override;
    void forget(const QString &key) override;

private:
    std::vector<std::pair<QString, QJsonValue>> m_values;
};

} // namespace Moravel
