/*
 * Loads the string tables from the Qt resources and resolves keys through a chain of fallbacks.
 * The constructor picks one table for the device and, if the store names a known language, a
 * second one that is asked first. Both are kept as bare pointers into a process-wide map filled on
 * first use. The static device lookup bypasses the store altogether.
 */
#include "widget_extension/common/widget_texts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store_snapshot.h"

namespace {

using Table = QHash<QString, QString>;

// Read once per process; never changed afterwards, so every thread may read them.
const QHash<QString, Table>& tables() {
    // The initialiser of a local static runs once even when threads meet here. The map is not
    // modified afterwards, which keeps the pointers from tableOf() valid.
    static const QHash<QString, Table> loaded = [] {
        QHash<QString, Table> all;
        for (const QString& code : WidgetTexts::languageCodes()) {
            QFile file(QStringLiteral(":/widget_strings/%1/widget_strings.json").arg(code));
            // A language whose file does not open gets no table, and its lookups fall through to
            // the next source.
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
            Table table;
            for (auto it = object.begin(); it != object.end(); ++it) table.insert(it.key(), it.value().toString());
            all.insert(code, table);
        }
        return all;
    }();
    return loaded;
}

const Table* tableOf(const QString& code) {
    const auto it = tables().constFind(code);
    return it == tables().cend() ? nullptr : &*it;
}

// Only a missing table or key brings the fallback; a key with an empty text returns that empty
// text.
QString lookUp(const Table* table, const QString& key, const QString& fallback) {
    if (!table) return fallback;
    const auto it = table->constFind(key);
    return it == table->cend() ? fallback : *it;
}

}  // namespace

const QStringList& WidgetTexts::languageCodes() {
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"),
                                   QStringLiteral("hi"), QStringLiteral("id"), QStringLiteral("ja"),
                                   QStringLiteral("ko"), QStringLiteral("vi"), QStringLiteral("zh_Hans"),
                                   QStringLiteral("zh_Hant")};
    return codes;
}

QString WidgetTexts::deviceLanguageCode(const QLocale& device) {
    if (device.language() == QLocale::Chinese) {
        // The script is tested before the territory, so a Traditional script wins even with a
        // territory that would mean Simplified.
        if (device.script() == QLocale::TraditionalHanScript) return QStringLiteral("zh_Hant");
        if (device.script() == QLocale::SimplifiedHanScript) return QStringLiteral("zh_Hans");
        const auto t = device.territory();
        const bool traditional = t == QLocale::Taiwan || t == QLocale::HongKong || t == QLocale::Macao;
        return traditional ? QStringLiteral("zh_Hant") : QStringLiteral("zh_Hans");
    }
    // The code carries no region: any Portuguese locale gives "pt", which is not in the list, and
    // so ends up as "en".
    const QString code = QLocale::languageToCode(device.language());
    return languageCodes().contains(code) ? code : QStringLiteral("en");
}

QString WidgetTexts::deviceText(const QString& key, const QLocale& device) {
    return lookUp(tableOf(deviceLanguageCode(device)), key, key);
}

WidgetTexts::WidgetTexts(const WidgetStoreSnapshot& store, const QLocale& device)
    : device_(tableOf(deviceLanguageCode(device))), chosen_(nullptr), chosenCode_(deviceLanguageCode(device)) {
    // Only a folder of exactly that name: any other value (a path, another language)
    // leaves the device language.
    const QString chosen = store.text(WidgetKeys::language).value_or(QString());
    if (languageCodes().contains(chosen)) {
        chosen_ = tableOf(chosen);
        chosenCode_ = chosen;
    }
}

QString WidgetTexts::localizedWidgetString(const QString& key) const {
    return lookUp(chosen_, key, lookUp(device_, key, key));
}

QString WidgetTexts::format(const QString& key, const QString& first) const {
    return localizedWidgetString(key).arg(first);
}

QString WidgetTexts::format(const QString& key, const QString& first, const QString& second) const {
    // Both markers are filled in one pass. Chained arg() calls would also replace a "%2" that
    // happens to stand inside the first value.
    return localizedWidgetString(key).arg(first, second);
}
