// An installation settings file of a test's own, for the windows that read
// the rights-editor code and the access-code cipher. By default it holds
// the demo installation's values, as scripts/run writes them, so a test on
// the demo data signs in as a nurse at the demo workstation would.
//
//     InstallationSettings settings;                 // the demo values
//     settings.applyTo(t.ws());
//     InstallationSettings none({});                 // an installation without them
#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>

class Workstation;

class InstallationSettings
{
public:
    // The [Installation] values scripts/run writes for the demo.
    static QMap<QString, QString> demo();

    explicit InstallationSettings(const QMap<QString, QString> &values = demo());
    void applyTo(Workstation &ws) const;
    QString value(const QString &name) const { return m_values.value(name); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QMap<QString, QString> m_values;
};
