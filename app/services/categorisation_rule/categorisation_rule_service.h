#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The assistant's memory of where the user files an item: "<item> should be <category>"
// rules that the parser follows, learned from the user's own choices with consent.
class CategorisationRuleService {
public:
    // Learns (or corrects) the rule for the item, when the user allows learning: the
    // stored decision, else an answer to the consent dialog (one at a time; while one is
    // open, nothing is learned). An empty item or title learns nothing. Backend errors
    // propagate.
    static QCoro::Task<void> autoLearnRule(QString item, QString categoryTitle);

    static QString ruleText(const QString& item, const QString& categoryTitle);
};
