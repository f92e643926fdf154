/*
 * Checks a stored picture path in load and keeps only the resolved path and the size; decode later
 * reads the pixels from that path.
 */
#include "widget_extension/common/store_picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/widget_store/widget_store_snapshot.h"

StorePicture StorePicture::load(const WidgetStoreSnapshot& store, const QString& pathKey) {
    const QString stored = store.text(pathKey).value_or(QString());
    if (stored.isEmpty()) return {};
    // Links resolved first: the file itself must lie in the folder.
    const QString folder = QFileInfo(store.pictureFolder()).canonicalFilePath();
    const QFileInfo file(QFileInfo(stored).canonicalFilePath());
    // An empty folder has to stop here, since the prefix below would then be "/" and match any
    // absolute path.
    if (folder.isEmpty() || !file.exists() || !file.isFile()) return {};
    // The added slash keeps a sibling folder out: "/a/pics2/x.png" does not start with "/a/pics/".
    if (!file.filePath().startsWith(folder + QLatin1Char('/'))) return {};
    QImageReader reader(file.filePath(), "png");
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) return {};
    StorePicture picture;
    picture.path_ = file.filePath();
    picture.size_ = size;
    return picture;
}

QImage StorePicture::decode() const {
    if (isNull()) return {};
    QImageReader reader(path_, "png");
    // The file may have changed since load, so the result can still be a null image.
    return reader.read();
}
