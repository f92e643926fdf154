#pragma once

#include <QList>
#include <QString>
#include <optional>

// One widget the host shows: its id in the instances file, kind, family and the
// configuration's chosen id (a budget id, a wallet id; none: never chosen). The choice
// lives in this file, never in the app's store, which the widget program only reads.
struct WidgetInstance {
    QString id;
    QString kind;
    QString family;
    std::optional<QString> chosenId;
    bool operator==(const WidgetInstance&) const = default;
};

// The instances file: {"instances": [{"id", "kind", "family", "chosen"}]}. Entries of an
// unknown kind or a family the kind lacks are left out; a file that is not such JSON is
// an error (and is left as it is). A file not there yet is a first start: one small
// summary widget.
std::optional<QList<WidgetInstance>> readWidgetInstances(const QString& path, QString* error);
// Written whole through a temporary file, so a crash leaves the old file.
bool writeWidgetInstances(const QString& path, const QList<WidgetInstance>& instances);

// The user's own file when none is named: <config folder>/dovra/widget_instances.json.
QString defaultInstancesFile();
