/*
 * Feeds the shared category form with this sheet's type, messages and icon, and does the saving in
 * write(). The save runs in a fixed order: owner check, insert into the backend, then the entry in
 * the app's default list of the same type.
 */
#include "component/category/create_category/create_category_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "component/category/category_form/category_owner_check.h"
#include "kivo/internationalization/ff_localizations.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"

void CreateCategoryWidgetState::setCategoryType(const QString& type) {
    if (type == categoryType_) return;
    categoryType_ = type;
    emit formChanged();
}

QString CreateCategoryWidgetState::emptyTitleMessage() const {
    return FFLocalizations::of().getText(QStringLiteral("g2hgf57b"));  // "Category title must not be empty!"
}

QString CreateCategoryWidgetState::iconBeforePick() const { return categoryIconUrl(QStringLiteral("General%20Misc/tap.png")); }

QCoro::Task<bool> CreateCategoryWidgetState::write(QString title) {
    QPointer<CreateCategoryWidgetState> self(this);
    const qint64 walletId = FFAppState::instance().currentWallet().id();
    // A refusal ends the save before anything is written. The object is tested next because the
    // lines after it read members.
    if (!co_await confirmWalletOwner(walletId)) co_return false;
    if (!self) co_return false;
    const std::optional<QString> picked = selectedIcon();
    const QString type = categoryType_;
    QJsonObject row;
    row.insert(QStringLiteral("title"), title);
    row.insert(QStringLiteral("type"), type);
    row.insert(QStringLiteral("icon_image_url"), shownIconUrl());
    row.insert(QStringLiteral("wallet_id"), walletId);
    // If the insert throws, the exception leaves write() and the default list stays as it was.
    // From here on only locals are used (picked and type were copied above), so the sheet may be
    // destroyed during this await.
    co_await RepositoryRegistry::instance().category().insert(row);

    CategoryDataStruct entry;
    entry.title = title;
    if (picked && !picked->isEmpty()) entry.iconImageUrl = *picked;
    if (type == u"Expense") {
        entry.type = QStringLiteral("Expense");
        FFAppState::instance().addToDefaultCategoryExpense(entry);
    } else {
        entry.type = QStringLiteral("Income");
        FFAppState::instance().addToDefaultCategoryIncome(entry);
    }
    co_return true;
}
