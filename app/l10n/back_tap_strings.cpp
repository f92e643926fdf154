#include "l10n/back_tap_strings.h"

#include "kivo/internationalization/variable_texts.h"

namespace {

QString t(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

QString BackTapStrings::intro(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"Log a transaction by double-tapping the back of your iPhone — no need to find the app first."),
         .esText = t(u"Registra una transacción tocando dos veces la parte trasera de tu iPhone, sin tener que buscar "
                     u"la app."),
         .frText = t(u"Enregistrez une transaction en touchant deux fois le dos de votre iPhone — inutile de chercher "
                     u"l'app."),
         .hiText = t(u"अपने iPhone के पीछे दो बार टैप करके लेनदेन दर्ज करें — पहले ऐप ढूँढने की ज़रूरत नहीं।"),
         .idText = t(u"Catat transaksi dengan mengetuk dua kali bagian belakang iPhone-mu — tak perlu mencari "
                     u"aplikasinya dulu."),
         .jaText = t(u"iPhoneの背面をダブルタップするだけで取引を記録できます。アプリを探す必要はありません。"),
         .koText = t(u"iPhone 뒷면을 두 번 탭해서 거래를 기록하세요. 앱을 먼저 찾을 필요가 없어요."),
         .viText = t(u"Ghi một giao dịch bằng cách chạm hai lần vào mặt lưng iPhone — không cần tìm ứng dụng trước."),
         .zhHansText = t(u"轻点两下 iPhone 背面即可记一笔交易，无需先找到应用。"),
         .zhHantText = t(u"輕點兩下 iPhone 背面即可記一筆交易，不必先找到 App。")});
}

QString BackTapStrings::shortcutReadyTitle(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Dovra's shortcut is ready"), .esText = t(u"El atajo de Dovra está listo"),
                              .frText = t(u"Le raccourci de Dovra est prêt"),
                              .hiText = t(u"Dovra का शॉर्टकट तैयार है"), .idText = t(u"Pintasan Dovra sudah siap"),
                              .jaText = t(u"Dovraのショートカットは準備完了"),
                              .koText = t(u"Dovra 단축어가 준비되었어요"),
                              .viText = t(u"Phím tắt của Dovra đã sẵn sàng"),
                              .zhHansText = t(u"Dovra 的快捷指令已就绪"), .zhHantText = t(u"Dovra 的捷徑已就緒")});
}

QString BackTapStrings::shortcutReadyBody(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"Dovra's \"Add Transaction\" action is built in — Siri and Spotlight can use it right away. For "
                     u"Back Tap, one small setup below."),
         .esText = t(u"La acción \"Add Transaction\" de Dovra viene integrada: Siri y Spotlight pueden usarla ya. Para "
                     u"Toque posterior, falta un pequeño ajuste."),
         .frText = t(u"L'action « Add Transaction » de Dovra est intégrée — Siri et Spotlight peuvent l'utiliser tout "
                     u"de suite. Pour Toucher le dos, un petit réglage ci-dessous."),
         .hiText = t(u"Dovra का \"Add Transaction\" ऐक्शन पहले से मौजूद है — Siri और Spotlight इसे तुरंत इस्तेमाल कर "
                     u"सकते हैं। Back Tap के लिए नीचे एक छोटी-सी सेटिंग करें।"),
         .idText = t(u"Aksi \"Add Transaction\" Dovra sudah tersedia — Siri dan Spotlight bisa langsung memakainya. "
                     u"Untuk Ketuk Belakang, ada satu pengaturan kecil di bawah."),
         .jaText = t(u"Dovraの「Add Transaction」アクションは組み込み済みで、SiriやSpotlightからすぐ使えます。"
                     u"背面タップには下の簡単な設定をひとつ。"),
         .koText = t(u"Dovra의 \"Add Transaction\" 동작은 기본으로 들어 있어 Siri와 Spotlight에서 바로 쓸 수 있어요. "
                     u"뒷면 탭은 아래처럼 간단히 설정하세요."),
         .viText = t(u"Tác vụ \"Add Transaction\" của Dovra có sẵn — Siri và Spotlight dùng được ngay. Với Chạm vào mặt "
                     u"sau, chỉ cần một bước thiết lập nhỏ bên dưới."),
         .zhHansText = t(u"Dovra 的“Add Transaction”操作已内置，Siri 和“聚焦”可直接使用。若要用于“轻点背面”，"
                         u"只需完成下面的小设置。"),
         .zhHantText = t(u"Dovra 的「Add Transaction」動作已內建，Siri 和 Spotlight 可直接使用。若要用於「背面輕點」，"
                         u"只需完成下面的小設定。")});
}

QString BackTapStrings::openShortcuts(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Open Shortcuts app"), .esText = t(u"Abrir la app Atajos"),
                              .frText = t(u"Ouvrir l'app Raccourcis"), .hiText = t(u"Shortcuts ऐप खोलें"),
                              .idText = t(u"Buka aplikasi Pintasan"), .jaText = t(u"ショートカットAppを開く"),
                              .koText = t(u"단축어 앱 열기"), .viText = t(u"Mở ứng dụng Phím tắt"),
                              .zhHansText = t(u"打开“快捷指令”应用"), .zhHantText = t(u"打開「捷徑」App")});
}

QString BackTapStrings::addToLibraryTitle(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Add it to My Shortcuts"), .esText = t(u"Añádelo a Mis atajos"),
                              .frText = t(u"Ajoutez-le à Mes raccourcis"), .hiText = t(u"इसे My Shortcuts में जोड़ें"),
                              .idText = t(u"Tambahkan ke Pintasan Saya"), .jaText = t(u"マイショートカットに追加"),
                              .koText = t(u"나의 단축어에 추가하기"), .viText = t(u"Thêm vào Phím tắt của tôi"),
                              .zhHansText = t(u"添加到“我的快捷指令”"), .zhHantText = t(u"加入「我的捷徑」")});
}

QString BackTapStrings::addToLibraryBody(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"Back Tap only lists shortcuts from your library. In the Shortcuts app, tap + → Add Action → "
                     u"search \"Dovra\" → choose \"Add Transaction\" → Done."),
         .esText = t(u"Toque posterior solo muestra los atajos de tu biblioteca. En la app Atajos, toca + → Añadir "
                     u"acción → busca \"Dovra\" → elige \"Add Transaction\" → OK."),
         .frText = t(u"Toucher le dos n'affiche que les raccourcis de votre bibliothèque. Dans l'app Raccourcis, "
                     u"touchez + → Ajouter une action → cherchez « Dovra » → choisissez « Add Transaction » → OK."),
         .hiText = t(u"Back Tap सिर्फ़ आपकी लाइब्रेरी के शॉर्टकट दिखाता है। Shortcuts ऐप में + → Add Action → "
                     u"\"Dovra\" खोजें → \"Add Transaction\" चुनें → Done पर टैप करें।"),
         .idText = t(u"Ketuk Belakang hanya menampilkan pintasan dari pustakamu. Di aplikasi Pintasan, ketuk + → "
                     u"Tambah Tindakan → cari \"Dovra\" → pilih \"Add Transaction\" → Selesai."),
         .jaText = t(u"背面タップにはライブラリ内のショートカットだけが表示されます。ショートカットAppで"
                     u"+ → アクションを追加 →「Dovra」を検索 →「Add Transaction」を選択 → 完了。"),
         .koText = t(u"뒷면 탭에는 보관함의 단축어만 표시돼요. 단축어 앱에서 + → 동작 추가 → \"Dovra\" 검색 → "
                     u"\"Add Transaction\" 선택 → 완료를 누르세요."),
         .viText = t(u"Chạm vào mặt sau chỉ liệt kê phím tắt trong thư viện của bạn. Trong ứng dụng Phím tắt, chạm "
                     u"+ → Thêm tác vụ → tìm \"Dovra\" → chọn \"Add Transaction\" → Xong."),
         .zhHansText = t(u"“轻点背面”只列出你资料库中的快捷指令。在“快捷指令”应用中，轻点 + → 添加操作 → "
                         u"搜索“Dovra” → 选择“Add Transaction” → 完成。"),
         .zhHantText = t(u"「背面輕點」只會列出你資料庫中的捷徑。在「捷徑」App 中，點一下 + → 加入動作 → "
                         u"搜尋「Dovra」→ 選擇「Add Transaction」→ 完成。")});
}

QString BackTapStrings::turnOnTitle(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Turn on Back Tap"), .esText = t(u"Activa Toque posterior"),
                              .frText = t(u"Activez Toucher le dos"), .hiText = t(u"Back Tap चालू करें"),
                              .idText = t(u"Nyalakan Ketuk Belakang"), .jaText = t(u"背面タップをオンにする"),
                              .koText = t(u"뒷면 탭 켜기"), .viText = t(u"Bật Chạm vào mặt sau"),
                              .zhHansText = t(u"打开“轻点背面”"), .zhHantText = t(u"開啟「背面輕點」")});
}

QString BackTapStrings::turnOnBody(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"Go to Settings → Accessibility → Touch → Back Tap → Double Tap, then choose \"Add Transaction\" "
                     u"under Shortcuts."),
         .esText = t(u"Ve a Ajustes → Accesibilidad → Tocar → Toque posterior → Doble toque y elige \"Add "
                     u"Transaction\" en Atajos."),
         .frText = t(u"Allez dans Réglages → Accessibilité → Toucher → Toucher le dos → Toucher deux fois, puis "
                     u"choisissez « Add Transaction » sous Raccourcis."),
         .hiText = t(u"Settings → Accessibility → Touch → Back Tap → Double Tap पर जाएँ, फिर Shortcuts में \"Add "
                     u"Transaction\" चुनें।"),
         .idText = t(u"Buka Pengaturan → Aksesibilitas → Sentuh → Ketuk Belakang → Ketuk Dua Kali, lalu pilih \"Add "
                     u"Transaction\" di bawah Pintasan."),
         .jaText = t(u"設定 → アクセシビリティ → タッチ → 背面タップ → ダブルタップ の順に開き、ショートカットの"
                     u"「Add Transaction」を選びます。"),
         .koText = t(u"설정 → 손쉬운 사용 → 터치 → 뒷면 탭 → 이중 탭으로 이동한 다음 단축어에서 \"Add "
                     u"Transaction\"을 선택하세요."),
         .viText = t(u"Vào Cài đặt → Trợ năng → Cảm ứng → Chạm vào mặt sau → Chạm hai lần, rồi chọn \"Add "
                     u"Transaction\" trong mục Phím tắt."),
         .zhHansText = t(u"前往“设置”→“辅助功能”→“触控”→“轻点背面”→“轻点两下”，然后在“快捷指令”下选择"
                         u"“Add Transaction”。"),
         .zhHantText = t(u"前往「設定」→「輔助使用」→「觸控」→「背面輕點」→「點兩下」，然後在「捷徑」下選擇"
                         u"「Add Transaction」。")});
}

QString BackTapStrings::tryItTitle(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Try it!"), .esText = t(u"¡Pruébalo!"), .frText = t(u"Essayez !"),
                              .hiText = t(u"आज़माकर देखें!"), .idText = t(u"Coba sekarang!"),
                              .jaText = t(u"試してみよう！"), .koText = t(u"사용해 보세요!"),
                              .viText = t(u"Thử ngay!"), .zhHansText = t(u"试试看！"), .zhHantText = t(u"試試看！")});
}

QString BackTapStrings::tryItBody(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"Double-tap the back of your phone, tell Dovra what you spent, and it's logged."),
         .esText = t(u"Toca dos veces la parte trasera del teléfono, dile a Dovra lo que gastaste y quedará "
                     u"registrado."),
         .frText = t(u"Touchez deux fois le dos de votre téléphone, dites à Dovra ce que vous avez dépensé, et c'est "
                     u"enregistré."),
         .hiText = t(u"फ़ोन के पीछे दो बार टैप करें, Dovra को बताएँ कि आपने क्या खर्च किया, और वह दर्ज हो जाएगा।"),
         .idText = t(u"Ketuk dua kali bagian belakang ponselmu, beri tahu Dovra pengeluaranmu, dan langsung "
                     u"tercatat."),
         .jaText = t(u"スマホの背面をダブルタップして、使った内容をDovraに伝えれば記録完了です。"),
         .koText = t(u"휴대폰 뒷면을 두 번 탭하고 Dovra에게 쓴 돈을 말하면 기록돼요."),
         .viText = t(u"Chạm hai lần vào mặt lưng điện thoại, nói với Dovra bạn đã chi gì, và thế là xong."),
         .zhHansText = t(u"轻点两下手机背面，告诉 Dovra 你花了什么，就记好了。"),
         .zhHantText = t(u"輕點兩下手機背面，告訴 Dovra 你花了什麼，就記好了。")});
}

QString BackTapStrings::note(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"Works on iPhone 8 or later with iOS 16 or newer. You can also say \"Hey Siri, Dovra add "
                     u"expense\" (Siri phrases are English only)."),
         .esText = t(u"Funciona en iPhone 8 o posterior con iOS 16 o más reciente. También puedes decir \"Hey Siri, "
                     u"Dovra add expense\" (las frases de Siri solo están en inglés)."),
         .frText = t(u"Fonctionne sur iPhone 8 ou ultérieur avec iOS 16 ou plus récent. Vous pouvez aussi dire « Hey "
                     u"Siri, Dovra add expense » (les phrases Siri sont en anglais uniquement)."),
         .hiText = t(u"iOS 16 या नए वाले iPhone 8 या बाद के मॉडल पर काम करता है। आप \"Hey Siri, Dovra add expense\" "
                     u"भी कह सकते हैं (Siri वाक्य केवल अंग्रेज़ी में हैं)।"),
         .idText = t(u"Berfungsi di iPhone 8 atau lebih baru dengan iOS 16 atau lebih baru. Kamu juga bisa bilang "
                     u"\"Hey Siri, Dovra add expense\" (frasa Siri hanya dalam bahasa Inggris)."),
         .jaText = t(u"iOS 16以降のiPhone 8以降で使えます。「Hey Siri, Dovra add expense」と話しかけることも"
                     u"できます（Siriのフレーズは英語のみ）。"),
         .koText = t(u"iOS 16 이상이 설치된 iPhone 8 이후 모델에서 작동해요. \"Hey Siri, Dovra add expense\"라고 "
                     u"말해도 돼요(Siri 문구는 영어만 지원해요)."),
         .viText = t(u"Hoạt động trên iPhone 8 trở lên với iOS 16 trở lên. Bạn cũng có thể nói \"Hey Siri, Dovra add "
                     u"expense\" (câu lệnh Siri chỉ có tiếng Anh)."),
         .zhHansText = t(u"适用于运行 iOS 16 或更高版本的 iPhone 8 及后续机型。你也可以说“Hey Siri, Dovra add "
                         u"expense”（Siri 短语仅支持英语）。"),
         .zhHantText = t(u"適用於執行 iOS 16 或更新版本的 iPhone 8 及後續機型。你也可以說「Hey Siri, Dovra add "
                         u"expense」（Siri 短語僅支援英文）。")});
}

QString BackTapStrings::shortcutsUnavailable(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Couldn't open the Shortcuts app on this device."),
                              .esText = t(u"No se pudo abrir la app Atajos en este dispositivo."),
                              .frText = t(u"Impossible d'ouvrir l'app Raccourcis sur cet appareil."),
                              .hiText = t(u"इस डिवाइस पर Shortcuts ऐप नहीं खुल सका।"),
                              .idText = t(u"Aplikasi Pintasan tidak bisa dibuka di perangkat ini."),
                              .jaText = t(u"このデバイスではショートカットAppを開けませんでした。"),
                              .koText = t(u"이 기기에서 단축어 앱을 열 수 없어요."),
                              .viText = t(u"Không thể mở ứng dụng Phím tắt trên thiết bị này."),
                              .zhHansText = t(u"无法在此设备上打开“快捷指令”应用。"),
                              .zhHantText = t(u"無法在此裝置上打開「捷徑」App。")});
}
