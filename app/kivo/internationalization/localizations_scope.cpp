/*
 * Holds the app's current language in one object that C++ and QML share. A change replaces the
 * FFLocalizations value first and signals afterwards, so views that react to the signal already
 * read the new texts.
 */
#include "kivo/internationalization/localizations_scope.h"

#include <QJSEngine>
#include <QQmlEngine>

#include "kivo/util/async.h"

LocalizationsScope& LocalizationsScope::instance() {
    static LocalizationsScope* scope = new LocalizationsScope();  // lives for the process
    return *scope;
}

LocalizationsScope* LocalizationsScope::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would take ownership of the object and delete it along with
    // itself.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void LocalizationsScope::setLocale(const AppLocale& locale) {
    // Setting the same locale again sends no signal, so bound views are not evaluated anew.
    if (locale == localizations_.locale()) return;
    localizations_ = FFLocalizations(locale);
    emit languageCodeChanged();
}

void LocalizationsScope::setAppLanguage(const QString& languageCode) {
    setLocale(FFLocalizations::createLocale(languageCode));
    // The language has already switched here, and a failed write does not switch it back.
    startTask(FFLocalizations::storeLocale(languageCode), QStringLiteral("[locale]"));
}

QString LocalizationsScope::getVariableText(const QVariantMap& texts) const {
    const auto text = [&texts](const char* name) -> std::optional<QString> {
        const auto found = texts.constFind(QLatin1String(name));
        if (found == texts.constEnd() || found->isNull()) return std::nullopt;
        return found->toString();
    };
    return localizations_.getVariableText(VariableTexts{
        .enText = text("enText"), .esText = text("esText"), .frText = text("frText"),
        .hiText = text("hiText"), .idText = text("idText"), .jaText = text("jaText"),
        .koText = text("koText"), .viText = text("viText"), .zhHansText = text("zhHansText"),
        .zhHantText = text("zhHantText")});
}
