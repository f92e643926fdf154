#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class QQuickWindow;

// The home-screen widget's promotion: a sheet with a mock widget, its benefits and an
// add button, and the steps of adding the widget, which the app cannot do itself.
namespace WidgetPromoSheets {

// Logs the showing, shows the sheet over the window and completes when it closed. Its
// add button opens the steps once the sheet is gone, unless `page` went meanwhile.
QCoro::Task<void> showWidgetPromoSheet(QQuickWindow* window, QPointer<QObject> page);
// The steps, when the page that asks is still there.
QCoro::Task<void> promptAddWidget(QQuickWindow* window, QPointer<QObject> page);
QCoro::Task<void> _showAddWidgetInstructions(QQuickWindow* window);

}  // namespace WidgetPromoSheets

// The sheets' texts for their views.
class WidgetPromoTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantMap promo(const QString& languageCode) const;
    Q_INVOKABLE QVariantMap instructions(const QString& languageCode) const;
};
