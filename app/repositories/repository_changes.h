#pragma once

#include <QHash>
#include <QString>
#include <memory>

#include "kivo/util/stream.h"

// The repositories' own writes, per table. A backend watch queries again after each
// one, so its stream stays live without the local database.
class RepositoryChanges {
public:
    void wrote(const QString& table);
    // One tick at once, then one after every write to the table.
    Stream<int> ticks(const QString& table);

private:
    StreamController<int>& writes(const QString& table);
    QHash<QString, std::shared_ptr<StreamController<int>>> writes_;
    int count_ = 0;
};
