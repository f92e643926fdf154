/*
 * Reads the subcategories of one category, hands a tapped one to the opener, and saves new ones
 * typed into the inline field. The public slots start coroutines, and each of these tests a
 * QPointer after its await because the picker can be destroyed meanwhile. Reads are numbered, so
 * that only the newest one may change the list. A saved subcategory isn't added to the list
 * directly; it arrives through a new read.
 */
#include "component/category/subcategory_selection/subcategory_selection_widget_state.h"

#include <QJsonObject>
#include <QPointer>

#include "app_state.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/util/time_limit.h"
#include "l10n/category_strings.h"
#include "platform/backend_client/backend_error.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[SubcategorySelection]");

QString offlineText() {
    return FFLocalizations::of().getText(QStringLiteral("er4f237b"));  // "You're offline. Some features aren't available right now."
}

}  // namespace

SubcategorySelectionWidgetState::SubcategorySelectionWidgetState(QObject* parent) : QObject(parent) {
    // Any change of the app state reads the list again. With this as the context object, Qt drops
    // the connection when the picker is destroyed.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &SubcategorySelectionWidgetState::refresh);
}

void SubcategorySelectionWidgetState::setCategoryId(qint64 id) {
    // The same id is ignored only once a list has been read; before that, setting it again starts
    // another read.
    if (id == categoryId_ && rows_) return;
    categoryId_ = id;
    emit listChanged();
    refresh();
}

void SubcategorySelectionWidgetState::setSaveTimeLimitMs(int ms) {
    if (ms == saveTimeLimitMs_) return;
    saveTimeLimitMs_ = ms;
    emit fieldChanged();
}

QVariantList SubcategorySelectionWidgetState::subcategories() const {
    QVariantList out;
    if (!rows_) return out;
    for (const SubcategoryRow& row : *rows_) {
        const QString title = row.title().value_or(QString());
        out << QVariantMap{{QStringLiteral("id"), row.id()},
                           {QStringLiteral("title"), title.isEmpty() ? QStringLiteral("title") : title}};
    }
    return out;
}

void SubcategorySelectionWidgetState::refresh() { startTask(query(), kTag); }

QCoro::Task<void> SubcategorySelectionWidgetState::query() {
    QPointer<SubcategorySelectionWidgetState> self(this);
    // With reads 1 and 2 both under way, latestQuery_ is 2, so an answer to read 1 is dropped
    // whenever it comes.
    const int request = ++latestQuery_;
    std::optional<QList<SubcategoryRow>> rows;
    try {
        rows = co_await RepositoryRegistry::instance().subcategory().queryForCategory(categoryId_);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("query failed: ") + QString::fromUtf8(e.what()));
    }
    // self is tested first, since latestQuery_ is a member of the object that may be gone.
    if (!self || request != latestQuery_) co_return;
    // A failed read keeps the list it had; without one, the error and its retry show.
    if (rows) rows_ = std::move(rows);
    // Moving the list out leaves the optional itself engaged, so !rows is still true only for a
    // failed read.
    loadFailed_ = !rows;
    emit listChanged();
}

void SubcategorySelectionWidgetState::tapRow(int index) { startTask(runTapRow(index), kTag); }

QCoro::Task<void> SubcategorySelectionWidgetState::runTapRow(int index) {
    if (!rows_ || index < 0 || index >= rows_->size()) co_return;
    QPointer<SubcategorySelectionWidgetState> self(this);
    // The row and the callback are copied because a refresh may replace rows_, and the opener the
    // callback, while the callback is awaited.
    const SubcategoryRow row = rows_->at(index);
    SubcategoryDataStruct picked;
    if (const auto title = row.title()) picked.title = *title;
    picked.id = row.id();
    const OnSubcategorySelected callback = onSelected_;
    if (callback) co_await callback(picked);
    if (!self) co_return;
    // Not reached if the callback throws, so the picker then neither reports a choice nor asks to
    // be closed.
    emit subcategorySelected({{QStringLiteral("id"), picked.id()}, {QStringLiteral("title"), picked.title()}});
    emit closeRequested();
}

void SubcategorySelectionWidgetState::openAddField() {
    if (_model->addingSubcategory || !canAdd()) return;
    _model->addingSubcategory = true;
    emit fieldChanged();
}

void SubcategorySelectionWidgetState::setText(const QString& text) {
    // An unchanged text returns early and leaves the error messages standing; a real edit clears
    // them.
    if (text == _model->text) return;
    _model->text = text;
    errorMessage_.clear();
    titleError_.clear();
    emit fieldChanged();
}

void SubcategorySelectionWidgetState::save() { startTask(runSave(), kTag); }

QCoro::Task<void> SubcategorySelectionWidgetState::runSave() {
    // saving_ stops a second tap from inserting the row twice. No await lies between this test and
    // the line that sets it.
    if (saving_ || !canAdd()) co_return;
    QPointer<SubcategorySelectionWidgetState> self(this);
    const QString title = _model->text.trimmed();
    if (title.isEmpty()) {
        titleError_ = FFLocalizations::of().getText(QStringLiteral("ku54daow"));  // "Subcategory title is required"
        emit fieldChanged();
        co_return;
    }
    // Comes after the title check, so an empty title is reported as such even when offline.
    if (!ConnectivityService::instance().isConnected()) {
        errorMessage_ = offlineText();
        offlineError_ = true;
        emit fieldChanged();
        co_return;
    }
    QJsonObject row;
    row.insert(QStringLiteral("category_id"), categoryId_);
    row.insert(QStringLiteral("title"), title);
    row.insert(QStringLiteral("wallet_id"), FFAppState::instance().currentWalletId());
    saving_ = true;
    emit fieldChanged();
    std::optional<SubcategoryRow> saved;
    QString failure;
    bool offline = false;
    try {
        saved = co_await withTimeLimit(RepositoryRegistry::instance().subcategory().insert(row), saveTimeLimitMs_);
        offline = !saved;  // no answer within the limit; a late success shows on the next read
    } catch (const BackendError& e) {
        logLine(kTag, QStringLiteral("insert failed: ") + QString::fromUtf8(e.what()));
        // Status 0 is shown as being offline, the same as a timeout; any other status gives the
        // general write error.
        offline = e.status() == 0;
        if (!offline) failure = CategoryStrings::writeFailed();
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("insert failed: ") + QString::fromUtf8(e.what()));
        failure = CategoryStrings::writeFailed();
    }
    if (!self) co_return;
    saving_ = false;
    // Only a success closes the field and clears its text. After a failure both stay, so the user
    // can try again without retyping.
    if (saved) {
        _model->addingSubcategory = false;
        _model->text.clear();
        errorMessage_.clear();
    } else {
        errorMessage_ = offline ? offlineText() : failure;
        offlineError_ = offline;
    }
    emit fieldChanged();
    if (saved) refresh();
}

QString SubcategorySelectionWidgetState::loadFailedText(const QString& languageCode) const {
    // Uses the language passed in, not FFLocalizations::of(), which the offline and title messages
    // go by.
    return CategoryStrings::loadFailed(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}

QString SubcategorySelectionWidgetState::retryText(const QString& languageCode) const {
    return CategoryStrings::retry(FFLocalizations(FFLocalizations::createLocale(languageCode)));
}
