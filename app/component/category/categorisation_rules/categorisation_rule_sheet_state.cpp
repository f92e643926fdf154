/*
 * Runs the rules sheet: it loads the user's rules, and adds, edits and removes them through the
 * repository. Each successful write is followed by a fresh load, so the list shows what the
 * backend holds and is never patched locally. The sheet can be closed or destroyed while a backend
 * call is on its way, so each coroutine checks a guarded pointer and then `closed_` after waiting,
 * before it touches any member. A load counter lets the newest read win.
 */
#include "component/category/categorisation_rules/categorisation_rule_sheet_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/categorisation_rules/categorisation_rule_service.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/categorisation_rule_strings.h"
#include "l10n/category_strings.h"
#include "platform/text_segmentation/grapheme_clusters.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[DovraMemory]");

CategorisationRuleRepository& repository() { return RepositoryRegistry::instance().categorisationRules(); }

void reportWriteFailure(const std::exception& e) {
    logLine(kTag, QStringLiteral("write failed: ") + QString::fromUtf8(e.what()));
    showAppSnackBar(CategoryStrings::writeFailed());
}

}  // namespace

CategorisationRuleSheetState::CategorisationRuleSheetState(QObject* parent) : QObject(parent) {
    // The consent flags can also change outside the sheet, through the consent dialog for one, and
    // the switch must follow.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &CategorisationRuleSheetState::autoUpdateChanged);
}

QVariantList CategorisationRuleSheetState::rules() const {
    QVariantList list;
    for (const CategorisationRuleRow& rule : _model->rules)
        list.append(QVariantMap{{QStringLiteral("id"), rule.id()}, {QStringLiteral("text"), rule.rules().value_or(QString())}});
    return list;
}

// A real change of the text also drops the last refusal, which was about the earlier text.
void CategorisationRuleSheetState::setAddText(const QString& text) {
    if (text == _model->addText) return;
    _model->addText = text;
    addError_.clear();
    emit addChanged();
}

void CategorisationRuleSheetState::setEditText(const QString& text) {
    if (text == editText_) return;
    editText_ = text;
    emit editChanged();
}

// While no lasting choice has been made the switch reads off, whatever the enabled flag holds.
bool CategorisationRuleSheetState::autoUpdate() const {
    const FFAppState& app = FFAppState::instance();
    return app.dovraMemoryDecided() && app.dovraMemoryEnabled();
}

void CategorisationRuleSheetState::setAutoUpdate(bool on) {
    CategorisationRuleService::recordConsent(on);
    emit autoUpdateChanged();
}

QString CategorisationRuleSheetState::refusal(const QString& rule) {
    // Rule must not be empty!
    if (rule.isEmpty()) return FFLocalizations::of().getText(QStringLiteral("fgd19528"));
    // Counts characters as the user sees them, so an emoji made of several code units takes one of
    // the 500 places.
    if (graphemeClusters(rule).size() > kMaxRuleLength) return CategorisationRuleStrings::ruleTooLong(kMaxRuleLength);
    return {};
}

QCoro::Task<void> CategorisationRuleSheetState::load() {
    QPointer<CategorisationRuleSheetState> self(this);
    // Numbers this read. If read 1 is still waiting when an added rule starts read 2, the answer
    // to 1 finds the counter at 2 and is dropped; `loading_` then stays true until read 2 ends.
    const int count = ++loadCount_;
    loading_ = true;
    loadFailed_ = false;
    emit listChanged();
    const QString user = signedInUserId();
    try {
        const QList<CategorisationRuleRow> rows = co_await repository().queryOldestFirst(user);
        if (!self || closed_ || count != loadCount_) co_return;
        _model->rules = rows;
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("load failed: ") + QString::fromUtf8(e.what()));
        // An outdated failure is logged but must not put the retry offer over a newer read.
        if (!self || closed_ || count != loadCount_) co_return;
        loadFailed_ = true;
    }
    loading_ = false;
    emit listChanged();
}

void CategorisationRuleSheetState::retry() { startTask(load(), kTag); }

QCoro::QmlTask CategorisationRuleSheetState::add() { return runAdd(); }

QCoro::Task<void> CategorisationRuleSheetState::runAdd() {
    const QString rule = _model->addText.trimmed();
    addError_ = refusal(rule);
    // Sent whether or not the text is refused, since an accepted text clears an earlier error.
    emit addChanged();
    if (!addError_.isEmpty() || closed_) co_return;
    QPointer<CategorisationRuleSheetState> self(this);
    const QString user = signedInUserId();
    try {
        co_await repository().insert(user, rule);
    } catch (const std::exception& e) {
        if (self && !closed_) reportWriteFailure(e);
        co_return;
    }
    if (!self || closed_) co_return;
    // Reached only after the insert succeeded; on failure the typed text stays in the field for
    // another try.
    _model->addText.clear();
    emit addChanged();
    co_await load();
}

// An id that isn't in the loaded list leaves a running edit as it was.
void CategorisationRuleSheetState::startEdit(qint64 ruleId) {
    for (const CategorisationRuleRow& rule : _model->rules) {
        if (rule.id() != ruleId) continue;
        editingRuleId_ = ruleId;
        editText_ = rule.rules().value_or(QString());
        emit editChanged();
        return;
    }
}

void CategorisationRuleSheetState::cancelEdit() {
    // 0 stands for no rule being edited, and runSaveEdit refuses to save on it.
    editingRuleId_ = 0;
    editText_.clear();
    emit editChanged();
}

QCoro::QmlTask CategorisationRuleSheetState::saveEdit() { return runSaveEdit(); }

QCoro::Task<void> CategorisationRuleSheetState::runSaveEdit() {
    const QString rule = editText_.trimmed();
    if (editingRuleId_ == 0 || rule.isEmpty() || closed_) co_return;
    // The blank case has already returned, so the refusal here is about length; it goes to the
    // snack bar and the edit stays open.
    if (const QString refused = refusal(rule); !refused.isEmpty()) {
        showAppSnackBar(refused);
        co_return;
    }
    QPointer<CategorisationRuleSheetState> self(this);
    const qint64 id = editingRuleId_;
    try {
        co_await repository().updateText(id, rule);
    } catch (const std::exception& e) {
        if (self && !closed_) reportWriteFailure(e);
        co_return;
    }
    if (!self || closed_) co_return;
    cancelEdit();
    co_await load();
}

QCoro::QmlTask CategorisationRuleSheetState::remove(qint64 ruleId) { return runRemove(ruleId); }

QCoro::Task<void> CategorisationRuleSheetState::runRemove(qint64 ruleId) {
    if (closed_) co_return;
    QPointer<CategorisationRuleSheetState> self(this);
    try {
        co_await repository().remove(ruleId);
    } catch (const std::exception& e) {
        if (self && !closed_) reportWriteFailure(e);
        co_return;
    }
    if (!self || closed_) co_return;
    // An edit of the deleted rule ends with it, while an edit of another rule goes on.
    if (editingRuleId_ == ruleId) cancelEdit();
    co_await load();
}

void CategorisationRuleSheetState::dismiss() {
    if (closed_) return;
    // Set before the signal, so listeners already see the sheet as closed, and a second call
    // returns above without sending it again. Writes under way still run to their end, but report
    // nothing and start no reload.
    closed_ = true;
    emit finished();
}
