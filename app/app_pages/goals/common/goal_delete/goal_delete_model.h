#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// What every delete dialog of the money goals (a goal, a debt, a loan, a challenge, or
// one of their records) shares: the row it asks about, texts that follow the language,
// and the delete: one at a time, and only for a row that names what to delete. Once
// deleted it reports `deleted` (the view closes the dialog) and closes the page under
// the dialog. A failed delete keeps the dialog open with the app's message; while the
// delete runs, the dialog cannot be cancelled. Each dialog adds its texts, which row
// it needs and its repository call.
class GoalDeleteModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the goal delete dialogs' models")
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)

public:
    QVariantMap row() const { return row_; }
    void setRow(const QVariantMap& row);
    bool deleting() const { return deleting_; }

    // The Confirm button; true when deleted. A row that names nothing deletes nothing.
    Q_INVOKABLE QCoro::QmlTask deleteTask();
    QCoro::Task<bool> runDelete();

signals:
    // The row, the kind or the language changed: the texts may read differently.
    void rowChanged();
    void deletingChanged();
    void deleted();

protected:
    // `logTag` names the dialog in the log line of a failed delete.
    GoalDeleteModel(QString logTag, QObject* parent);

    // Whether the row names what to delete.
    virtual bool hasTarget() const = 0;
    // The repository call; throws when the delete failed.
    virtual QCoro::Task<void> deleteTarget() = 0;
    // How a failed delete is told: empty, the app's message; else this lead ("Failed to
    // delete:") and a short reason.
    virtual QString failedDeleteLead() const { return {}; }

private:
    QString logTag_;
    QVariantMap row_;
    bool deleting_ = false;
};
