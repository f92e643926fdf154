/*
 * Keeps the app's shared state in one object and mirrors the lasting part of it into the
 * preferences store. A setter assigns the member first and then hands it to persist(), which picks
 * the Persisted specialisation for the field's type; at start initializePersistedState() runs the
 * same specialisations the other way. Before that call no store is open, so changes live in memory
 * alone. The current wallet has its own load and write path because it must also honour two older
 * keys. Setters stay silent: listeners hear of changes through update(), which resetForUser() also
 * uses when it clears another user's data.
 */
#include "app_state.h"

#include <QDebug>
#include <QJSEngine>
#include <QJsonObject>
#include <limits>
#include <stdexcept>

#include "backend/schema/util/fallback_icon_url.h"
#include "kivo/nav/json_text.h"
#include "platform/preferences/preferences_store.h"

namespace {

// Whose data the user-owned fields hold; not a field itself, so not under "ff_".
const QString kUserIdKey = QStringLiteral("app_state_user_id");
const QString kCurrentWalletKey = QStringLiteral("ff_currentWallet");
const QString kLegacyWalletIdKey = QStringLiteral("ff_currentWalletId");
const QString kLegacyWalletNameKey = QStringLiteral("ff_currentWalletName");
// Must equal the key the field macro builds for currency ("ff_" plus the name), because
// loadCurrentWallet() reads that field's stored value directly.
const QString kCurrencyKey = QStringLiteral("ff_currency");

// A function-local static is built on first call, so the holder exists whenever instance() or
// install() needs it, whatever the order of static initialisation.
std::unique_ptr<FFAppState>& installed() {
    static std::unique_ptr<FFAppState> state;
    return state;
}

// A bad stored value must cost only its own field, never the whole load.
void safeInit(const std::function<void()>& step) {
    // Catches everything, not just std::exception, since the step may be a load or, from
    // persist(), a write. After a failed write the member already holds the new value, so the
    // running app goes on with it.
    try {
        step();
    } catch (...) {
    }
}

// A stored record: its serialised text decoded as a JSON object (no text at all, or
// the text null, reads as an empty object). Undecodable text gives none and a line.
template <class R>
std::optional<R> decodeRecord(const std::optional<QString>& text) {
    // One try covers parsing, the check of the JSON kind and the building of the record, so a
    // failure in any of them ends in the same log line and an empty result.
    try {
        QJsonObject map;
        if (text) {
            QString error;
            const std::optional<QJsonValue> decoded = decodeJsonText(*text, &error);
            if (!decoded) throw std::runtime_error(error.toStdString());
            if (decoded->isObject()) {
                // Three outcomes: an object is used as it is, null leaves the map empty, and
                // anything else, such as the text [1,2], is refused. An empty map still goes to
                // fromSerializableMap, so the result is a record and not none.
                map = decoded->toObject();
            } else if (!decoded->isNull()) {
                throw std::runtime_error("the stored text holds no JSON object");
            }
        }
        return R::fromSerializableMap(map);
    } catch (const std::exception& e) {
        qInfo().noquote() << QStringLiteral("Can't decode persisted data type. Error: %1.").arg(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// How each kind of field is read from and written to the preferences store. load
// gives none when the field keeps its default.
template <class T>
struct Persisted;

// Kinds the store holds as they are.
template <class T, auto Get, auto Set>
struct PlainPersisted {
    // Get and Set are pointers to members of the store, fixed at compile time, so one template
    // serves bool, qint64 and QString without a hand-written body for each.
    static std::optional<T> load(const PreferencesStore& p, const QString& key) { return (p.*Get)(key); }
    static void store(PreferencesStore& p, const QString& key, const T& v) { (p.*Set)(key, v); }
};
template <>
struct Persisted<bool> : PlainPersisted<bool, &PreferencesStore::getBool, &PreferencesStore::setBool> {};
template <>
struct Persisted<qint64> : PlainPersisted<qint64, &PreferencesStore::getInt, &PreferencesStore::setInt> {};
template <>
struct Persisted<QString> : PlainPersisted<QString, &PreferencesStore::getString, &PreferencesStore::setString> {};

// A stored integer outside int's range is no valid value of an int field.
template <>
struct Persisted<int> {
    static std::optional<int> load(const PreferencesStore& p, const QString& key) {
        const std::optional<qint64> v = p.getInt(key);
        // Checked before the cast, which would otherwise turn a large number into an unrelated
        // int. With a 32-bit int, 2147483648 is one above the maximum, so it gives none and the
        // field keeps its default.
        if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
        return int(*v);
    }
    static void store(PreferencesStore& p, const QString& key, int v) { p.setInt(key, v); }
};

// Whole milliseconds since the epoch, read back as local time.
template <>
struct Persisted<QDateTime> {
    static std::optional<QDateTime> load(const PreferencesStore& p, const QString& key) {
        const std::optional<qint64> ms = p.getInt(key);
        if (!ms) return std::nullopt;
        return QDateTime::fromMSecsSinceEpoch(*ms);
    }
    static void store(PreferencesStore& p, const QString& key, const QDateTime& v) {
        // An invalid date has no instant to keep; the next start uses the default.
        if (v.isValid()) {
            p.setInt(key, v.toMSecsSinceEpoch());
        } else {
            // Removing the key also drops an earlier valid date; leaving it would bring that old
            // date back at the next start.
            p.remove(key);
        }
    }
};

// An absent date removes the key, so the next start uses the default date.
template <>
struct Persisted<std::optional<QDateTime>> {
    // The outer optional says whether a value was stored, the inner one is the field's own value.
    // An absent date is never reported as stored, so a field cleared to no date comes back with
    // its default after a restart, not empty.
    static std::optional<std::optional<QDateTime>> load(const PreferencesStore& p, const QString& key) {
        if (auto v = Persisted<QDateTime>::load(p, key)) return std::optional<QDateTime>(*v);
        return std::nullopt;
    }
    static void store(PreferencesStore& p, const QString& key, const std::optional<QDateTime>& v) {
        // An absent date becomes an invalid QDateTime, which sends the call into the branch that
        // removes the key.
        Persisted<QDateTime>::store(p, key, v.value_or(QDateTime()));
    }
};

// The SchemaRecord constraint picks this version for record types, while bool, int, strings and
// dates have specialisations of their own.
template <SchemaRecord R>
struct Persisted<R> {
    static std::optional<R> load(const PreferencesStore& p, const QString& key) {
        // The key is tested first because decodeRecord turns missing text into a record built from
        // an empty object. Without this test a field that was never stored would lose its default
        // to such a record.
        if (!p.containsKey(key)) return std::nullopt;
        return decodeRecord<R>(p.getString(key));
    }
    static void store(PreferencesStore& p, const QString& key, const R& v) { p.setString(key, v.serialize()); }
};

// One serialised record per entry; an entry that cannot be read is dropped alone.
template <SchemaRecord R>
struct Persisted<QList<R>> {
    static std::optional<QList<R>> load(const PreferencesStore& p, const QString& key) {
        const std::optional<QStringList> texts = p.getStringList(key);
        // Only a missing list gives none. A stored empty list is a real value and replaces the
        // default, so a user who removed all categories doesn't get the default ones back.
        if (!texts) return std::nullopt;
        QList<R> records;
        for (const QString& text : *texts) {
            // Dropping an entry shifts the later ones forward. If no entry can be read, the result
            // is an empty list, not none, so the field ends up empty instead of at its default.
            if (std::optional<R> record = decodeRecord<R>(text)) records.append(std::move(*record));
        }
        return records;
    }
    static void store(PreferencesStore& p, const QString& key, const QList<R>& v) {
        QStringList texts;
        for (const R& record : v) texts << record.serialize();
        p.setStringList(key, texts);
    }
};

// Decimal ids; one entry that is no number leaves the whole list at its default,
// since a partial list of wallets would silently change the totals.
template <>
struct Persisted<QList<qint64>> {
    static std::optional<QList<qint64>> load(const PreferencesStore& p, const QString& key) {
        const std::optional<QStringList> texts = p.getStringList(key);
        if (!texts) return std::nullopt;
        QList<qint64> ids;
        for (const QString& text : *texts) {
            bool ok = false;
            const qint64 id = text.toLongLong(&ok, 10);
            // For the texts "12", "x", "7" the second conversion fails and the ids read so far are
            // discarded with it.
            if (!ok) return std::nullopt;
            ids.append(id);
        }
        return ids;
    }
    static void store(PreferencesStore& p, const QString& key, const QList<qint64>& v) {
        QStringList texts;
        for (qint64 id : v) texts << QString::number(id);
        p.setStringList(key, texts);
    }
};

// Builds one built-in category. With the flag set, title "Home" and id 2 give the combined text
// "Home(id:2)"; without it that text is empty.
CategoryDataStruct defaultCategory(const char* title, qint64 id, const char* type, const char* iconPath,
                                   bool withTitleAndId = true) {
    CategoryDataStruct category;
    category.title = QString::fromUtf8(title);
    category.id = id;
    category.type = QString::fromLatin1(type);
    category.iconImageUrl = categoryIconUrl(QString::fromUtf8(iconPath));
    category.titleAndId = withTitleAndId ? QStringLiteral("%1(id:%2)").arg(category.title()).arg(id) : QString();
    return category;
}

// Starts from a new record, so nothing but the three given values is carried into the result. The
// id and name setters depend on this to replace the wallet rather than edit it.
CurrentWalletStruct walletOf(qint64 id, const QString& name, const CurrencyDataStruct& currency) {
    CurrentWalletStruct wallet;
    wallet.id = id;
    wallet.name = name;
    wallet.currency = currency;
    return wallet;
}

}  // namespace

FFAppState& FFAppState::instance() {
    auto& state = installed();
    // Covers both the first use and the first use after install(nullptr), which leaves the holder
    // empty.
    if (!state) state = createFresh();
    return *state;
}

// Uses new directly because the constructor is private and std::make_unique could not reach it.
std::unique_ptr<FFAppState> FFAppState::createFresh() { return std::unique_ptr<FFAppState>(new FFAppState); }

// The move assignment destroys the state held before, so a reference or pointer obtained earlier
// from instance() must not be used after this call.
void FFAppState::install(std::unique_ptr<FFAppState> state) { installed() = std::move(state); }

FFAppState* FFAppState::create(QQmlEngine*, QJSEngine*) {
    FFAppState* state = &instance();
    // The unique_ptr in installed() owns the object. Without this mark the QML engine could delete
    // it as well, and the holder would be left with a dangling pointer.
    QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    return state;
}

// Expense ids run from 1 to 13 and income ids from 101 to 104, so an id is unique across both
// lists; a new entry has to keep that.
QList<CategoryDataStruct> FFAppState::defaultExpenseCategories() {
    return {
        defaultCategory("Food & Drinks", 1, "Expense", "Food%20&%20Drinks/burger.png"),
        defaultCategory("Home", 2, "Expense", "Home%20&%20Bills/home.png"),
        defaultCategory("Shopping", 3, "Expense", "Health%20&%20Personal%20Care/clothes.png"),
        defaultCategory("Transportation", 4, "Expense", "Transport%20&%20Travel/taxi.png"),
        defaultCategory("Travel", 5, "Expense", "Transport%20&%20Travel/airplane.png"),
        defaultCategory("Entertainment", 6, "Expense", "Fun%20&%20Leisure/game.png"),
        defaultCategory("Health", 7, "Expense", "Health%20&%20Personal%20Care/medicine.png"),
        defaultCategory("Grocery", 8, "Expense", "Food%20&%20Drinks/grocery.png"),
        defaultCategory("Pet", 9, "Expense", "Family%20&%20Education/pet.png"),
        defaultCategory("Education", 10, "Expense", "Family%20&%20Education/school.png"),
        defaultCategory("Electronics", 11, "Expense", "Electronics%20&%20Tech/phone.png"),
        defaultCategory("Beauty", 12, "Expense", "Health%20&%20Personal%20Care/cosmetics.png"),
        defaultCategory("Sports", 13, "Expense", "Health%20&%20Personal%20Care/sports.png"),
    };
}

QList<CategoryDataStruct> FFAppState::defaultIncomeCategories() {
    return {
        defaultCategory("Salary", 101, "Income", "Money%20&%20Work/salary.png"),
        defaultCategory("Investment", 102, "Income", "Money%20&%20Work/investment.png"),
        defaultCategory("Bonus", 103, "Income", "Money%20&%20Work/bonus.png"),
        defaultCategory("Business", 104, "Income", "Money%20&%20Work/suitcase.png", /*withTitleAndId=*/false),
    };
}

// Sets just the switches that start out on; whatever else the record holds keeps the value its own
// type gives it.
PreferenceStruct FFAppState::defaultPreference() {
    PreferenceStruct preference;
    preference.dovraResponse = true;
    preference.showBudget = true;
    preference.showStreak = true;
    return preference;
}

AmountFormatStruct FFAppState::defaultAmountFormat() {
    AmountFormatStruct format;
    format.shortForm = false;
    return format;
}

// Eight in the evening, local time, as this QDateTime constructor uses the system's time zone.
QDateTime FFAppState::defaultReminderTime() { return QDateTime(QDate(2030, 1, 1), QTime(20, 0)); }

// Id 0 stands for no wallet throughout: writeCurrentWallet() and both legacy-key writes test for
// it.
CurrentWalletStruct FFAppState::defaultCurrentWallet() {
    return walletOf(0, QString(), CurrentWalletStruct::defaultCurrency());
}

template <class T>
void FFAppState::persist(const QString& key, const T& value) {
    // Before the store is open there is nowhere to write; the value stays in memory.
    if (!prefs_) return;
    // The type of the value selects how it is stored, so a new kind of persisted field needs a
    // Persisted specialisation before this compiles.
    safeInit([&] { Persisted<T>::store(*prefs_, key, value); });
}

void FFAppState::forget(const QString& key) {
    if (prefs_) prefs_->remove(key);
}

// ---- persisted and transient fields -------------------------------------------------

#define FF_DEFINE_PERSISTED(Type, name, Name, Default, Exposure)                                     \
    void FFAppState::set##Name(const Type& value) {                                                   \
        name##_ = value;                                                                              \
        persist(QStringLiteral("ff_" #name), name##_);                                                \
    }                                                                                                 \
    void FFAppState::reset##Name() {                                                                  \
        name##_ = Default;                                                                            \
        forget(QStringLiteral("ff_" #name));                                                          \
    }
// For colorTheme this yields setColorTheme and resetColorTheme. Setting 1 assigns the member and
// writes 1 under "ff_colorTheme"; resetting puts back 2 and removes the key instead of storing 2,
// so the next load finds nothing and keeps the default. The key comes from the field's name, so
// renaming a field cuts it off from values already stored.
FF_APP_STATE_PERSISTED_FIELDS(FF_DEFINE_PERSISTED)
#undef FF_DEFINE_PERSISTED

#define FF_DEFINE_TRANSIENT(Type, name, Name, Default, Exposure)          \
    void FFAppState::set##Name(const Type& value) { name##_ = value; }     \
    void FFAppState::reset##Name() { name##_ = Default; }
FF_APP_STATE_TRANSIENT_FIELDS(FF_DEFINE_TRANSIENT)
#undef FF_DEFINE_TRANSIENT

// Each updater and mutator goes through the field's setter, so persisted fields are
// written whole after every change.
#define FF_DEFINE_RECORD_UPDATER(Type, name, Name)                                      \
    void FFAppState::update##Name##Struct(const std::function<void(Type&)>& change) {   \
        Type value = name##_;                                                           \
        change(value);                                                                  \
        set##Name(value);                                                               \
    }
FF_APP_STATE_RECORD_FIELDS(FF_DEFINE_RECORD_UPDATER)
#undef FF_DEFINE_RECORD_UPDATER

#define FF_DEFINE_LIST_MUTATORS(Item, name, Name)                                                   \
    void FFAppState::addTo##Name(const Item& item) {                                                \
        auto list = name##_;                                                                        \
        list.append(item);                                                                          \
        set##Name(list);                                                                            \
    }                                                                                               \
    void FFAppState::removeFrom##Name(const Item& item) {                                           \
        auto list = name##_;                                                                        \
        list.removeOne(item);                                                                       \
        set##Name(list);                                                                            \
    }                                                                                               \
    void FFAppState::removeAtIndexFrom##Name(qsizetype index) {                                     \
        if (index < 0 || index >= name##_.size()) return;                                           \
        auto list = name##_;                                                                        \
        list.removeAt(index);                                                                       \
        set##Name(list);                                                                            \
    }                                                                                               \
    void FFAppState::update##Name##AtIndex(qsizetype index, const std::function<Item(Item)>& change) { \
        if (index < 0 || index >= name##_.size()) return;                                           \
        auto list = name##_;                                                                        \
        list[index] = change(list[index]);                                                          \
        set##Name(list);                                                                            \
    }                                                                                               \
    void FFAppState::insertAtIndexIn##Name(qsizetype index, const Item& item) {                     \
        if (index < 0 || index > name##_.size()) return;                                            \
        auto list = name##_;                                                                        \
        list.insert(index, item);                                                                   \
        set##Name(list);                                                                            \
    }
FF_APP_STATE_LIST_FIELDS(FF_DEFINE_LIST_MUTATORS)
#undef FF_DEFINE_LIST_MUTATORS

// ---- the current wallet -------------------------------------------------------------

// No wallet is never stored as wallet 0: the record goes, and so do the older keys, so
// a restart starts without one.
void FFAppState::writeCurrentWallet() {
    if (currentWallet_.id() != 0) {
        persist(kCurrentWalletKey, currentWallet_);
        return;
    }
    // All three must go together: with the record gone, loadCurrentWallet() falls back to the
    // older keys and would bring the wallet back from them.
    forget(kCurrentWalletKey);
    forget(kLegacyWalletIdKey);
    forget(kLegacyWalletNameKey);
}

void FFAppState::setCurrentWallet(const CurrentWalletStruct& wallet) {
    currentWallet_ = wallet;
    writeCurrentWallet();
}

void FFAppState::updateCurrentWalletStruct(const std::function<void(CurrentWalletStruct&)>& change) {
    // Works on the member itself, where the generated updaters change a copy and pass it to a
    // setter. A change that sets the id to 0 takes the no-wallet path in the write that follows.
    change(currentWallet_);
    writeCurrentWallet();
}

void FFAppState::setCurrentWalletId(qint64 id) {
    // The new wallet is built completely from the old name and currency before the assignment
    // replaces the record they come from.
    currentWallet_ = walletOf(id, currentWallet_.name(), currentWallet_.currency());
    writeCurrentWallet();
    // Comes after writeCurrentWallet(), and not for id 0, because that call has just removed this
    // key and writing 0 would put it back.
    if (id != 0) persist(kLegacyWalletIdKey, id);
}

void FFAppState::setCurrentWalletName(const QString& name) {
    currentWallet_ = walletOf(currentWallet_.id(), name, currentWallet_.currency());
    writeCurrentWallet();
    // With no wallet chosen the name stays in memory. Setting "Cash" and then id 7 still works:
    // setCurrentWalletId(7) carries the name over and stores both in the record.
    if (currentWallet_.id() != 0) persist(kLegacyWalletNameKey, name);
}

// Before the wallet record existed only its id and name were kept; a store from then
// is carried over once, and the old keys stay for older readers.
void FFAppState::loadCurrentWallet() {
    // Once the record's key exists it alone decides. If its text cannot be decoded, the wallet
    // keeps its present value and the older keys are not consulted.
    if (prefs_->containsKey(kCurrentWalletKey)) {
        if (auto wallet = Persisted<CurrentWalletStruct>::load(*prefs_, kCurrentWalletKey)) currentWallet_ = *wallet;
        return;
    }
    // A missing id reads as 0, so a new store goes through the same steps and ends up with no
    // wallet and nothing written.
    const qint64 id = prefs_->getInt(kLegacyWalletIdKey).value_or(0);
    const QString name = prefs_->getString(kLegacyWalletNameKey).value_or(QString());
    CurrencyDataStruct currency = CurrentWalletStruct::defaultCurrency();
    if (prefs_->containsKey(kCurrencyKey)) {
        // The older keys held no currency, so the app's stored currency stands in; if that is
        // absent or unreadable, the wallet's default currency is used.
        currency = Persisted<CurrencyDataStruct>::load(*prefs_, kCurrencyKey).value_or(currency);
    }
    currentWallet_ = walletOf(id, name, currency);
    // Only a wallet is carried over: a name without an id stays in memory, unstored.
    if (id != 0) writeCurrentWallet();
}

// ---- the selected wallets ----------------------------------------------------------

void FFAppState::setSelectedWallets(const QList<qint64>& ids, const QStringList& names) {
    // The generated mutators of the two lists, such as addToCurrentWalletIdList, change one list
    // alone and would break the pairing by position. The lengths are not checked here, so the
    // caller has to pass lists that match.
    setCurrentWalletIdList(ids);
    setCurrentWalletNameList(names);
}

void FFAppState::addSelectedWallet(qint64 id, const QString& name) {
    // Names are memory only: after a restart the ids come back without them, so the
    // new name lines up with its id rather than with the names left.
    QStringList names = currentWalletNameList_;
    while (names.size() < currentWalletIdList_.size()) names.append(QString());
    // After a restart with ids 4 and 9 there are no names. Adding 12 as "Trip" first pads two
    // empty names, so "Trip" lands at index 2, where the id 12 is appended. An id already selected
    // is added a second time.
    names.append(name);
    QList<qint64> ids = currentWalletIdList_;
    ids.append(id);
    setSelectedWallets(ids, names);
}

void FFAppState::removeSelectedWallet(qint64 id) {
    // Finds the first match, so of a duplicated id one entry goes per call. An id that isn't
    // selected changes nothing and writes nothing.
    const qsizetype at = currentWalletIdList_.indexOf(id);
    if (at < 0) return;
    QList<qint64> ids = currentWalletIdList_;
    QStringList names = currentWalletNameList_;
    ids.removeAt(at);
    // The name list can be shorter than the id list after a restart, and removeAt needs an index
    // inside the list.
    if (at < names.size()) names.removeAt(at);
    setSelectedWallets(ids, names);
}

// With ids 4, 9, 12 named A, B, C and 12 and 4 available, the result is ids 4, 12 with names A, C,
// and true. The order follows the selection, not the argument.
bool FFAppState::keepSelectedWallets(const QList<qint64>& availableIds) {
    QList<qint64> ids;
    QStringList names;
    for (qsizetype i = 0; i < currentWalletIdList_.size(); ++i) {
        if (!availableIds.contains(currentWalletIdList_[i])) continue;
        ids.append(currentWalletIdList_[i]);
        // Missing names are at the end of the list, so skipping them here still leaves each kept
        // name at the index of its id.
        if (i < currentWalletNameList_.size()) names.append(currentWalletNameList_[i]);
    }
    // The loop can only leave ids out, so an equal size means the selection is unchanged and the
    // write to the store can be skipped.
    if (ids.size() == currentWalletIdList_.size()) return false;
    setSelectedWallets(ids, names);
    return true;
}

// ---- loading, notifying, change of user ---------------------------------------------

QCoro::Task<void> FFAppState::initializePersistedState() {
    // Set before anything is loaded, since the loads read through it and later setters write
    // through it. A value set earlier was never stored: a stored one now replaces it, otherwise it
    // stays in memory.
    prefs_ = &PreferencesStore::instance();
#define FF_LOAD_PERSISTED(Type, name, Name, Default, Exposure)                                        \
    safeInit([&] {                                                                                    \
        if (auto stored = Persisted<Type>::load(*prefs_, QStringLiteral("ff_" #name))) name##_ = *stored; \
    });
    // Assigns the members directly instead of calling setters, so loading doesn't write the values
    // back. Every field has its own safeInit, so one that throws doesn't stop those after it. No
    // signal is sent; views that already read the defaults need an update() afterwards.
    FF_APP_STATE_PERSISTED_FIELDS(FF_LOAD_PERSISTED)
#undef FF_LOAD_PERSISTED
    safeInit([&] { loadCurrentWallet(); });
    // Makes the function a coroutine. Nothing in the body awaits, so it runs to its end without
    // suspending.
    co_return;
}

void FFAppState::update(const std::function<void()>& change) {
    // Calling an empty std::function throws, hence the test. Since all QML properties share the
    // one changed signal, a single emit after the change refreshes them together.
    if (change) change();
    emit changed();
}

// The list is kept by hand, so a new field that belongs to one user has to be added here. Fields
// left out, such as colorTheme and appLockEnabled, survive a change of user. Nothing is notified
// here; the caller wraps this in update().
void FFAppState::clearUserFields() {
    currentWallet_ = defaultCurrentWallet();
    forget(kCurrentWalletKey);
    forget(kLegacyWalletIdKey);
    forget(kLegacyWalletNameKey);
    resetCurrentWalletIdList();
    resetMultipleWalletMode();
    resetCurrency();
    resetDefaultCategoryExpense();
    resetDefaultCategoryIncome();
    resetPreference();
    resetDovraMoodId();
    resetDovraPersonality();
    resetDovraResponseTone();
    resetDovraMemoryDecided();  // consent to learn from one user's entries is not the next one's
    resetDovraMemoryEnabled();
    resetUsedImageTransaction();

    // From here on the fields are memory only, so these resets don't touch the store.
    resetCategoryListExpense();
    resetExpenseLoopIndex();
    resetExpenseLoopCount();
    resetCategoryListIncome();
    resetIncomeLoopIndex();
    resetIncomeLoopCount();
    resetSelectedCategoryExpense();
    resetSelectedCategoryIncome();
    resetCurrentWalletNameList();
    resetAvailableWalletIdList();
    resetWalletLoopIndex();
    resetTempSelectedCurrency();
    resetImportMissingCategories();
    resetImportSkippedRows();
    resetImportStatus();
    resetSavingsPeriodStart();
    resetBudgetPeriodStart();
    resetBudgetPeriodEnd();
    resetAmountText();
}

void FFAppState::resetForUser(const QString& userId) {
    // With the store open its mark decides, so the check also holds across restarts; userId_
    // serves before that. If neither has a mark, the comparison below is false even for an empty
    // id, and the mark gets written.
    const std::optional<QString> holder = prefs_ ? prefs_->getString(kUserIdKey) : userId_;
    if (holder == userId) return;
    // Only another user's data is cleared. With nobody on record the fields hold
    // either data older than this mark (most likely the same user's resumed session)
    // or what was chosen while signed out (onboarding before sign-up): both are kept.
    const bool otherUsersData = holder && !holder->isEmpty();
    userId_ = userId;
    if (prefs_) prefs_->setString(kUserIdKey, userId);
    // Going from user "a" to "b", or from "a" to signed out, clears and notifies. Going from
    // signed out to "b" just records the mark: nothing is cleared and no signal is sent.
    if (otherUsersData) update([this] { clearUserFields(); });
}
