/*
 * Turns a category correction into a stored rule once the user has agreed to it. A correction
 * enters through autoLearnRule, or through learnAfterSave when a failure must not reach the
 * caller. The app state's two flags settle the question if a lasting choice exists; otherwise the
 * consent dialog is awaited. Only a yes reaches saveRule, which rewrites the item's existing rule
 * or adds a new one.
 */
#include "component/category/categorisation_rules/categorisation_rule_service.h"

#include <QStringList>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/category/categorisation_rules/consent_dialog_presenter.h"
#include "kivo/util/log.h"
#include "platform/text_segmentation/grapheme_clusters.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/repository_registry.h"

namespace {

// Shared by all callers, so a second correction made while the dialog is open gets no answer
// instead of another dialog.
bool consentDialogShowing = false;
const QString kShouldBe = QStringLiteral(" should be ");

// At most `limit` characters, never splitting a user-perceived character.
QString cutToCharacters(const QString& text, int limit) {
    if (text.size() <= limit) return text;
    QString cut;
    // Sizes are in UTF-16 units. With a limit of 100, 99 letters followed by an emoji of two units
    // are cut to 99, as the emoji would end at 101.
    for (const QString& cluster : graphemeClusters(text)) {
        if (cut.size() + cluster.size() > limit) break;
        cut += cluster;
    }
    return cut;
}

}  // namespace

QString CategorisationRuleService::ruleText(const QString& item, const QString& categoryTitle) {
    return item + kShouldBe + categoryTitle;
}

// The enabled flag counts only while the decided flag is set, so both are written together.
void CategorisationRuleService::recordConsent(bool enabled) {
    FFAppState& app = FFAppState::instance();
    app.setDovraMemoryDecided(true);
    app.setDovraMemoryEnabled(enabled);
}

void CategorisationRuleService::forgetConsent() {
    FFAppState& app = FFAppState::instance();
    app.setDovraMemoryDecided(false);
    app.setDovraMemoryEnabled(false);
}

QCoro::Task<void> CategorisationRuleService::autoLearnRule(QString item, QString categoryTitle) {
    const QString trimmedItem = item.trimmed();
    if (trimmedItem.isEmpty() || categoryTitle.trimmed().isEmpty()) co_return;
    const FFAppState& app = FFAppState::instance();
    bool learn = false;
    if (app.dovraMemoryDecided()) {
        learn = app.dovraMemoryEnabled();
    } else {
        const std::optional<ConsentResult> answer = co_await showConsentDialog();
        if (!answer) co_return;
        // Recorded before the rule is saved, so a failing save doesn't lose the choice. Without
        // `remember` the answer serves this correction only.
        if (answer->remember) recordConsent(answer->allowed);
        learn = answer->allowed;
    }
    if (learn) co_await saveRule(trimmedItem, categoryTitle);
}

QCoro::Task<void> CategorisationRuleService::learnAfterSave(QString item, QString categoryTitle, QString logTag) {
    try {
        co_await autoLearnRule(std::move(item), std::move(categoryTitle));
    } catch (const std::exception& e) {
        logLine(logTag, QStringLiteral("rule not saved: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<std::optional<ConsentResult>> CategorisationRuleService::showConsentDialog() {
    if (consentDialogShowing) co_return std::nullopt;
    consentDialogShowing = true;
    std::optional<ConsentResult> answer;
    try {
        answer = co_await ConsentDialogPresenter::instance().open();
    } catch (...) {
        // Left set after a failure, the flag would keep the dialog from opening again for as long
        // as the process runs.
        consentDialogShowing = false;
        throw;
    }
    consentDialogShowing = false;
    co_return answer;
}

QCoro::Task<void> CategorisationRuleService::saveRule(QString item, QString categoryTitle) {
    CategorisationRuleRepository& rules = RepositoryRegistry::instance().categorisationRules();
    const QString user = signedInUserId();
    const QString learned = cutToCharacters(item, kLearnedItemLimit);
    // The prefix is made from the cut item, so a long item finds the rule it was stored under. It
    // ends after " should be ", so "milk" matches "Milk should be Groceries" but not "Milk
    // chocolate should be Sweets".
    const QString prefix = learned.toLower() + kShouldBe;
    const QString text = ruleText(learned, categoryTitle);
    const QList<CategorisationRuleRow> existing = co_await rules.queryOf(user);
    for (const CategorisationRuleRow& rule : existing) {
        if (rule.rules().value_or(QString()).toLower().startsWith(prefix)) {
            co_await rules.updateText(rule.id(), text);
            co_return;
        }
    }
    co_await rules.insert(user, text);
}
