#pragma once

#include <QLatin1String>
#include <QString>
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

// A text usable as a template argument, so a field's key and text default are part
// of its type and cost nothing per record.
template <std::size_t N>
struct FixedText {
    char chars[N]{};
    constexpr FixedText(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::size_t size() const { return N - 1; }
};

// Default markers: the family default (empty text, 0, 0.0, false, empty list,
// a record with every field unset), or no default at all (the getter gives none).
struct FamilyDefault {};
struct NoDefault {};

// One optional field of a record. Unset fields are left out of every serialised
// form; the getter applies the default without storing it.
//   Field<qint64, "id"> id;                      id() gives 0 while unset
//   Field<QString, "type", FixedText{"cash"}> type;
//   Field<QString, "iconImageUrl", &fallbackIconUrl> iconImageUrl;  // computed default
//   Field<double, "exchange_rate", NoDefault{}> exchangeRate;  // exchangeRate() is optional
template <class T, FixedText Key, auto Default = FamilyDefault{}>
class Field {
public:
    using ValueType = T;
    static constexpr bool hasDefault = !std::is_same_v<std::remove_cvref_t<decltype(Default)>, NoDefault>;

    Field() = default;

    Field& operator=(std::nullopt_t) {
        value_.reset();
        return *this;
    }
    Field& operator=(std::optional<T> value) {
        value_ = std::move(value);
        return *this;
    }
    template <class U>
        requires(std::constructible_from<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, Field> &&
                 !std::is_same_v<std::remove_cvref_t<U>, std::optional<T>> &&
                 !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>)
    Field& operator=(U&& value) {
        value_.emplace(std::forward<U>(value));
        return *this;
    }

    // The held value, or the default while unset (none for a field without one).
    auto operator()() const {
        if constexpr (hasDefault) {
            return value_ ? *value_ : defaultValue();
        } else {
            return value_;
        }
    }

    bool isSet() const { return value_.has_value(); }
    void reset() { value_.reset(); }
    const std::optional<T>& held() const { return value_; }

    static QLatin1String key() { return QLatin1String(Key.chars, qsizetype(Key.size())); }

    static T defaultValue()
        requires hasDefault
    {
        using D = std::remove_cvref_t<decltype(Default)>;
        if constexpr (std::is_same_v<D, FamilyDefault>) {
            return T{};
        } else if constexpr (std::is_invocable_v<D>) {
            return T(Default());
        } else if constexpr (requires { Default.chars; }) {
            return T(QString::fromUtf8(Default.chars, qsizetype(Default.size())));
        } else {
            return T(Default);
        }
    }

private:
    std::optional<T> value_;
};
