/*
 * Sends picked files to one bucket and gives back their public addresses. The single upload checks
 * its path before any request, and a refused path surfaces as an exception when its task is
 * awaited. The batch form is built on the single one and collects its results and errors.
 */
#include "backend/supabase/storage/supabase_storage.h"

#include "backend/supabase/supa_flow.h"

#include <QRegularExpression>
#include <exception>
#include <qcoro/qcorotask.h>

namespace {

const QString kBucket = QStringLiteral("input-image");

}  // namespace

bool isSafeStoragePath(const QString& path) {
    static const QRegularExpression extension(QStringLiteral("\\.[A-Za-z0-9]{1,10}$"));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || !extension.match(path).hasMatch()) return false;
    // Splitting keeps empty parts, so "a//b.png" is refused for its empty segment and "a/../b.png"
    // for its "..".
    for (const QString& segment : path.split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")) return false;
    }
    return true;
}

QCoro::Task<QString> uploadSupabaseStorageFile(SelectedFile file) {
    if (!isSafeStoragePath(file.storagePath))
        throw std::invalid_argument("storage path refused: " + file.storagePath.toStdString());
    co_await SupaFlow::client().uploadObject(kBucket, file.storagePath, file.bytes, QStringLiteral("3600"), false);
    co_return supabaseStoragePublicUrl(file.storagePath);
}

QString supabaseStoragePublicUrl(const QString& storagePath) { return SupaFlow::client().publicUrl(kBucket, storagePath); }

QCoro::Task<QList<QString>> uploadSupabaseStorageFiles(QList<SelectedFile> files) {
    std::vector<QCoro::Task<QString>> running;
    running.reserve(files.size());
    // A QCoro task starts running when it is called, so the uploads are under way before the first
    // one is awaited below.
    for (SelectedFile& file : files) running.push_back(uploadSupabaseStorageFile(std::move(file)));
    QList<QString> urls;
    std::exception_ptr firstError;
    for (auto& task : running) {
        try {
            urls.append(co_await std::move(task));
        } catch (...) {
            // First means first in input order, not in time: if the third file fails at once and
            // the first one later, the first file's error is thrown. The loop goes on so that the
            // remaining tasks are awaited too.
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
    co_return urls;
}
