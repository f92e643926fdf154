/*
 * Checks the sentence and the button label of the bulk delete confirmation in several languages.
 * Both come from static functions that take the localizations as an argument, so no widget is
 * opened.
 */
#include <gtest/gtest.h>

#include "component/transactions/confirm_delete_transactions_bulk/confirm_delete_transactions_bulk_widget.h"

TEST(ListBulkConfirm, DescriptionNamesTheCountWithEachLanguagesPlural) {
    // The counts are picked where the wording changes. English uses the singular for 0 as well as
    // 1, Japanese has one form for every count, and in Hindi the verb changes while the noun stays
    // the same.
    struct Case {
        const char* language;
        int count;
        QString text;
    } cases[] = {
        {"en", 0, "This will permanently delete 0 transaction. This action cannot be undone."},
        {"en", 1, "This will permanently delete 1 transaction. This action cannot be undone."},
        {"en", 2, "This will permanently delete 2 transactions. This action cannot be undone."},
        {"es", 2, "Esto eliminará permanentemente 2 transacciones. Esta acción no se puede deshacer."},
        {"es", 1, "Esto eliminará permanentemente 1 transacción. Esta acción no se puede deshacer."},
        {"fr", 3, "Cela supprimera définitivement 3 transactions. Cette action est irréversible."},
        {"ja", 3, "3件の取引が完全に削除されます。この操作は元に戻せません。"},
        {"hi", 1, "इससे 1 लेनदेन स्थायी रूप से हट जाएगा। यह कार्रवाई पूर्ववत नहीं की जा सकती।"},
        {"hi", 2, "इससे 2 लेनदेन स्थायी रूप से हट जाएँगे। यह कार्रवाई पूर्ववत नहीं की जा सकती।"},
    };
    // Each case makes its own localizations, so the result does not depend on the app's current
    // language.
    for (const Case& c : cases) {
        const FFLocalizations l(FFLocalizations::createLocale(c.language));
        EXPECT_EQ(ConfirmDeleteTransactionsBulkWidget::_buildDescription(c.count, l), c.text) << c.language << c.count;
    }
    EXPECT_EQ(ConfirmDeleteTransactionsBulkWidget::confirmLabel(FFLocalizations(FFLocalizations::createLocale("en"))),
              "Confirm");
    // The French label is not a translation of "Confirm": it names the deletion itself.
    EXPECT_EQ(ConfirmDeleteTransactionsBulkWidget::confirmLabel(FFLocalizations(FFLocalizations::createLocale("fr"))),
              "Supprimer");
}
