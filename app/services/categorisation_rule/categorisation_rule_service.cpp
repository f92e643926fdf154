/*
 * Turns a filing choice into one stored sentence per item. autoLearnRule settles consent first,
 * then reads the user's rules and either rewrites the first one about the same item or inserts a
 * new one. consentOpen is shared by all calls, since a second call can arrive while the first is
 * suspended at the dialog.
 */
#include "services/categorisation_rule/categorisation_rule_service.h"

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/chat_strings.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/repository_registry.h"

namespace {
bool consentOpen = false;
const QString kShouldBe = QStringLiteral(" should be ");
}  // namespace

QString CategorisationRuleService::ruleText(const QString& item, const QString& categoryTitle) {
    return item + kShouldBe + categoryTitle;
}

QCoro::Task<void> CategorisationRuleService::autoLearnRule(QString item, QString categoryTitle) {
    const QString trimmedItem = item.trimmed();
    const QString title = categoryTitle.trimmed();
    if (trimmedItem.isEmpty() || title.isEmpty()) co_return;
    const FFAppState& app = FFAppState::instance();
    bool allowed = app.dovraMemoryEnabled();
    if (!app.dovraMemoryDecided()) {
        if (consentOpen) co_return;
        consentOpen = true;
        ConfirmDialogOptions options;
        bool answer = false;
        try {
            answer = co_await showAppConfirmDialog(ChatStrings::learnRuleConfirm(), ChatStrings::learnRuleQuestion(), options);
        } catch (...) {
            // Without this reset, a failed dialog would leave the flag set and block every later
            // question.
            consentOpen = false;
            throw;
        }
        consentOpen = false;
        allowed = answer;
    }
    if (!allowed) co_return;
    CategorisationRuleRepository& rules = RepositoryRegistry::instance().categorisationRules();
    const QString user = signedInUserId();
    // Holding the joining words as well keeps similar items apart: "Tea" gives "tea should be ",
    // which matches "Tea should be Drinks" but not "Teapot should be Home".
    const QString prefix = trimmedItem.toLower() + kShouldBe;
    const QString text = ruleText(trimmedItem, title);
    const QList<CategorisationRuleRow> existing = co_await rules.queryOf(user);
    for (const CategorisationRuleRow& rule : existing) {
        if (rule.rules().value_or(QString()).toLower().startsWith(prefix)) {
            co_await rules.updateText(rule.id(), text);
            co_return;
        }
    }
    co_await rules.insert(user, text);
}
