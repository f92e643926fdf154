#pragma once

#include <QVariant>

// A chat message that is the address of a receipt picture uploaded to the backend's
// input-image bucket: the list draws it as a thumbnail instead of text.
bool isChatImageMessage(const QVariant& message);
