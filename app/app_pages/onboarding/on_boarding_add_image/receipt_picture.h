#pragma once

#include <QString>
#include <optional>

#include "kivo/util/selected_file.h"

// A receipt is a still picture by its content: PNG, JPEG or GIF, whatever its file name
// says. It is stored under the extension of what it is, so the picture is served as
// that type.
namespace ReceiptPicture {

// The file ready to upload, or none when its content is not such a picture.
std::optional<SelectedFile> checked(SelectedFile file);

// The media type read from the content ("image/png"), empty when unknown.
QString contentType(const SelectedFile& file);

}  // namespace ReceiptPicture
