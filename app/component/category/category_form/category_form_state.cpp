/*
 * Carries the form of both sheets from typing to saving, with title and icon kept in the sheet's
 * model and the error and busy flag kept here. Edits go through the setters, which send
 * `formChanged`; submit() checks the title again, then the connection, and awaits the subclass's
 * write().
 */
#include "component/category/category_form/category_form_state.h"

#include <QPointer>

#include "backend/schema/util/fallback_icon_url.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/category_strings.h"
#include "services/connectivity/connectivity_service.h"

void CategoryFormState::setTitleText(const QString& text) {
    // Setting the same text also skips the check, so an empty text put into a fresh form shows no
    // error.
    if (text == formModel().titleText) return;
    formModel().titleText = text;
    checkTitle();
    emit formChanged();
}

void CategoryFormState::setInitialTitle(const QString& title) {
    formModel().titleText = title;
    // A title filled in by the sheet is not checked, so the form opens without an error.
    titleError_.clear();
    emit formChanged();
}

bool CategoryFormState::checkTitle() {
    // Sends no signal itself; callers must emit `formChanged` after it. For example, "  " trims to
    // empty and sets the message, while " Food " passes.
    titleError_ = formModel().titleText.trimmed().isEmpty() ? emptyTitleMessage() : QString();
    return titleError_.isEmpty();
}

QString CategoryFormState::shownIconUrl() const {
    // A pick that holds an empty URL counts as no pick.
    if (formModel().selectedIcon && !formModel().selectedIcon->isEmpty()) return *formModel().selectedIcon;
    return iconBeforePick();
}

void CategoryFormState::setSelectedIcon(std::optional<QString> iconUrl) {
    formModel().selectedIcon = std::move(iconUrl);
    emit formChanged();
}

void CategoryFormState::iconPicked(const QString& iconUrl) {
    setSelectedIcon(iconUrl.isEmpty() ? fallbackIconUrl() : iconUrl);
}

void CategoryFormState::reset() {
    formModel().titleText.clear();
    titleError_.clear();
    formModel().selectedIcon.reset();
    emit formChanged();
}

QCoro::QmlTask CategoryFormState::submit() { return runSubmit(); }

QCoro::Task<bool> CategoryFormState::runSubmit() {
    if (saving_) co_return false;
    QPointer<CategoryFormState> self(this);
    const bool titleOk = checkTitle();
    emit formChanged();
    // The connection is asked about only once the title has passed, so a blank title gives just
    // its own message.
    if (!titleOk || !ensureOnline()) co_return false;
    saving_ = true;
    emit savingChanged();
    bool written = false;
    try {
        // The title is handed over as a trimmed copy; typing during the write does not change what
        // is saved.
        written = co_await write(formModel().titleText.trimmed());
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[CategoryForm]"), QStringLiteral("write failed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(CategoryStrings::writeFailed());
    }
    // The sheet may have been closed during the write; its members must not be touched then.
    if (!self) co_return written;
    saving_ = false;
    emit savingChanged();
    if (written) emit done();
    co_return written;
}
