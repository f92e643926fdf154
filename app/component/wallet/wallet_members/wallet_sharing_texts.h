#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The shared-wallet texts written in code, for QML, in a named language so that
// bindings follow a change of language.
class WalletSharingTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString createInviteHint(const QString& languageCode) const;
    // "Owner" for the role "Owner", "Member" for any other.
    Q_INVOKABLE QString roleLabel(bool ownerRole, const QString& languageCode) const;
    // The member's name, or the fallback word when it is empty.
    Q_INVOKABLE QString memberName(const QString& name, const QString& languageCode) const;
    // The share dialog's copy button once it has copied.
    Q_INVOKABLE QString copied(const QString& languageCode) const;
};
