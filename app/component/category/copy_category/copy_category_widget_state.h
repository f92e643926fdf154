#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "component/category/copy_category/copy_category_model.h"

// The sheet of wallet creation that fills the category suggestions from one of the
// user's wallets: it lists the active wallets (the first chosen), and "Copy" appends
// the chosen wallet's categories, oldest first, to the app's suggestion lists. It
// writes nothing to the backend. An Uncategorised category is never taken, nor a
// title the list already holds (in any letter case or spacing), so copying the same
// wallet again adds nothing.
class CopyCategoryWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {id, name, credit, currencyLine} per wallet, by the user's order.
    Q_PROPERTY(QVariantList walletRows READ walletRows NOTIFY walletsChanged)
    Q_PROPERTY(qint64 selectedWalletId READ selectedWalletId NOTIFY selectionChanged)
    // The wallets came and there are none: the sheet says so in place of a list, and its
    // button only closes it.
    Q_PROPERTY(bool noWallets READ noWallets NOTIFY walletsChanged)
    Q_PROPERTY(QString noWalletsText READ noWalletsText NOTIFY walletsChanged)
    Q_PROPERTY(QString closeText READ closeText NOTIFY walletsChanged)
public:
    explicit CopyCategoryWidgetState(QObject* parent = nullptr);

    QVariantList walletRows() const;
    qint64 selectedWalletId() const { return _model->selectedWalletId.value_or(0); }
    bool noWallets() const { return _model->walletRows && _model->walletRows->isEmpty(); }
    QString noWalletsText() const;
    QString closeText() const;

    // The sheet's opening: the wallets; the first becomes the choice.
    Q_INVOKABLE void start();
    QCoro::Task<void> load();
    Q_INVOKABLE void selectWallet(qint64 walletId);
    Q_INVOKABLE QCoro::QmlTask copyTask();
    QCoro::Task<void> copy();

    // The suggestions of `existing` (one type) with the rows' categories appended that
    // it lacks; `type` is the entries' type. The order of the rows is kept.
    static QList<CategoryDataStruct> withCopiedCategories(QList<CategoryDataStruct> existing,
                                                          const QList<CategoryRow>& rows, const QString& type,
                                                          const QString& languageCode);

signals:
    void walletsChanged();
    void selectionChanged();
    // The opener closes the sheet.
    void closeRequested();

private:
    PageModel<CopyCategoryModel> _model;
};
