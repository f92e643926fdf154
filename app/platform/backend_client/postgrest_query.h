#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class BackendClient;

// One REST request on a relation: a select, insert, update, upsert or delete, with the
// filters, order and range that choose its rows. Filter values are written in the
// backend's query form; list values and or-groups quote what would break the syntax.
class PostgrestQuery {
public:
    enum class Method { Get, Post, Patch, Delete };
    // How the reply is read: a list of rows, exactly one object, or nothing.
    enum class Shape { List, SingleObject, None };

    PostgrestQuery(BackendClient* client, QString relation);

    PostgrestQuery& select(const QString& columns = QStringLiteral("*"));
    PostgrestQuery& insert(const QJsonValue& rows);
    PostgrestQuery& upsert(const QJsonValue& rows, const QString& onConflict = {}, bool ignoreDuplicates = false);
    PostgrestQuery& update(const QJsonValue& values);
    PostgrestQuery& remove();

    PostgrestQuery& eq(const QString& column, const QJsonValue& value) { return filter(column, "eq", value); }
    PostgrestQuery& neq(const QString& column, const QJsonValue& value) { return filter(column, "neq", value); }
    PostgrestQuery& gt(const QString& column, const QJsonValue& value) { return filter(column, "gt", value); }
    PostgrestQuery& gte(const QString& column, const QJsonValue& value) { return filter(column, "gte", value); }
    PostgrestQuery& lt(const QString& column, const QJsonValue& value) { return filter(column, "lt", value); }
    PostgrestQuery& lte(const QString& column, const QJsonValue& value) { return filter(column, "lte", value); }
    PostgrestQuery& like(const QString& column, const QString& pattern) { return filter(column, "like", pattern); }
    PostgrestQuery& ilike(const QString& column, const QString& pattern) { return filter(column, "ilike", pattern); }
    // Null, true or false.
    PostgrestQuery& is(const QString& column, const QJsonValue& value) { return filter(column, "is", value); }
    PostgrestQuery& inFilter(const QString& column, const QList<QJsonValue>& values);
    // The condition negated: not_("is_archived", "eq", true).
    PostgrestQuery& not_(const QString& column, const QString& op, const QJsonValue& value);
    // Conditions of which one must hold, in the backend's form: "id.eq.5,name.eq.\"a,b\"".
    PostgrestQuery& or_(const QString& conditions);
    // A filter of the given operator ("eq", "gte", ...).
    PostgrestQuery& filter(const QString& column, const QString& op, const QJsonValue& value);

    PostgrestQuery& order(const QString& column, bool ascending = false, std::optional<bool> nullsFirst = {});
    PostgrestQuery& limit(int count);
    PostgrestQuery& offset(int count);
    // Ask for the written or changed rows back.
    PostgrestQuery& returning();
    // Exactly one object in the reply; none or several is an error.
    PostgrestQuery& single();
    // Fails the request when no reply has come within the time.
    PostgrestQuery& timeout(int milliseconds);

    // The value in query form: texts as they are, numbers shortest, null as "null".
    static QString valueText(const QJsonValue& value);
    // A value inside a list or or-group: quoted when it holds , . : ( ) " \ or space.
    static QString quotedValueText(const QJsonValue& value);

    Method method() const { return method_; }
    Shape shape() const { return shape_; }
    const QString& relation() const { return relation_; }
    const QList<QPair<QString, QString>>& params() const { return params_; }
    QStringList prefer() const { return prefer_; }
    const QJsonValue& body() const { return body_; }
    int timeoutMs() const { return timeoutMs_; }
    // True when the request has at least one filter; writes without one touch every row.
    bool hasFilter() const { return filterCount_ > 0; }
    // "select=*&id=eq.5"
    QString queryString() const;
    BackendClient* client() const { return client_; }

private:
    BackendClient* client_;
    QString relation_;
    Method method_ = Method::Get;
    Shape shape_ = Shape::List;
    QList<QPair<QString, QString>> params_;
    QStringList prefer_;
    QJsonValue body_;
    int timeoutMs_ = 0;
    int filterCount_ = 0;
    bool hasSelect_ = false;
};
