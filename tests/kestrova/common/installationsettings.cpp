/*
 * Gives a test a settings file of its own: demo() reads the values out of the run script, the
 * constructor writes the values it is given into a temporary directory, and applyTo() points a
 * workstation at that file. The directory is removed with the object, so the object must outlive
 * the workstation's reading of it.
 */
#include "installationsettings.h"

#include "kestrova/common/workstation.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

QMap<QString, QString> InstallationSettings::demo()
{
    const QString script = QStringLiteral(KESTROVA_RUN_SCRIPT);
    QFile f(script);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + script.toStdString());
    const QString text = QString::fromUtf8(f.readAll());
    // The lines of the settings file the script writes.
    const qsizetype from = text.indexOf(QStringLiteral("[Installation]\n"));
    const qsizetype to = text.indexOf(QStringLiteral("\nCONF"), from);
    if (from < 0 || to < 0)
        throw std::runtime_error("scripts/run writes no [Installation] settings");
    QMap<QString, QString> values;
    static const QRegularExpression line(QStringLiteral("^(\\w+)=(.*)$"));
    // The header and other lines without name=value are skipped. The name ends at the first equals
    // sign, so "A=b=c" gives A the value "b=c"; a repeated name keeps its last value.
    for (const QString &l : text.mid(from, to - from).split(u'\n')) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch())
            values.insert(m.captured(1), m.captured(2));
    }
    return values;
}

// m_path is built from m_dir, so m_dir must stay declared before it.
InstallationSettings::InstallationSettings(const QMap<QString, QString> &values)
    : m_path(m_dir.filePath(QStringLiteral("Kestrova.conf"))), m_values(values)
{
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the test's settings file");
    f.write("[Installation]\n");
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        f.write((it.key() + u'=' + it.value() + u'\n').toUtf8());
}

void InstallationSettings::applyTo(Workstation &ws) const { ws.setInstallationSettingsFile(m_path); }
