#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "component/common/alert_information/alert_information_model.h"

// The alert card shown as a dialog of its own: its title and message, and Okay. A tap
// beside the card, Escape and the back buttons close it as Okay does.
class AlertInformationDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showAlertInformation")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
public:
    AlertInformationDialogState(QString title, QString message);
    QString title() const { return title_; }
    QString message() const { return message_; }
    Q_INVOKABLE void close();

private:
    QString title_;
    QString message_;
    PageModel<AlertInformationModel> _model;
};

// Shows the alert and completes when it closed, however it was closed.
QCoro::Task<void> showAlertInformation(QString title, QString message);
