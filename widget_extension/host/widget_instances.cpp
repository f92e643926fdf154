/*
 * Loads the list of placed widgets from a JSON file and stores it back whole. Reading tells three
 * outcomes apart: no file gives a starting list, an unusable file gives nullopt with a reason, and
 * a usable one gives the entries that pass the checks. Writing uses the same keys, so what it
 * stores can be read again.
 */
#include "widget_extension/host/widget_instances.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include "widget_extension/views/widget_scene.h"

std::optional<QList<WidgetInstance>> readWidgetInstances(const QString& path, QString* error) {
    QFile file(path);
    if (!file.exists()) return QList<WidgetInstance>{{QStringLiteral("1"), QStringLiteral("DovraSummaryWidget"),
                                                      QStringLiteral("small"), std::nullopt}};
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read the instances file ") + path;
        return std::nullopt;
    }
    // Unparsable text gives a null document, whose object is empty, so the lookup is harmless and
    // the check below refuses both broken JSON and a missing list.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    const QJsonValue list = doc.object().value(QStringLiteral("instances"));
    if (!doc.isObject() || !list.isArray()) {
        if (error) *error = QStringLiteral("the instances file holds no \"instances\" list: ") + path;
        return std::nullopt;
    }
    QList<WidgetInstance> instances;
    for (const QJsonValue& v : list.toArray()) {
        const QJsonObject o = v.toObject();
        WidgetInstance instance{o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("kind")).toString(),
                                o.value(QStringLiteral("family")).toString(), std::nullopt};
        const QJsonValue chosen = o.value(QStringLiteral("chosen"));
        // A missing or non-text choice stays nullopt, which differs from a chosen empty text.
        if (chosen.isString()) instance.chosenId = chosen.toString();
        // An array element that is no object became an empty one above, so it has no id and is
        // dropped here too.
        if (instance.id.isEmpty() || !familiesOfKind(instance.kind).contains(instance.family)) continue;
        instances.append(instance);
    }
    return instances;
}

QString defaultInstancesFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/dovra/widget_instances.json");
}

bool writeWidgetInstances(const QString& path, const QList<WidgetInstance>& instances) {
    QJsonArray list;
    for (const WidgetInstance& instance : instances) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), instance.id);
        o.insert(QStringLiteral("kind"), instance.kind);
        o.insert(QStringLiteral("family"), instance.family);
        if (instance.chosenId) o.insert(QStringLiteral("chosen"), *instance.chosenId);
        list.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("instances"), list);
    // QSaveFile makes no folders, so a first save needs this; if it fails, the open below fails.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    // A failed write above also makes commit return false, so the single result covers both.
    return file.commit();
}
