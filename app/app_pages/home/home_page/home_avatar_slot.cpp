/*
 * Keeps one URL for the whole process, empty until a caller writes through the returned reference.
 */
#include "app_pages/home/home_page/home_avatar_slot.h"

QString& HomeAvatarSlot::componentUrl() {
    static QString url;
    return url;
}
