#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "services/currency/currency_entry.h"

// The searchable currency list of the currency selection sheet: every currency users
// pick from, filtered by name, code or symbol, the current choice highlighted (under
// its canonical code, so a wallet kept as VEF shows VES) and scrolled into view once.
class CurrencySelectionWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedCode READ selectedCode WRITE setSelectedCode NOTIFY selectedCodeChanged)
    // Each row: code, name, symbol, highlighted, flagEmoji (or "") and flagPicture (or "").
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(qreal rowExtent READ rowExtent CONSTANT)
    // Where the list starts: the selected row second from the top.
    Q_PROPERTY(qreal initialScrollOffset READ initialScrollOffset NOTIFY selectedCodeChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    explicit CurrencySelectionWidgetState(QObject* parent = nullptr);

    QString selectedCode() const { return selectedCode_; }
    void setSelectedCode(const QString& code);
    QVariantList rows() const;
    qreal rowExtent() const { return _rowExtent; }
    qreal initialScrollOffset() const;
    QVariantMap texts() const;
    const CurrencyList& filtered() const { return _filtered; }

    // The height of a row and the gap below it at a text scale (1 = the default size).
    static qreal rowExtentFor(qreal textScale);
    // The emoji flag of a region code: its first two letters as regional indicators.
    static QString emojiFlag(const QString& flag);

    Q_INVOKABLE void _filter(const QString& text);
    // The entry of a row, as the sheet's callback receives it.
    Q_INVOKABLE QVariantMap entryAt(int index) const;

signals:
    void selectedCodeChanged();
    void rowsChanged();
    void textsChanged();

private:
    CurrencyList _allCurrencies;
    CurrencyList _filtered;
    QString selectedCode_;
    // Fixed when the sheet opens: the app has no text-size setting of its own yet.
    qreal _rowExtent = rowExtentFor(1.0);
};
