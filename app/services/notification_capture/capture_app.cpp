#include "services/notification_capture/capture_app.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

const QList<CaptureApp>& builtInCaptureApps() {
    static const QList<CaptureApp> apps{
        {"com.mservice.momotransfer", "MoMo"},
        {"vn.com.vng.zalopay", "ZaloPay"},
        {"com.bplus.vtpay", "Viettel Money"},
        {"com.VCB", "Vietcombank"},
        {"vn.com.techcombank.bb.app", "Techcombank"},
        {"com.mbmobile", "MB Bank"},
        {"com.vnpay.bidv", "BIDV SmartBanking"},
        {"com.vietinbank.ipay", "VietinBank iPay"},
        {"com.vnpay.Agribank3g", "Agribank Plus"},
        {"mobile.acb.com.vn", "ACB ONE"},
        {"com.vnpay.vpbankonline", "VPBank NEO"},
        {"com.tpb.mb.gprsandroid", "TPBank"},
        {"com.sacombank.ewallet", "Sacombank Pay"},
        {"com.vib.myvib2", "MyVIB"},
        {"com.vnpay.hdbank", "HDBank"},
        {"vn.com.msb.smartBanking", "MSB mBank"},
        {"vn.shb.saha.mbanking", "SHB SAHA"},
        {"vn.com.ocb.awe", "OCB OMNI"},
        {"vn.com.seabank.mb1", "SeABank"},
        {"vn.com.lpbank.digibank", "LPBank"},
        {"com.vnpay.EximBankOmni", "Eximbank"},
        {"ops.namabank.com.vn", "Nam A Bank"},
        {"xyz.be.cake", "Cake"},
        {"io.lifestyle.plus", "Timo"},
        {"com.globe.gcash.android", "GCash"},
        {"com.paymaya", "Maya"},
        {"com.bpi.ng.app", "BPI"},
        {"ph.com.bdo.retail", "BDO"},
        {"com.unionbankph.online", "UnionBank"},
        {"ph.com.metrobank.mcc.mbonline", "Metrobank"},
    };
    return apps;
}

QList<CaptureApp> captureAppsFrom(const QString& remoteText) {
    const QString text = remoteText.trimmed();
    if (text.isEmpty()) return builtInCaptureApps();
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    QList<CaptureApp> apps;
    for (const QJsonValue& entry : doc.array()) {
        const QJsonObject o = entry.toObject();
        CaptureApp app{o.value(QStringLiteral("package")).toString(), o.value(QStringLiteral("name")).toString()};
        if (!app.package.isEmpty() && !app.name.isEmpty()) apps.append(app);
    }
    return apps.isEmpty() ? builtInCaptureApps() : apps;
}
