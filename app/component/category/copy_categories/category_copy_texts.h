#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The copy sheets' texts written in code, for QML, in a named language so that
// bindings follow a change of language.
class CategoryCopyTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString title(const QString& languageCode) const;
    Q_INVOKABLE QString chooseSource(const QString& languageCode) const;
    Q_INVOKABLE QString pickWhatToAdd(const QString& walletName, const QString& languageCode) const;
    Q_INVOKABLE QString selectAll(const QString& languageCode) const;
    Q_INVOKABLE QString clear(const QString& languageCode) const;
    Q_INVOKABLE QString added(const QString& languageCode) const;
    Q_INVOKABLE QString noOtherWallet(const QString& languageCode) const;
    Q_INVOKABLE QString loadFailed(const QString& languageCode) const;
    Q_INVOKABLE QString notOwner(const QString& languageCode) const;
    // The target is none of the user's open wallets: "Select a wallet first."
    Q_INVOKABLE QString noTarget(const QString& languageCode) const;
    Q_INVOKABLE QString planEmpty(const QString& languageCode) const;
    Q_INVOKABLE QString nothingToAdd(const QString& languageCode) const;
    // The copy button: "Copying…" while copying, else by the number selected.
    Q_INVOKABLE QString copyButton(bool copying, int selected, const QString& languageCode) const;
    Q_INVOKABLE QString walletCategoryCount(int count, const QString& languageCode) const;
    // The note under a plan line with missing subcategories ("" without any).
    Q_INVOKABLE QString lineNote(bool hasTarget, int missing, const QString& languageCode) const;
    // "Wallet" for a wallet without a name, else the name.
    Q_INVOKABLE QString walletName(const QString& name, const QString& languageCode) const;
};
