#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/category/categorisation_rules/consent_dialog_state.h"

// The assistant's memory of where the user files an item: "<item> should be
// <category>" rules that the parser follows, learned from the user's category
// corrections with consent.
//
// The lasting choice about learning (the app state's two consent flags) belongs to the
// user who made it: it is forgotten at sign-out, so the next user is asked afresh.
class CategorisationRuleService {
public:
    // A learned rule's item is cut to this many characters.
    static constexpr int kLearnedItemLimit = 100;

    // Learns (or corrects) the rule for the item when learning is on: the lasting
    // choice, else this correction's answer to the consent dialog (one dialog at a time
    // across the app; while one is open, nothing is learned). An item or title that is
    // empty once trimmed learns nothing. Backend errors reach the caller; a lasting
    // choice given in the dialog stays recorded.
    static QCoro::Task<void> autoLearnRule(QString item, QString categoryTitle);
    // The same, after an entry has been saved with that category: the entry stands
    // whatever becomes of its rule, so a failure to learn is logged under the tag and
    // goes no further.
    static QCoro::Task<void> learnAfterSave(QString item, QString categoryTitle, QString logTag);

    // "<item> should be <category title>"
    static QString ruleText(const QString& item, const QString& categoryTitle);

    // The lasting choice: learn without asking (true) or never learn and never ask.
    static void recordConsent(bool enabled);
    static void forgetConsent();

private:
    static QCoro::Task<std::optional<ConsentResult>> showConsentDialog();
    // Updates the user's first rule for the item (compared in lower case), else adds one.
    static QCoro::Task<void> saveRule(QString item, QString categoryTitle);
};
