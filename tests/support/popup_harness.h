#pragma once

#include <QVariant>
#include <QVariantMap>

#include "qml_test_helper.h"

// Loads the popup harness window; make() builds one component of the app in it.
class PopupHarness {
public:
    bool load() { return page.load(QStringLiteral("qrc:/tests/support/qml/PopupHarness.qml")); }

    QObject* make(const QString& appQmlPath, const QVariantMap& properties = {}) {
        QVariant made;
        QMetaObject::invokeMethod(page.window(), "make", Q_RETURN_ARG(QVariant, made),
                                  Q_ARG(QVariant, QStringLiteral("qrc:/qt/qml/Dovra/") + appQmlPath),
                                  Q_ARG(QVariant, properties));
        return made.value<QObject*>();
    }

    QmlTestHelper page;
};
