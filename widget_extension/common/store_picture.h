#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class WidgetStoreSnapshot;

// A picture the app stored for a widget: the PNG file whose path a key holds. Only a
// regular file inside the store's picture folder is opened, so a stored path cannot
// make the widget read anything else; a missing, outside or unreadable file is no
// picture. Making an entry checks the file and reads its PNG header; the pixels are
// decoded only by the view that draws them, so a timeline costs no decoding.
class StorePicture {
public:
    StorePicture() = default;
    static StorePicture load(const WidgetStoreSnapshot& store, const QString& pathKey);

    bool isNull() const { return path_.isEmpty(); }
    QSize size() const { return size_; }
    QImage decode() const;

private:
    QString path_;
    QSize size_;
};
