#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/feature_request.h"

// The completed feature requests, read once when the page opens, each with its title
// and description in the app's language. A failed read shows the offline message in the
// list's place (the header's close button stays).
class FeatureRequestCompletedWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListStage listStage READ listStage NOTIFY listChanged)
    // Each card: featureId, title, description.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY listChanged)

public:
    enum class ListStage { Loading, Failed, Shown };
    Q_ENUM(ListStage)

    explicit FeatureRequestCompletedWidgetState(QObject* parent = nullptr);

    ListStage listStage() const { return stage_; }
    QVariantList cards() const;

    // After the first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE void close();
    QCoro::Task<void> load();

signals:
    void listChanged();

private:
    QList<FeatureRequestRow> rows_;
    ListStage stage_ = ListStage::Loading;
    bool started_ = false;
};
