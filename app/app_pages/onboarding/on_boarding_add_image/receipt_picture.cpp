/*
 * Decides from a file's bytes whether it can be a receipt and gives its storage path the matching
 * extension. An empty extension from the lookup is what marks a type as refused.
 */
#include "app_pages/onboarding/on_boarding_add_image/receipt_picture.h"

#include "platform/media_picker/file_format_check.h"

namespace {

QString extensionFor(const QString& contentType) {
    if (contentType == QLatin1String("image/png")) return QStringLiteral("png");
    if (contentType == QLatin1String("image/jpeg")) return QStringLiteral("jpg");
    if (contentType == QLatin1String("image/gif")) return QStringLiteral("gif");
    return {};
}

// The path with the file name's extension (after its first ".") replaced.
QString withExtension(const QString& path, const QString& extension) {
    // Without a slash lastIndexOf gives -1, so the name starts at 0. Dots in folders are skipped:
    // "a.b/c.tar.gz" becomes "a.b/c.png", and "a.b/c" becomes "a.b/c.png" too.
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.indexOf(QLatin1Char('.'), nameStart);
    return (dot < 0 ? path : path.left(dot)) + QLatin1Char('.') + extension;
}

}  // namespace

namespace ReceiptPicture {

QString contentType(const SelectedFile& file) { return contentTypeForBytes(file.bytes); }

std::optional<SelectedFile> checked(SelectedFile file) {
    const QString extension = extensionFor(contentType(file));
    if (extension.isEmpty()) return std::nullopt;
    file.storagePath = withExtension(file.storagePath, extension);
    return file;
}

}  // namespace ReceiptPicture
