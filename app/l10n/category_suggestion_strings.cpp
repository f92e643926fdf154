/*
 * Looks up the title of a built-in category suggestion by its numeric id and a language code. The
 * titles live in one table, built on the first lookup and only read after that, whose rows are
 * turned from plain literals into VariableTexts by a small helper. Unlike texts chosen through an
 * FFLocalizations object, the language comes in as a code, so a caller can ask for a title in a
 * language other than the one on screen.
 */
#include "l10n/category_suggestion_strings.h"

#include <QHash>

#include "kivo/internationalization/variable_texts.h"

namespace {

// All ten parameters have the same type, so two swapped languages in a row compile without
// complaint and show up only as wrong text. Keep the order of the parameter list when adding a
// row.
VariableTexts texts(const char* en, const char* es, const char* fr, const char* hi, const char* id, const char* ja,
                    const char* ko, const char* vi, const char* zhHans, const char* zhHant) {
    // fromUtf8 expects UTF-8 bytes, so the narrow literals in the table must be compiled as UTF-8,
    // or the accented and non-Latin titles would be garbled.
    return VariableTexts{.enText = QString::fromUtf8(en),
                         .esText = QString::fromUtf8(es),
                         .frText = QString::fromUtf8(fr),
                         .hiText = QString::fromUtf8(hi),
                         .idText = QString::fromUtf8(id),
                         .jaText = QString::fromUtf8(ja),
                         .koText = QString::fromUtf8(ko),
                         .viText = QString::fromUtf8(vi),
                         .zhHansText = QString::fromUtf8(zhHans),
                         .zhHantText = QString::fromUtf8(zhHant)};
}

// Ids are the keys and need not be contiguous: expenses stop at 13 and income starts at 101. Each
// id must appear once, since a hash keeps a single value per key.
const QHash<qint64, VariableTexts>& suggestionTitles() {
    static const QHash<qint64, VariableTexts> titles{
        {1, texts("Food & Drinks", "Comida y Bebidas", "Nourriture et Boissons", "खाद्य और पेय", "Makanan & Minuman",
                  "食べ物と飲み物", "음식과 음료", "Thức ăn & Đồ uống", "食品与饮料", "食品與飲料")},
        {2, texts("Home", "Hogar", "Maison", "घर", "Rumah", "ホーム", "집", "Nhà", "家居", "家居")},
        {3, texts("Shopping", "Compras", "Shopping", "शॉपिंग", "Belanja", "ショッピング", "쇼핑", "Mua sắm", "购物", "購物")},
        {4, texts("Transportation", "Transporte", "Transport", "परिवहन", "Transportasi", "交通", "교통", "Giao thông",
                  "交通", "交通")},
        {5, texts("Travel", "Viaje", "Voyage", "यात्रा", "Perjalanan", "旅行", "여행", "Du lịch", "旅行", "旅行")},
        {6, texts("Entertainment", "Entretenimiento", "Divertissement", "मनोरंजन", "Hiburan", "エンターテインメント",
                  "엔터테인먼트", "Giải trí", "娱乐", "娛樂")},
        {7, texts("Health", "Salud", "Santé", "स्वास्थ्य", "Kesehatan", "健康", "건강", "Sức khỏe", "健康", "健康")},
        {8, texts("Grocery", "Abarrotes", "Épicerie", "किराना", "Belanja Harian", "食料品", "식료품", "Thực phẩm", "杂货",
                  "雜貨")},
        {9, texts("Pet", "Mascota", "Animal de compagnie", "पालतू", "Hewan Peliharaan", "ペット", "반려동물", "Thú cưng",
                  "宠物", "寵物")},
        {10, texts("Education", "Educación", "Éducation", "शिक्षा", "Pendidikan", "教育", "교육", "Giáo dục", "教育",
                   "教育")},
        {11, texts("Electronics", "Electrónica", "Électronique", "इलेक्ट्रॉनिक्स", "Elektronik", "電子機器", "전자제품",
                   "Điện tử", "电子产品", "電子產品")},
        {12, texts("Beauty", "Belleza", "Beauté", "सौंदर्य", "Kecantikan", "美容", "미용", "Làm đẹp", "美容", "美容")},
        {13, texts("Sports", "Deportes", "Sports", "खेल", "Olahraga", "スポーツ", "스포츠", "Thể thao", "运动", "運動")},
        {101, texts("Salary", "Salario", "Salaire", "वेतन", "Gaji", "給料", "월급", "Lương", "薪水", "薪水")},
        {102, texts("Investment", "Inversión", "Investissement", "निवेश", "Investasi", "投資", "투자", "Đầu tư", "投资",
                    "投資")},
        {103, texts("Bonus", "Bono", "Prime", "बोनस", "Bonus", "ボーナス", "보너스", "Tiền thưởng", "奖金", "獎金")},
        {104, texts("Business", "Negocio", "Affaires", "व्यापार", "Bisnis", "ビジネス", "사업", "Kinh doanh", "生意",
                    "生意")},
    };
    // Returning a reference to the static table avoids a copy and stays valid after the call,
    // because the table lives until the program ends.
    return titles;
}

}  // namespace

std::optional<QString> CategorySuggestionStrings::title(qint64 suggestionId, const QString& languageCode) {
    // Both calls to suggestionTitles return the same table, which is what makes comparing this
    // iterator with constEnd valid.
    const auto found = suggestionTitles().constFind(suggestionId);
    // An unknown id such as 50 gives no value instead of an empty string, so the caller can tell
    // "not a built-in suggestion" apart from a title. Id 103 is found and gives "Bono" in Spanish.
    if (found == suggestionTitles().constEnd()) return std::nullopt;
    return found->forLanguage(languageCode);
}
