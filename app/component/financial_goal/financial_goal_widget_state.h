#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/financial_goal/financial_goal_model.h"

// The goal editor, shown in a dialog of the presenter: one read of the signed-in user's
// profile on the backend fills the two fields (empty when it fails or finds no row);
// Confirm checks both, needs the connection, writes them as typed and closes the
// dialog. Closed any other way it saves nothing. A failed write is shown and the
// dialog stays.
class FinancialGoalWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showFinancialGoalEditor")
    Q_PROPERTY(bool loading READ loading NOTIFY loadedChanged)
    Q_PROPERTY(OnboardingTextAnswer* goal READ goal NOTIFY loadedChanged)
    Q_PROPERTY(OnboardingTextAnswer* spending READ spending NOTIFY loadedChanged)
public:
    explicit FinancialGoalWidgetState(QObject* parent = nullptr);
    ~FinancialGoalWidgetState() override;

    bool loading() const { return !model_->filled(); }
    OnboardingTextAnswer* goal() const { return model_->goal(); }
    OnboardingTextAnswer* spending() const { return model_->spending(); }

    // Reads the profile and fills the fields, unless they are filled already.
    QCoro::Task<void> load();
    Q_INVOKABLE QCoro::QmlTask confirmTask();
    // True when the texts were written and the dialog closed.
    QCoro::Task<bool> confirm();

signals:
    void loadedChanged();

private:
    std::shared_ptr<FinancialGoalModel> model_;
    bool confirming_ = false;
};

// Opens the editor as a dialog and completes when it closes.
QCoro::Task<void> showFinancialGoalEditor();
