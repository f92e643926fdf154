#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "app_pages/settings/ai_connect/ai_connect_model.h"

// The page that hands the user the connector link to paste into an outside AI chat app.
// The link is the backend's address of its connector function, the same for every user:
// it carries no identity or token, since the outside app signs the user in itself.
class AiConnectWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString connectorLink READ connectorLink CONSTANT)
    // The page's texts in the app's language: "title", "intro" and the steps'.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    explicit AiConnectWidgetState(QObject* parent = nullptr);
    ~AiConnectWidgetState() override;

    static QString connectorLink();
    QVariantMap texts() const;

    // Puts the link on the clipboard and says so.
    Q_INVOKABLE void _copyLink();
    Q_INVOKABLE void close();

signals:
    void textsChanged();

private:
    std::shared_ptr<AiConnectModel> model_;
};
