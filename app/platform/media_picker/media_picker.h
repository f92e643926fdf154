#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/util/selected_file.h"

enum class MediaSource { photoGallery, videoGallery, camera };

// What the source sheet says, in the caller's words.
struct MediaSourceSheetTexts {
    QString title;
    QString photoGallery;
    QString camera;
    // Shown when the camera is chosen on a device without one.
    QString noCamera;
};

// Picks photos and files for the app. On this desktop a photo comes from a file dialog
// (the gallery); the camera is offered only where Qt Multimedia finds one.
class MediaPicker {
public:
    virtual ~MediaPicker() = default;

    // One image from the source, re-encoded at imageQuality (0-100), stored under
    // `folder`; nothing when the user cancels or the content cannot be read.
    QCoro::Task<std::optional<QList<SelectedFile>>> selectMedia(int imageQuality, bool isVideo, MediaSource source,
                                                                std::optional<QString> folder);
    // Shows the source sheet (photo gallery or camera), then picks from the choice;
    // nothing when the sheet is closed without one.
    QCoro::Task<std::optional<QList<SelectedFile>>> selectMediaWithSourceBottomSheet(
        int imageQuality, std::optional<QString> folder, MediaSourceSheetTexts texts = {});
    // One file of any type, unchanged, with a storage path without folder.
    QCoro::Task<std::optional<QList<SelectedFile>>> selectFiles();

    static bool hasCamera();
    // Whether this picker has a camera to take from (by default: Qt Multimedia finds one).
    virtual bool cameraAvailable() const { return hasCamera(); }
    static MediaPicker& instance();
    static void install(std::unique_ptr<MediaPicker> picker);

protected:
    // The chosen file's local path, or empty when the user cancelled.
    virtual QCoro::Task<QString> chooseFile(const QStringList& nameFilters) = 0;
};

// Chooses through the app presenter's file pick (the root view's file dialog).
class FileDialogMediaPicker : public MediaPicker {
protected:
    QCoro::Task<QString> chooseFile(const QStringList& nameFilters) override;
};
