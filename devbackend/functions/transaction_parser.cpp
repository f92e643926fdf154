/*
 * Reads a chat message by rules and answers with an intent, a message and the transactions found.
 * reply first tests for deleting, creating, moving money and asking, in that order, and the first
 * that fits ends the call. What is left is split into segments with one amount each; findAmount
 * takes the amount out, chooseCategory files the remaining words and itemOf makes the title. The
 * user's language decides the separators, the decimal comma and the wording. Nothing is stored
 * here: earlier transactions are known just through the ids in the chat history.
 */
#include "functions/transaction_parser.h"

#include "functions/reply_language.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <QRegularExpression>
#include <QSet>


namespace {

// Keys are lower case, because currencyCode lowers the token before it looks here.
const QHash<QString, QString>& currencySymbols() {
    static const QHash<QString, QString> symbols{{"$", "USD"}, {"€", "EUR"}, {"£", "GBP"}, {"¥", "JPY"},
                                                 {"₹", "INR"}, {"₫", "VND"}, {"฿", "THB"}, {"₱", "PHP"},
                                                 {"rm", "MYR"}, {"rp", "IDR"}, {"s$", "SGD"}, {"₩", "KRW"},
                                                 {"dollars", "USD"}, {"dollar", "USD"}, {"euros", "EUR"},
                                                 {"euro", "EUR"}, {"pounds", "GBP"}, {"yen", "JPY"}};
    return symbols;
}

// Words that point at a kind of spending or income, and what category titles they fit.
struct KeywordGroup {
    // The words are looked for in the item, the hints as parts of a lower-case category title:
    // "grocer" fits "Groceries" and "utilit" fits "Utilities".
    QStringList words;
    QStringList titleHints;
};

// The order counts: chooseCategory takes the first group that has both a word in the text and a
// category to go to. With "taxi to dinner" the food group is tried before transport.
const std::vector<KeywordGroup>& keywordGroups() {
    static const std::vector<KeywordGroup> groups{
        // The first entry's example ("dinner 20") in the app's ten languages, and the food
        // category's title in them, so the example finds the category the user just picked.
        {{"coffee", "latte", "tea", "lunch", "dinner", "breakfast", "brunch", "cake", "snack", "pizza", "burger",
          "restaurant", "meal", "food", "groceries", "grocery", "sushi", "drinks", "beer", "bakery", "cena", "dîner",
          "diner", "रात का खाना", "makan malam", "夕食", "저녁", "bữa tối", "晚餐"},
         {"food", "dining", "eat", "meal", "restaurant", "grocer", "drink", "coffee", "cafe", "comida", "nourriture",
          "खाद्य", "makanan", "食べ物", "음식", "thức ăn", "食品"}},
        {{"taxi", "uber", "grab", "bus", "train", "metro", "fuel", "petrol", "gas", "parking", "toll", "flight",
          "ticket", "ride"},
         {"transport", "travel", "car", "commute", "taxi", "fuel"}},
        {{"shoes", "clothes", "shirt", "dress", "jacket", "bag", "amazon", "shopping", "gadget"},
         {"shopping", "clothes", "fashion"}},
        {{"rent", "electricity", "water", "internet", "phone", "bill", "bills", "utilities", "subscription"},
         {"bill", "utilit", "rent", "housing", "home"}},
        {{"movie", "cinema", "netflix", "concert", "game", "games", "spotify"}, {"entertain", "fun", "leisure"}},
        {{"doctor", "medicine", "pharmacy", "gym", "dentist", "hospital"}, {"health", "medical", "fitness"}},
        {{"salary", "paycheck", "wage", "wages", "payroll"}, {"salary", "wage", "income", "job"}},
        {{"bonus"}, {"bonus", "salary"}},
        {{"gift", "present"}, {"gift"}},
        {{"freelance", "client", "invoice"}, {"freelance", "business", "side"}},
    };
    return groups;
}

const QSet<QString>& incomeWords() {
    static const QSet<QString> words{"salary", "income", "earned", "earn", "received", "receive", "paycheck", "bonus",
                                     "refund", "sold", "wage", "wages", "dividend", "interest", "freelance", "got paid"};
    return words;
}

// These are left out of the item's name. The words of relative dates are among them, so
// "yesterday" does not end up in a title.
const QSet<QString>& fillerWords() {
    static const QSet<QString> words{"i", "spent", "spend", "paid", "pay", "for", "on", "a", "an", "the", "bought",
                                     "buy", "got", "my", "today", "yesterday", "at", "of", "was", "it", "received",
                                     "earned", "from", "in", "ago", "days", "day", "last", "this"};
    return words;
}

// Letters, digits and apostrophes make a word, so "mcdonald's" stays whole while "coffee-shop"
// gives two words.
QStringList words(const QString& text) {
    static const QRegularExpression nonWord(QStringLiteral("[^\\p{L}\\p{N}']+"));
    return text.toLower().split(nonWord, Qt::SkipEmptyParts);
}

// A number with optional currency before or after: "$4.50", "12 eur", "1,200", "15k".
const QRegularExpression& amountPattern() {
    // The number begins and ends with a digit, so the full stop in "lunch 12." stays outside. The
    // k must touch the number and end the word: "15k" has it, "3kg" does not. Any three letters
    // may stand in the currency places; currencyCode decides later whether they are one.
    static const QRegularExpression re(QStringLiteral(
        "(?<pre>[$€£¥₹₫฿₱₩]|s\\$|\\b(?:rm|rp|[A-Za-z]{3})\\b)?\\s?(?<num>\\d[\\d.,]*\\d|\\d)(?<k>k\\b)?\\s?"
        "(?<post>[$€£¥₹₫฿₱₩]|\\b(?:dollars?|euros?|pounds|yen|[A-Za-z]{3})\\b)?"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Gives an upper-case code, or an empty string for a word that is neither a known symbol nor a
// code in the rates. "tea" before a number is thus no currency.
QString currencyCode(const QString& token, const QHash<QString, double>& rates) {
    const QString t = token.trimmed().toLower();
    if (t.isEmpty()) return {};
    if (currencySymbols().contains(t)) return currencySymbols().value(t);
    if (rates.contains(t.toUpper())) return t.toUpper();
    return {};
}

// The null date means that the text names no day; callers test it with isValid. A written date
// wins over words, and an impossible one falls through to them.
QDate dateIn(const QString& text, const QDate& today) {
    const QString t = text.toLower();
    static const QRegularExpression iso(QStringLiteral("\\b(\\d{4}-\\d{2}-\\d{2})\\b"));
    if (const auto m = iso.match(t); m.hasMatch()) {
        const QDate d = QDate::fromString(m.captured(1), Qt::ISODate);
        if (d.isValid()) return d;
    }
    // Tested before "yesterday", which this phrase contains.
    if (t.contains("day before yesterday")) return today.addDays(-2);
    if (t.contains("yesterday")) return today.addDays(-1);
    static const QRegularExpression ago(QStringLiteral("\\b(\\d+) days? ago\\b"));
    if (const auto m = ago.match(t); m.hasMatch()) return today.addDays(-m.captured(1).toInt());
    static const QStringList weekdays{"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    for (int i = 0; i < weekdays.size(); ++i) {
        if (!QRegularExpression("\\b(last |on )?" + weekdays[i] + "\\b").match(t).hasMatch()) continue;
        // Qt counts Monday as 1 and the list starts at 0, hence i + 1. On a Wednesday, "monday"
        // gives (3 - 1 + 7) % 7 = 2 days back.
        int back = (today.dayOfWeek() - (i + 1) + 7) % 7;
        // Today's own weekday means the one a week ago, so "wednesday" said on a Wednesday goes
        // back 7 days.
        if (back == 0) back = 7;
        return today.addDays(-back);
    }
    return {};
}

// An amount below zero means that no number was found; the currency is empty when none was named.
struct Found {
    double amount = -1;
    QString currency;
    QString rest;  // the segment without the amount
};

// Numbers that belong to a date ("3 days ago", "2024-05-01") are no amounts.
QString withoutDates(const QString& text) {
    static const QRegularExpression dates(QStringLiteral("\\b\\d+ days? ago\\b|\\b\\d{4}-\\d{2}-\\d{2}\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    return out.remove(dates);
}

// Takes the first number outside a date that can be read; later numbers stay in rest. "coffee 3
// days ago 4.50" gives 4.5, because the date phrase is removed first.
Found findAmount(const QString& rawSegment, const QHash<QString, double>& rates, bool decimalComma) {
    const QString segment = withoutDates(rawSegment);
    Found found;
    QRegularExpressionMatchIterator it = amountPattern().globalMatch(segment);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString pre = currencyCode(m.captured("pre"), rates);
        const QString post = currencyCode(m.captured("post"), rates);
        double amount = TransactionParser::parseAmount(m.captured("num"), decimalComma);
        if (amount < 0) continue;
        if (!m.captured("k").isEmpty()) amount *= 1000;
        found.amount = amount;
        // A currency in front wins over one behind the number.
        found.currency = !pre.isEmpty() ? pre : post;
        QString rest = segment;
        // A word next to the number that is no currency ("tea 3") stays part of the item.
        const int start = pre.isEmpty() && !m.captured("pre").isEmpty() ? m.capturedStart("num") : m.capturedStart();
        // In "15k tea" the word behind is no currency, so the cut ends after the number plus the
        // one character of "k", and "tea" is kept for the item.
        const int end = post.isEmpty() && !m.captured("post").isEmpty() ? m.capturedEnd("num") + m.captured("k").size()
                                                                        : m.capturedEnd();
        // A space takes the place of the amount, so the words on either side do not run together.
        rest.replace(start, end - start, QStringLiteral(" "));
        found.rest = rest;
        return found;
    }
    found.rest = segment;
    return found;
}

// "spent 4.50 on coffee at the station" arrives without its amount and becomes "Coffee station".
// The result can be empty, as for "paid 12"; reply then uses the category's title.
QString itemOf(const QString& text) {
    QStringList kept;
    for (const QString& w : words(text)) {
        if (!fillerWords().contains(w) && !QRegularExpression("^\\d+$").match(w).hasMatch()) kept << w;
    }
    QString item = kept.join(' ');
    if (!item.isEmpty()) item[0] = item[0].toUpper();
    return item;
}

// One whole word is enough to make the segment income. The word bounds keep "learned" from
// counting as "earn".
bool isIncome(const QString& text) {
    const QString t = text.toLower();
    for (const QString& w : incomeWords()) {
        if (QRegularExpression("\\b" + QRegularExpression::escape(w) + "\\b").match(t).hasMatch()) return true;
    }
    return false;
}

// The pointer leads into the category list given to chooseCategory, so that list has to outlive
// the choice. It is null when the list is empty.
struct Choice {
    const TransactionParser::Category* category = nullptr;
    qint64 subcategoryId = 0;
};

// The titles the app gives the category of entries that fit nowhere, in its languages.
bool isUncategorisedTitle(const QString& title) {
    // The comparison is exact, capitals included, so a category the user has renamed is treated
    // like an ordinary one.
    static const QSet<QString> titles{"Uncategorised", "Chưa được phân loại", "未分类", "Sin clasificar", "未分類",
                                      "미분류", "बिना श्रेणीबद्ध", "Non classé", "Tanpa Kategori"};
    return titles.contains(title.trimmed());
}

// A rule the user taught: the item's words and the category title it should go to.
struct Rule {
    QStringList itemWords;
    QString categoryTitle;
};

// Takes an array or a string that holds one as JSON. "uber eats should be Food" gives the words
// uber and eats and the title Food; a text that does not split into exactly two filled halves is
// skipped.
std::vector<Rule> rulesOf(const QJsonValue& value) {
    const QJsonArray array = value.isString() ? QJsonDocument::fromJson(value.toString().toUtf8()).array() : value.toArray();
    static const QRegularExpression shouldBe(QStringLiteral("\\s+should be\\s+"), QRegularExpression::CaseInsensitiveOption);
    std::vector<Rule> rules;
    for (const QJsonValue& v : array) {
        const QStringList parts = v.toString().split(shouldBe);
        if (parts.size() != 2 || words(parts[0]).isEmpty() || parts[1].trimmed().isEmpty()) continue;
        rules.push_back({words(parts[0]), parts[1].trimmed()});
    }
    return rules;
}

// Whether the words hold the rule's item words one after another.
bool containsPhrase(const QStringList& ws, const QStringList& phrase) {
    // "uber eats" is found in "uber eats lunch" but not in "eats uber". An empty phrase would
    // match at once, which is why rulesOf drops rules without words. A phrase longer than the text
    // never enters the loop.
    for (qsizetype i = 0; i + phrase.size() <= ws.size(); ++i) {
        bool all = true;
        for (qsizetype j = 0; j < phrase.size() && all; ++j) all = ws[i + j] == phrase[j];
        if (all) return true;
    }
    return false;
}

// Goes from the most certain sign to the weakest: taught rules, subcategory titles, category
// titles, keyword groups, a catch-all title, the Uncategorised title, and last the first category.
// Each step returns at its first hit, so the order of the steps and of the categories decides
// ties.
Choice chooseCategory(const QString& text, const std::vector<TransactionParser::Category>& categories,
                      const std::vector<Rule>& rules) {
    const QStringList ws = words(text);
    const QSet<QString> set(ws.begin(), ws.end());
    for (const Rule& rule : rules) {
        if (!containsPhrase(ws, rule.itemWords)) continue;
        for (const auto& c : categories) {
            // When the rule's category is not in this list, for instance because it belongs to the
            // other type, the search goes on with the next rule.
            if (c.title.compare(rule.categoryTitle, Qt::CaseInsensitive) == 0) return {&c, 0};
        }
    }
    // One word shared by the title and the text is enough, give or take a final s: the title
    // "Snack" fits "snacks", and "Drinks" fits "drink".
    auto titleHas = [&](const QString& title) {
        for (const QString& w : words(title)) {
            if (set.contains(w) || set.contains(w + 's') || (w.endsWith('s') && set.contains(w.chopped(1)))) return true;
        }
        return false;
    };
    // The subcategories of all categories are tried before any category title, as they say more: a
    // match gives both ids.
    for (const auto& c : categories) {
        for (const auto& s : c.subcategories) {
            if (titleHas(s.title)) return {&c, s.id};
        }
    }
    for (const auto& c : categories) {
        // The Uncategorised category is held back for the end, so its own words cannot draw an
        // item to it.
        if (!isUncategorisedTitle(c.title) && titleHas(c.title)) return {&c, 0};
    }
    // A phrase or a word of a script written without spaces is looked for in the text itself.
    const QString lower = text.toLower();
    auto said = [&](const QString& w) {
        if (set.contains(w)) return true;
        // A single word of Latin letters has to match as a whole, or "tea" would be found in
        // "steak". "makan malam" has a space and is therefore searched in the text.
        const bool latinWord = !w.contains(u' ') && std::all_of(w.begin(), w.end(), [](QChar c) { return c.unicode() < 0x250; });
        return !latinWord && lower.contains(w);
    };
    for (const KeywordGroup& group : keywordGroups()) {
        bool hit = false;
        for (const QString& w : group.words) hit = hit || said(w);
        if (!hit) continue;
        // A group that was hit but has no fitting category decides nothing, and the next group
        // gets its turn.
        for (const auto& c : categories) {
            for (const QString& hint : group.titleHints) {
                if (c.title.toLower().contains(hint)) return {&c, 0};
            }
        }
    }
    for (const auto& c : categories) {
        const QString t = c.title.toLower();
        if (t.contains("other") || t.contains("misc") || t.contains("general")) return {&c, 0};
    }
    // Nothing fits: the wallet's Uncategorised category of the type, so the app asks.
    for (const auto& c : categories) {
        if (isUncategorisedTitle(c.title)) return {&c, 0};
    }
    // The last resort is the first category of the list, so the result is null for an empty list
    // alone.
    return {categories.empty() ? nullptr : &categories.front(), 0};
}

// Whole amounts lose their decimals: 12 gives "12", 4.5 gives "4.50".
QString money(double amount) { return QString::number(amount, 'f', amount == static_cast<qint64>(amount) ? 0 : 2); }

// The id of the most recent logged transaction the chat history mentions.
qint64 lastLoggedTransaction(const QJsonValue& history) {
    // The history may be an array or a string holding one. Later entries overwrite earlier ones,
    // so it has to be in time order; 0 means that no entry carries an id.
    const QJsonArray entries = history.isString() ? QJsonDocument::fromJson(history.toString().toUtf8()).array()
                                                  : history.toArray();
    static const QRegularExpression id(QStringLiteral("transaction_id: (\\d+)"));
    qint64 last = 0;
    for (const QJsonValue& e : entries) {
        const auto m = id.match(e.toObject().value("content").toString());
        if (m.hasMatch()) last = m.captured(1).toLongLong();
    }
    return last;
}

// The phrases are pieces of regular expression, not plain text: callers pass forms like
// "analy[sz]e". They match as whole words and with case, so the text has to be lower-cased first.
bool mentions(const QString& text, const QStringList& phrases) {
    for (const QString& p : phrases) {
        if (QRegularExpression("\\b" + p + "\\b").match(text).hasMatch()) return true;
    }
    return false;
}

// The kind of record a message asks to set up ("create a budget", "new savings goal");
// empty when it asks none.
QString resourceToCreate(const QString& lower) {
    // Both a creating word and a kind are needed; "budget 20" alone is no such request. If several
    // kinds are named, savings goes first and then the order of the list below, so "new budget for
    // my debt" gives budget.
    if (!mentions(lower, {"create", "set up", "setup", "make a", "start a", "open a", "new"})) return {};
    if (mentions(lower, {"savings goal", "savings", "saving goal"})) return QStringLiteral("savings");
    for (const char* kind : {"budget", "debt", "loan", "challenge"})
        if (mentions(lower, {QLatin1String(kind)})) return QLatin1String(kind);
    return {};
}

// The kind of movement a message asks for ("lend 20 to Sam", "move 50 to Card", "put 30
// into my savings"); empty when it asks none.
QString moveFundKind(const QString& lower) {
    // The specific kinds come before the plain transfer, whose words they share: "move 50 to my
    // savings" would also pass the last test, but it is settled as savings. "move 50 to Card"
    // reaches the end and gives transfer.
    if (mentions(lower, {"lend", "lent", "borrow", "borrowed", "repay(?:ed)? (?:my )?loan"})) return QStringLiteral("lend_borrow");
    const bool paying = mentions(lower, {"put", "add", "save", "deposit", "pay", "paid", "move", "transfer"});
    if (paying && mentions(lower, {"into (?:my )?savings", "to (?:my )?savings", "savings goal"})) return QStringLiteral("savings");
    if (paying && mentions(lower, {"debt"})) return QStringLiteral("debt");
    if (paying && mentions(lower, {"challenge"})) return QStringLiteral("challenge");
    if (mentions(lower, {"transfer", "move"}) && mentions(lower, {"to", "between", "from"})) return QStringLiteral("transfer");
    return {};
}

using ReplyLanguage::Phrase;

// The parser's fixed replies, in the app's ten languages.
const Phrase kWillDelete{u"Okay, I'll delete that transaction.", u"De acuerdo, eliminaré esa transacción.",
                         u"D'accord, je supprime cette transaction.", u"ठीक है, मैं वह लेनदेन हटा दूँगा।",
                         u"Oke, aku akan menghapus transaksi itu.", u"わかりました。その取引を削除します。",
                         u"알겠어요. 그 거래를 삭제할게요.", u"Được, mình sẽ xóa giao dịch đó.", u"好的，我会删除那笔交易。",
                         u"好的，我會刪除那筆交易。"};
const Phrase kWhichToDelete{u"Which transaction should I delete?", u"¿Qué transacción debo eliminar?",
                            u"Quelle transaction dois-je supprimer ?", u"मुझे कौन सा लेनदेन हटाना चाहिए?",
                            u"Transaksi mana yang harus kuhapus?", u"どの取引を削除しますか？", u"어떤 거래를 삭제할까요?",
                            u"Mình nên xóa giao dịch nào?", u"我应该删除哪笔交易？", u"我應該刪除哪筆交易？"};
const Phrase kInMoneyTools{u"That is set up in Money Tools.", u"Eso se configura en Money Tools.",
                           u"Cela se configure dans Money Tools.", u"यह Money Tools में सेट किया जाता है।",
                           u"Itu diatur di Money Tools.", u"それはMoney Toolsで設定します。", u"그건 Money Tools에서 설정해요.",
                           u"Việc đó được thiết lập trong Money Tools.", u"这需要在 Money Tools 中设置。",
                           u"這需要在 Money Tools 中設定。"};
const Phrase kMoveMoney{u"Let's move that money.", u"Vamos a mover ese dinero.", u"Déplaçons cet argent.",
                        u"चलिए वह पैसा ट्रांसफ़र करते हैं।", u"Ayo pindahkan uang itu.", u"そのお金を移動しましょう。",
                        u"그 돈을 옮겨 볼게요.", u"Hãy chuyển khoản tiền đó nhé.", u"我们来转移这笔钱吧。", u"我們來轉移這筆錢吧。"};
const Phrase kLookingAtData{u"Let me look at your transactions.", u"Déjame revisar tus transacciones.",
                            u"Je regarde tes transactions.", u"मुझे आपके लेनदेन देखने दीजिए।",
                            u"Aku lihat dulu transaksimu.", u"取引を確認しますね。", u"거래 내역을 살펴볼게요.",
                            u"Để mình xem các giao dịch của bạn.", u"让我看看你的交易。", u"讓我看看你的交易。"};
const Phrase kHowMuch{u"How much was it? Tell me the amount too, for example \"lunch 12\".",
                      u"¿Cuánto fue? Dime también el importe, por ejemplo \"almuerzo 12\".",
                      u"C'était combien ? Donne-moi aussi le montant, par exemple « déjeuner 12 ».",
                      u"कितना हुआ था? राशि भी बताइए, जैसे \"lunch 12\"।",
                      u"Berapa jumlahnya? Sebutkan juga nominalnya, misalnya \"makan siang 12\".",
                      u"いくらでしたか？金額も教えてください。例：「ランチ 12」",
                      u"얼마였나요? 금액도 알려 주세요. 예: \"점심 12\"",
                      u"Hết bao nhiêu tiền? Hãy cho mình biết cả số tiền, ví dụ \"ăn trưa 12\".",
                      u"花了多少钱？也告诉我金额，例如“午餐 12”。", u"花了多少錢？也告訴我金額，例如「午餐 12」。"};
const Phrase kUpdated{u"Okay, I've updated that transaction.", u"Listo, actualicé esa transacción.",
                      u"C'est fait, j'ai modifié cette transaction.", u"ठीक है, मैंने वह लेनदेन अपडेट कर दिया।",
                      u"Oke, transaksi itu sudah kuperbarui.", u"その取引を更新しました。", u"그 거래를 수정했어요.",
                      u"Xong, mình đã cập nhật giao dịch đó.", u"好的，我已更新那笔交易。", u"好的，我已更新那筆交易。"};
const Phrase kNotedOne{u"Got it, I've noted that.", u"Entendido, lo he anotado.", u"C'est noté.",
                       u"समझ गया, मैंने इसे दर्ज कर लिया।", u"Siap, sudah kucatat.", u"了解しました。記録しました。",
                       u"알겠어요, 기록했어요.", u"Đã rõ, mình đã ghi lại.", u"好的，已记下。", u"好的，已記下。"};
// reply puts the count in place of %1, so each translation has to keep it.
const Phrase kNotedMany{u"Got it, I've noted %1 transactions.", u"Entendido, he anotado %1 transacciones.",
                        u"C'est noté : %1 transactions.", u"समझ गया, मैंने %1 लेनदेन दर्ज कर लिए।",
                        u"Siap, %1 transaksi sudah kucatat.", u"了解しました。%1件の取引を記録しました。",
                        u"알겠어요, 거래 %1건을 기록했어요.", u"Đã rõ, mình đã ghi lại %1 giao dịch.",
                        u"好的，已记下 %1 笔交易。", u"好的，已記下 %1 筆交易。"};

// The word "and" of each language, which separates entries as the other separators do.
const Phrase kAnd{u"and", u"y", u"et", u"और", u"dan", u"と", u"그리고", u"và", u"和", u"和"};

// How a language writes what the parser splits and reads: whether a comma between digits
// is its decimal point ("4,50" in Spanish, where "1,234" is not a thousands group), and
// where one entry ends and the next begins.
struct Writing {
    // One flag serves both jobs: the separators are built by it, and findAmount gets it to read
    // the numbers in the pieces. If the two disagreed, "4,50" could be kept whole and then
    // misread.
    bool decimalComma = false;
    QString andWord;
    QRegularExpression separators;
};

Writing writingOf(const QString& language) {
    // An example with a decimal point, "8,12,5": the first comma splits, since 12 is followed by
    // another comma and digit, but the second stands before a final single digit and stays. The
    // pieces are 8 and 12,5, which parseAmount reads as 12.5.
    Writing w;
    w.decimalComma = QLocale(language).decimalPoint() == QStringLiteral(",");
    w.andWord = ReplyLanguage::pick(language, kAnd);
    // With a decimal comma, a comma splits only where it does not stand between digits;
    // else a comma before three digits groups thousands ("1,200"), and one before the
    // last one or two digits of an amount is a decimal comma all the same ("3,50": no
    // group has fewer than three digits), as people write whatever language Dovra
    // answers in.
    QString parts = w.decimalComma ? QStringLiteral("(?<!\\d),|,(?!\\d)")
                                   : QStringLiteral("(?<!\\d),|,(?!\\d{3}\\b)(?!\\d{1,2}(?!\\d|[,.]\\d))");
    // The word bounds keep the "and" inside "sandwich" from splitting it.
    parts += QStringLiteral("|;|\\+|\\n|\\band\\b|\\bthen\\b|&");
    // Right after an amount, the "and" of any of the languages with spaces between words
    // separates entries too ("cafe 3,50 y almuerzo 12" from someone Dovra answers in English).
    for (const char16_t* word : {u"y", u"et", u"dan", u"và", u"और", u"그리고"})
        parts += QStringLiteral("|(?<=\\d)(?=\\s+") + QString::fromUtf16(word) + QStringLiteral("\\s)\\s+") +
                 QString::fromUtf16(word) + QStringLiteral("(?!\\S)");
    if (w.andWord != u"and") {
        const QString word = QRegularExpression::escape(w.andWord);
        // A word of its own between spaces; in the scripts written without spaces, also
        // right after an amount ("咖啡30和午餐50", "コーヒー450円とランチ1200円").
        parts += QStringLiteral("|(?<!\\S)") + word + QStringLiteral("(?!\\S)");
        // The character must follow a digit or a currency character here, so the 和 that begins a
        // word such as 和牛 does not split it.
        if (language == u"ja" || language.startsWith(u"zh"))
            parts += QStringLiteral("|(?<=[\\d円元块塊]|[\\d円元块塊]\\s)") + word;
    }
    // The blanks around a separator are matched with it, so the pieces come out trimmed.
    w.separators = QRegularExpression(QStringLiteral("\\s*(?:") + parts + QStringLiteral(")\\s*"));
    return w;
}

// Built once for each of the ten languages.
const Writing& writingIn(const QString& language) {
    // Filled on first use and then only read. Building the patterns anew for each message would be
    // wasted work.
    static const QHash<QString, Writing> all = [] {
        QHash<QString, Writing> byLanguage;
        for (const char* code : {"en", "es", "fr", "hi", "id", "ja", "ko", "vi", "zh_Hans", "zh_Hant"})
            byLanguage.insert(QLatin1String(code), writingOf(QLatin1String(code)));
        return byLanguage;
    }();
    const auto it = all.constFind(language);
    // An unknown code gets the English rules, which are among those inserted above.
    return it != all.constEnd() ? *it : all.constFind(QStringLiteral("en")).value();
}

}  // namespace

// Gives -1 when the text holds no readable number. "1,234.56" and "1.234,56" both give 1234.56,
// and "3,50" gives 3.5. "1,200" is 1200, but 1.2 when the language writes a decimal comma.
double TransactionParser::parseAmount(const QString& raw, bool decimalComma) {
    QString text = raw;
    const int lastDot = text.lastIndexOf('.');
    const int lastComma = text.lastIndexOf(',');
    QChar decimal;
    if (lastDot >= 0 && lastComma >= 0) {
        // With both signs present, the later one is the decimal sign and the other groups
        // thousands.
        decimal = lastDot > lastComma ? QChar('.') : QChar(',');
    } else if (lastDot >= 0 || lastComma >= 0) {
        const QChar sep = lastDot >= 0 ? QChar('.') : QChar(',');
        const int at = std::max(lastDot, lastComma);
        // Several of one separator group thousands ("1,200,000"), and so does one followed by
        // exactly three digits ("1,200"), unless it is the language's decimal comma.
        const bool decimalByLanguage = decimalComma && sep == u',';
        // The flag covers the comma alone: "1.200" is 1200 in every language, and so is the
        // grouping in "1,200,000", where the sign comes more than once.
        const bool grouping = text.count(sep) > 1 || (!decimalByLanguage && text.size() - at - 1 == 3);
        if (!grouping) decimal = sep;
    }
    QString normal;
    for (int i = 0; i < text.size(); ++i) {
        // Digits are kept, and the decimal sign, if one was chosen, becomes a point at its last
        // place. Everything else falls away, so "1,234,567.89" turns into "1234567.89".
        const QChar c = text[i];
        if (c.isDigit()) normal += c;
        else if (c == decimal && i == (decimal == '.' ? lastDot : lastComma)) normal += '.';
    }
    bool ok = false;
    const double value = normal.toDouble(&ok);
    return ok ? value : -1;
}

// Files a single item by the same steps as a chat message. The rules may be an array or JSON text;
// an empty category list gives an empty Filing.
TransactionParser::Filing TransactionParser::fileItem(const QString& item, const std::vector<Category>& categories,
                                                    const QJsonValue& rules) {
    const Choice choice = chooseCategory(item, categories, rulesOf(rules));
    if (!choice.category) return {};
    return {choice.category->id, choice.subcategoryId};
}

// "Food(id:12)(subcategory:Lunch (id:31), Coffee (id:32))" gives the category Food with id 12 and
// two subcategories. The blank before "(id:" is required in the subcategory part. Lines of another
// shape are skipped without an error.
std::vector<TransactionParser::Category> TransactionParser::parseCategoryLines(const QJsonValue& lines,
                                                                                const QString& type) {
    // The chat's lines name the subcategories; the first-run flow's ("Food(id:12)") do not.
    static const QRegularExpression line(QStringLiteral("^(.*?)\\(id:(\\d+)\\)(?:\\(subcategory:(.*)\\))?\\s*$"));
    static const QRegularExpression sub(QStringLiteral("\\s*(.+?) \\(id:(\\d+)\\)\\s*(?:,|$)"));
    const QJsonArray array = lines.isString() ? QJsonDocument::fromJson(lines.toString().toUtf8()).array() : lines.toArray();
    std::vector<Category> out;
    for (const QJsonValue& v : array) {
        // An entry is the text itself or an object that carries it under "titleAndId".
        const QString text = v.isObject() ? v.toObject().value("titleAndId").toString() : v.toString();
        const auto m = line.match(text.trimmed());
        if (!m.hasMatch()) continue;
        Category c{m.captured(1).trimmed(), m.captured(2).toLongLong(), type, {}};
        auto it = sub.globalMatch(m.captured(3));
        while (it.hasNext()) {
            const auto s = it.next();
            c.subcategories.push_back({s.captured(1).trimmed(), s.captured(2).toLongLong()});
        }
        out.push_back(std::move(c));
    }
    return out;
}

QJsonObject TransactionParser::reply(const QJsonObject& request) const {
    const QString content = request.value("content").toString().trimmed();
    const QString lower = content.toLower();
    const QString walletCurrency = request.value("currency").toString("USD").toUpper();
    // The request's date is the sender's day, and "yesterday" counts from it; ten characters cut a
    // timestamp down to its day. The server's own date serves when it is missing or invalid.
    QDate today = QDate::fromString(request.value("date").toString().left(10), Qt::ISODate);
    if (!today.isValid()) today = QDate::currentDate();
    const auto expense = parseCategoryLines(request.value("categoryListExpense"), "Expense");
    const auto income = parseCategoryLines(request.value("categoryListIncome"), "Income");
    const auto rules = rulesOf(request.value("categorisationRules"));
    const QString language = ReplyLanguage::of(request, content);
    const auto say = [&](const Phrase& phrase) { return ReplyLanguage::pick(language, phrase); };

    // These fields are set up front, so each of the returns below answers with the full set.
    QJsonObject reply{{"transactions", QJsonArray{}}, {"edit_transaction_id", 0}, {"resource_type", ""},
                      {"move_fund_type", ""}};
    const qint64 lastLogged = lastLoggedTransaction(request.value("chatHistory"));
    if (mentions(lower, {"delete", "remove", "undo", "cancel that"})) {
        // With nothing logged in the history there is no id to delete, so the reply asks which
        // transaction is meant.
        reply.insert("intent", lastLogged ? "delete_transaction" : "clarify");
        reply.insert("edit_transaction_id", lastLogged);
        reply.insert("message", say(lastLogged ? kWillDelete : kWhichToDelete));
        return reply;
    }
    if (const QString kind = resourceToCreate(lower); !kind.isEmpty()) {
        reply.insert("intent", "create_resource");
        reply.insert("resource_type", kind);
        reply.insert("message", say(kInMoneyTools));
        return reply;
    }
    // Has to be settled before the amounts are read, or "move 50 to Card" would be logged as an
    // expense of 50.
    if (const QString kind = moveFundKind(lower); !kind.isEmpty()) {
        reply.insert("intent", "move_fund");
        reply.insert("move_fund_type", kind);
        reply.insert("message", say(kMoveMoney));
        return reply;
    }
    // A question without an amount is about the user's data (the chat's ask chips are such questions).
    const bool question = content.endsWith(u'?') || mentions(lower, {"how much", "total", "spent so far", "summary", "analy[sz]e"});
    // A digit keeps the message on the logging path, so "was lunch 12?" is still entered.
    if (question && !content.contains(QRegularExpression("\\d"))) {
        reply.insert("intent", "analyze_transaction");
        reply.insert("message", say(kLookingAtData));
        return reply;
    }

    // Split into items: "coffee 4.50 and lunch 12", "taxi 8, bus 2", "cafe 3,50 y almuerzo
    // 12". A piece without an amount belongs to the next one ("coffee and cake 10").
    const Writing& writing = writingIn(language);
    const QStringList pieces = content.split(writing.separators, Qt::SkipEmptyParts);
    QStringList segments;
    QString carried;
    for (const QString& piece : pieces) {
        // For "coffee and cake 10" the piece "coffee" has no amount and is carried; joined with
        // "cake 10" it makes one segment. The language's own "and" is put back between them,
        // whichever separator stood there.
        const QString joined = carried.isEmpty() ? piece : carried + u' ' + writing.andWord + u' ' + piece;
        if (findAmount(piece, rates_, writing.decimalComma).amount < 0) {
            carried = joined;
            continue;
        }
        segments << joined;
        // Cleared once used. What is still carried after the last piece has no amount and makes no
        // segment: "taxi 8, thanks" gives the taxi alone.
        carried.clear();
    }
    // A day named anywhere serves the segments that name none: in "yesterday coffee 4, lunch 12"
    // both entries are from yesterday.
    const QDate messageDate = dateIn(content, today);
    const bool recurring = mentions(lower, {"every month", "monthly", "every week", "weekly", "every day", "daily"});
    // Without a logged transaction there is nothing to edit, and the same words lead to a new
    // entry.
    const bool editing = lastLogged && mentions(lower, {"change", "edit", "update", "actually", "make it", "should be"});

    QJsonArray transactions;
    for (const QString& segment : segments) {
        const Found found = findAmount(segment, rates_, writing.decimalComma);
        const bool incoming = isIncome(segment);
        // The type picks the list, so an income item is never filed under an expense category.
        const auto& pool = incoming ? income : expense;
        // The words without the amount are used, so neither the number nor its currency can match
        // a title.
        const Choice choice = chooseCategory(found.rest, pool, rules);
        QString item = itemOf(found.rest);
        // "paid 12" leaves no words for a title, so the category's title stands in.
        if (item.isEmpty()) item = choice.category ? choice.category->title : QStringLiteral("Transaction");
        const QDate date = dateIn(segment, today).isValid() ? dateIn(segment, today)
                                                             : (messageDate.isValid() ? messageDate : today);
        double amount = found.amount;
        QJsonObject t{{"item", item},
                      {"type", incoming ? "Income" : "Expense"},
                      {"date", date.toString(Qt::ISODate)},
                      {"category_title", choice.category ? choice.category->title : QString()},
                      {"category_id", choice.category ? choice.category->id : 0},
                      {"subcategory_id", choice.subcategoryId},
                      {"enough_detail", amount > 0},
                      {"transaction_id", editing ? lastLogged : 0},
                      {"is_recurring", recurring},
                      {"is_transfer", false},
                      {"source_wallet_id", 0},
                      {"destination_wallet_id", 0},
                      {"amount_out", 0},
                      {"amount_in", 0},
                      {"note", ""}};
        if (!found.currency.isEmpty() && found.currency != walletCurrency &&
            rates_.contains(walletCurrency)) {
            // Both rates are per US dollar, so their quotient leads from the typed currency to the
            // wallet's. With EUR at 0.92, 10 EUR for a USD wallet gives 1 / 0.92 = 1.087 as the
            // rate and 10.87 as the amount.
            const double rate = rates_.value(walletCurrency) / rates_.value(found.currency);
            // Stored before the amount is converted below, so the sum as the user typed it is
            // kept.
            t.insert("original_amount", amount);
            t.insert("original_currency", found.currency);
            t.insert("exchange_rate", rate);
            amount = std::round(amount * rate * 100) / 100;
        }
        // Set after the conversion, so this amount and the message below are in the wallet's
        // currency, unless the rates do not list that currency.
        t.insert("amount", amount);
        // Reads like "Expense 12 USD for Lunch in Food."; without a category the last part is left
        // out. This text is English whatever the reply language is.
        t.insert("message", QStringLiteral("%1 %2 %3 for %4%5.")
                                .arg(incoming ? "Income" : "Expense", money(amount), walletCurrency, item,
                                     choice.category ? " in " + choice.category->title : QString()));
        transactions.append(t);
    }
    reply.insert("transactions", transactions);
    // Reached with no segments, that is, when no piece held an amount, so the reply asks for one.
    if (transactions.isEmpty()) {
        reply.insert("intent", "clarify");
        reply.insert("message", say(kHowMuch));
        return reply;
    }
    // Takes precedence over the recurring intent, so "change it to monthly 12" edits the logged
    // entry, whose id each transaction above already carries.
    if (editing) {
        reply.insert("intent", "edit_transaction");
        reply.insert("edit_transaction_id", lastLogged);
        reply.insert("message", say(kUpdated));
        return reply;
    }
    reply.insert("intent", recurring ? "recurring_transaction" : "add_transaction");
    // The count goes into the plural text alone; the one for a single entry has no place for it.
    reply.insert("message", transactions.size() == 1 ? say(kNotedOne) : say(kNotedMany).arg(transactions.size()));
    return reply;
}
