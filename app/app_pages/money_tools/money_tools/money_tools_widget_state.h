#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "services/connectivity/connectivity_mixin.h"

// The money tools tab: a fixed menu of five tiles, each opening the list page of its
// tool. It reads and writes no data; the offline banner only informs, the tiles stay
// enabled.
class MoneyToolsWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasNetworkConnection READ hasNetworkConnection NOTIFY connectionChanged)
    // Per tile: "icon" (icon font ligature), "titleKey", "descriptionKey", "route" and
    // "animation" (its page-load AnimationInfo).
    Q_PROPERTY(QVariantList tiles READ tiles CONSTANT)
    // The tiles' animations by name, "containerOnPageLoadAnimation1" to "...5".
    Q_PROPERTY(QVariantMap animationsMap READ animationsMap CONSTANT)
public:
    struct Tile {
        QString icon;
        QString titleKey;
        QString descriptionKey;
        QString route;
    };
    static const QList<Tile>& tileTable();

    explicit MoneyToolsWidgetState(QObject* parent = nullptr);
    ~MoneyToolsWidgetState() override;

    QVariantList tiles() const;
    QVariantMap animationsMap() const { return animationsMap_; }

    // Once, when the page is shown: follows the connection and reports the screen.
    Q_INVOKABLE void pageShown();
    // Pushes the tile's route, sliding in from the right.
    Q_INVOKABLE void openTile(int index);

signals:
    void connectionChanged();

private:
    QVariantMap animationsMap_;
    bool shown_ = false;
};
