#include "l10n/reminder_strings.h"

#include "kivo/internationalization/variable_texts.h"

namespace {

QString t(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

QString ReminderStrings::notificationsUnavailable(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"Notifications are not available on this device, so no reminder can be sent here."),
         .esText = t(u"Las notificaciones no están disponibles en este dispositivo, así que aquí no se pueden enviar "
                     u"recordatorios."),
         .frText = t(u"Les notifications ne sont pas disponibles sur cet appareil : aucun rappel ne peut être envoyé "
                     u"ici."),
         .hiText = t(u"इस डिवाइस पर सूचनाएँ उपलब्ध नहीं हैं, इसलिए यहाँ कोई रिमाइंडर नहीं भेजा जा सकता।"),
         .idText = t(u"Notifikasi tidak tersedia di perangkat ini, jadi pengingat tidak bisa dikirim di sini."),
         .jaText = t(u"この端末では通知を利用できないため、ここではリマインダーを送れません。"),
         .koText = t(u"이 기기에서는 알림을 사용할 수 없어 여기서는 리마인더를 보낼 수 없어요."),
         .viText = t(u"Thiết bị này không hỗ trợ thông báo, nên không thể gửi lời nhắc tại đây."),
         .zhHansText = t(u"此设备无法使用通知，因此无法在这里发送提醒。"),
         .zhHantText = t(u"此裝置無法使用通知，因此無法在這裡傳送提醒。")});
}
