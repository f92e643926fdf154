#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/database.h"
#include "core/schema_builder.h"
#include "core/schema_catalog.h"

// A backend database of the described schema in a folder of its own, for the backend's
// benchmarks.
struct BackendBenchDatabase {
    QTemporaryDir dir;
    SchemaCatalog catalog;
    std::unique_ptr<Database> db;

    // False when the schema description is not there.
    bool open() {
        QFile description(QStringLiteral(":/schema/relations.json"));
        if (!description.open(QIODevice::ReadOnly)) return false;
        catalog.load(description.readAll());
        db = std::make_unique<Database>(dir.filePath(QStringLiteral("bench.db")).toStdString());
        SchemaBuilder::apply(db->connection(), catalog);
        return true;
    }
};
