#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/settings/other_feature_request/other_feature_request_model.h"

// The sheet in which the user suggests a feature of their own. Send checks the field,
// needs the connection and a signed-in user (signed out it leads to the welcome page),
// stores the text as typed, confirms it in a notice and only then clears the field and
// closes the sheet. A failed send shows the app's message and keeps the text.
class OtherFeatureRequestWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit OtherFeatureRequestWidgetState(QObject* parent = nullptr);
    ~OtherFeatureRequestWidgetState() override;

    QString text() const { return model_->text; }
    void setText(const QString& text);
    QString error() const { return model_->error; }

    Q_INVOKABLE QCoro::QmlTask sendTask() { return send(); }
    // True when the text was stored and confirmed.
    QCoro::Task<bool> send();

signals:
    void changed();
    // The sheet closes: sent, or the user must sign in first.
    void finished();

private:
    std::shared_ptr<OtherFeatureRequestModel> model_;
    bool sending_ = false;
};
