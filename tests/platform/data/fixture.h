// A throwaway set of databases in a temporary folder, with procedures given
// by the test: the smallest setting in which the data layer can be watched.
#pragma once

#include "platform/data/sqliteconnection.h"

#include <QTemporaryDir>
#include <memory>

struct DataFixture
{
    QTemporaryDir dir;
    std::shared_ptr<ProcedureCatalogue> catalogue = std::make_shared<ProcedureCatalogue>();
    std::shared_ptr<ServerClock> clock = std::make_shared<ServerClock>();

    SqliteOptions options(QStringList databases = {QStringLiteral("STATION"), QStringLiteral("PATIENT_DATA")}) const
    {
        SqliteOptions o;
        o.folder = dir.path();
        o.databases = std::move(databases);
        o.createMissing = true;
        o.catalogue = catalogue;
        o.clock = clock;
        return o;
    }
    std::unique_ptr<SqliteConnection> open(QStringList databases = {QStringLiteral("STATION"), QStringLiteral("PATIENT_DATA")}) const
    {
        return std::make_unique<SqliteConnection>(options(std::move(databases)));
    }
};
