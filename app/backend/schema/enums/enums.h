#pragma once

#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>

// The kinds of transactions and categories. The member names are the texts stored
// in the type columns and compared exactly.
enum class Type { Expense, Income };

enum class IntervalUnit { Day, Week, Month, Year };

// The members of an enumeration in order, with its name for logs.
template <class E>
struct EnumMembers;

template <>
struct EnumMembers<Type> {
    static constexpr const char* name = "Type";
    static constexpr std::array<const char*, 2> names{"Expense", "Income"};
};

template <>
struct EnumMembers<IntervalUnit> {
    static constexpr const char* name = "IntervalUnit";
    static constexpr std::array<const char*, 4> names{"Day", "Week", "Month", "Year"};
};

template <class E>
concept SchemaEnum = requires { EnumMembers<E>::names; };

// The stored text of a member: its name ("Expense").
template <SchemaEnum E>
QString enumName(E member) {
    return QString::fromLatin1(EnumMembers<E>::names[std::size_t(member)]);
}

// For logs: "Type.Expense".
template <SchemaEnum E>
QString enumLogText(E member) {
    return QString::fromLatin1(EnumMembers<E>::name) + u'.' + enumName(member);
}

// The first member, in order, whose name equals the text exactly; none otherwise.
template <SchemaEnum E>
std::optional<E> deserializeEnum(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    for (std::size_t i = 0; i < EnumMembers<E>::names.size(); ++i) {
        if (*text == QLatin1String(EnumMembers<E>::names[i])) return E(i);
    }
    return std::nullopt;
}
