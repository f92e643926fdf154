#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/categorisation_rule.h"
#include "component/category/categorisation_rules/categorisation_rule_model.h"

// "Dovra's Memory": the user's categorisation rules, oldest first, to add, edit in
// place and delete, and the switch that lets corrections teach new ones without
// asking (or never). The list is read when the sheet opens and after each of its own
// changes; a failed read offers a retry, a failed write says so and keeps the input.
class CategorisationRuleSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showCategorisationRuleSheet")
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY listChanged)
    // {id, text} of each rule.
    Q_PROPERTY(QVariantList rules READ rules NOTIFY listChanged)
    Q_PROPERTY(QString addText READ addText WRITE setAddText NOTIFY addChanged)
    Q_PROPERTY(QString addError READ addError NOTIFY addChanged)
    Q_PROPERTY(qint64 editingRuleId READ editingRuleId NOTIFY editChanged)
    Q_PROPERTY(QString editText READ editText WRITE setEditText NOTIFY editChanged)
    Q_PROPERTY(bool autoUpdate READ autoUpdate WRITE setAutoUpdate NOTIFY autoUpdateChanged)
    Q_PROPERTY(bool closed READ isClosed NOTIFY finished)

public:
    // The longest rule the sheet takes, in characters.
    static constexpr int kMaxRuleLength = 500;

    explicit CategorisationRuleSheetState(QObject* parent = nullptr);

    bool loading() const { return loading_; }
    bool loadFailed() const { return loadFailed_; }
    QVariantList rules() const;
    QString addText() const { return _model->addText; }
    void setAddText(const QString& text);
    QString addError() const { return addError_; }
    qint64 editingRuleId() const { return editingRuleId_; }
    QString editText() const { return editText_; }
    void setEditText(const QString& text);
    // The lasting choice: on only when the user chose to learn.
    bool autoUpdate() const;
    void setAutoUpdate(bool on);
    bool isClosed() const { return closed_; }

    // Reads the list (again); a newer read replaces an older one still on its way.
    QCoro::Task<void> load();
    Q_INVOKABLE void retry();
    // The add button: the trimmed text as a new rule; a blank or too long one is refused.
    Q_INVOKABLE QCoro::QmlTask add();
    QCoro::Task<void> runAdd();
    Q_INVOKABLE void startEdit(qint64 ruleId);
    Q_INVOKABLE void cancelEdit();
    // Saves the edited rule trimmed; a blank one does nothing, a too long one is refused.
    Q_INVOKABLE QCoro::QmlTask saveEdit();
    QCoro::Task<void> runSaveEdit();
    // Deletes at once, without confirmation.
    Q_INVOKABLE QCoro::QmlTask remove(qint64 ruleId);
    QCoro::Task<void> runRemove(qint64 ruleId);
    Q_INVOKABLE void dismiss();

signals:
    void listChanged();
    void addChanged();
    void editChanged();
    void autoUpdateChanged();
    void finished();

private:
    // The message for a rule that cannot be stored as it is; empty when it can.
    static QString refusal(const QString& rule);

    bool loading_ = true;
    bool loadFailed_ = false;
    int loadCount_ = 0;
    PageModel<CategorisationRuleModel> _model;
    QString addError_;
    qint64 editingRuleId_ = 0;
    QString editText_;
    bool closed_ = false;
};
