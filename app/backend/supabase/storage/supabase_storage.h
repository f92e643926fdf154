#pragma once

#include "kivo/util/selected_file.h"

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

// Uploads a picked file to the bucket "input-image" under its storage path, never
// replacing an existing object, and gives its public address. The path's extension
// must be letters and digits only (up to 10); any other path is refused unsent.
QCoro::Task<QString> uploadSupabaseStorageFile(SelectedFile file);

// The public address of a stored path of that bucket.
QString supabaseStoragePublicUrl(const QString& storagePath);

// All uploads at once; the addresses in input order. When any fails, fails with the
// first failure once every upload has ended.
QCoro::Task<QList<QString>> uploadSupabaseStorageFiles(QList<SelectedFile> files);

// Whether the path may go to storage: a safe extension and no "." or ".." segments.
bool isSafeStoragePath(const QString& path);
