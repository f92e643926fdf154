/*
 * Reads, replaces and removes the session as compact JSON in one file. Nothing is cached, so each
 * load reads the disk again.
 */
#include "platform/backend_client/session_store.h"

#include "platform/app_directories/app_directories.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

SessionStore::SessionStore(QString filePath) : filePath_(std::move(filePath)) {}

QString SessionStore::defaultPath() { return QDir(AppDirectories::support()).filePath(QStringLiteral("auth-session.json")); }

std::optional<AuthSession> SessionStore::load() const {
    QFile f(filePath_);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Text that does not parse gives an empty object, so AuthSession::fromJson decides what a
    // damaged file means.
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    return AuthSession::fromJson(o, 0);
}

bool SessionStore::save(const AuthSession& session) const {
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves the former session in place.
    QSaveFile f(filePath_);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Owner-only before any byte of the secret is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(session.toJson()).toJson(QJsonDocument::Compact));
    return f.commit() && QFile::setPermissions(filePath_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void SessionStore::clear() const { QFile::remove(filePath_); }
