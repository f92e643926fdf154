#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

// The card that offers a new user the CSV import once: "Import now" closes it and then
// opens the import sheet over the window the card was shown in; "Skip", a tap beside
// the card, Escape and the back buttons only close it. It stores nothing itself.
class ImportPromptModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showImportPromptCard")
public:
    using QObject::QObject;
    Q_INVOKABLE void importNow(QQuickWindow* window);
    Q_INVOKABLE void skip();
    QQuickWindow* importWindow() const { return importWindow_; }

private:
    QPointer<QQuickWindow> importWindow_;
};

// Shows the card and completes when it closed, however it was closed; after "Import
// now" the import sheet opens once the card is gone, and is not waited for.
QCoro::Task<void> showImportPromptCard();
