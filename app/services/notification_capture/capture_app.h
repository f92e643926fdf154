#pragma once

#include <QList>
#include <QString>

// An app whose payment notifications may be captured: its package id and shown name.
struct CaptureApp {
    QString package;
    QString name;
    bool operator==(const CaptureApp&) const = default;
};

// The banks and e-wallets offered when the remote list names none.
const QList<CaptureApp>& builtInCaptureApps();
// The remote list (a JSON array of {"package", "name"}): its entries with both texts, in
// order; the built-in list when it is empty, not an array or names no usable app.
QList<CaptureApp> captureAppsFrom(const QString& remoteText);
