/*
 * Supplies the shared transactions page with one subcategory, decoded from the route's text.
 * Setting the text replaces the record and calls parameterChanged(); the header, the ids to query
 * and the category type are then read from that record, each with a fallback when it is absent.
 */
#include "app_pages/category/subcategory_transaction/subcategory_transaction_widget_state.h"

#include "backend/schema/util/fallback_icon_url.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

void SubcategoryTransactionWidgetState::setSubcategoryText(const QString& text) {
    if (text == text_) return;
    // Kept even when it cannot be decoded, so the property returns what was given and the same
    // text is not parsed twice.
    text_ = text;
    try {
        subcategory_ = text.isEmpty() ? std::nullopt : ParamCodec<SubcategoryDataStruct>::read(text);
    } catch (const std::exception&) {
        subcategory_.reset();  // unreadable: the page says so and goes back
    }
    parameterChanged();
}

// An id of 0 counts as unset. With an idList of 3 and 8 both are returned, and the single id is
// not consulted.
QList<qint64> SubcategoryTransactionWidgetState::subcategoryIds() const {
    if (!subcategory_) return {};
    if (!subcategory_->idList().isEmpty()) return subcategory_->idList();
    if (subcategory_->id() != 0) return {subcategory_->id()};
    return {};
}

QString SubcategoryTransactionWidgetState::headerTitle() const {
    const QString title = subcategory_ ? subcategory_->title() : QString();
    return title.isEmpty() ? QStringLiteral("title") : title;
}

QString SubcategoryTransactionWidgetState::headerIconUrl() const {
    if (!subcategory_ || !subcategory_->parentCategory.isSet()) return fallbackIconUrl();
    const QString icon = subcategory_->parentCategory().iconImageUrl();
    return icon.isEmpty() ? fallbackIconUrl() : icon;
}

QCoro::Task<QList<InputViewRow>> SubcategoryTransactionWidgetState::queryRows(QDateTime start, QDateTime end) {
    co_return co_await RepositoryRegistry::instance().input().queryInputViewBySubcategories(start, end, subcategoryIds());
}

std::optional<QString> SubcategoryTransactionWidgetState::categoryType() const {
    if (!subcategory_ || !subcategory_->parentCategory.isSet()) return std::nullopt;
    const QString type = subcategory_->parentCategory().type();
    // An empty type is reported as unknown, so callers need to test only the optional.
    return type.isEmpty() ? std::nullopt : std::optional(type);
}
